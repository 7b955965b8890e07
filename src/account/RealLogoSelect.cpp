/*
 * Shows a scrolling grid of ready-made logos over a dimmed screen and stores the chosen one in
 * Global. The panel handles taps itself: a touch that hardly moved is converted to content
 * coordinates and compared with each logo's box. A hit stores the logo, lets it blink, and then
 * tells the host, which is the parent node, to take the choice and close the panel.
 */
#include "account/RealLogoSelect.h"

#include <cmath>

#include "account/LogoPickerHost.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/FadeTo.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr std::uint8_t kCoverOpacity = 150;
constexpr float kLogoScale = 0.8f;
constexpr float kSquareSide = 86.4f;
// The content layer: eight cells across, and half a cell more than the rows up.
constexpr Size kContentSize{860, (RealLogoSelect::kRows + 0.5f) * RealLogoSelect::kCell};
constexpr Vec2 kHeadingAt{40, 594};
constexpr Vec2 kBackAt{69, 46};
// The blink of a chosen logo.
constexpr float kBlinkSeconds = 0.2f;
constexpr std::uint8_t kBlinkOpacity = 100;

}  // namespace

bool RealLogoSelect::init() {
  if (!VTLayer::init()) return false;
  setOpacity(kCoverOpacity);
  setModal(kTouchPriority);
  createLayout();
  return true;
}

// Rows are counted from the top while y grows upwards, hence kRows - row. With eight columns,
// index 9 is row 1, column 1: x is 1.5 cells and y is kRows - 1 cells.
Vec2 RealLogoSelect::logoCentre(int index) {
  const int row = index / kColumns;
  return {(static_cast<float>(index % kColumns) + 0.5f) * kCell,
          static_cast<float>(kRows - row) * kCell};
}

void RealLogoSelect::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/registercompany_logo1_bg.png", Vec2(568, 320), this);
  addGlowLabel(tr("Company Logo"), font, 2 * (18 - adjust), kHeadingAt, Vec2(0, 0.5f), this);

  auto content = Node::create();
  content->setContentSize(kContentSize);
  for (int i = 0; i < kLogoCount; ++i) {
    Vec2 at = logoCentre(i);
    addImageScale("Image/Empty/1by1.png", at, kSquareSide, kSquareSide, content.get());
    auto logo = Sprite::createWithSpriteFrameName("logo_" + std::to_string(i) + ".png");
    logo->setPosition(at);
    logo->setScale(kLogoScale);
    logoSprites_[static_cast<std::size_t>(i)] = logo.get();
    // Tags start at 1, one above the logo's index; selectLogo takes the tag and subtracts it
    // again.
    content->addChild(logo, 1, i + 1);
  }
  auto view = CustomScrollView::create(kControlPriority);
  view->setViewSize(kViewSize);
  view->setPosition(Vec2(kViewLeft, 0));
  view->setDirection(ScrollDirection::kVertical);
  view->setContainer(content);
  // It opens at its top row.
  view->setContentOffset(Vec2(0, kViewSize.height - kContentSize.height));
  scrollView_ = view.get();
  addChild(view);

  menu_ = addMenu(this, kControlPriority);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn.png", [this](Node*) { Back(); }, kBackAt,
      menu_);
}

// --- touches ------------------------------------------------------------------------------

bool RealLogoSelect::touchBegan(Touch& touch) {
  touchStart_ = touch.location;
  touching_ = true;
  return true;
}

void RealLogoSelect::touchEnded(Touch& touch) {
  if (!touching_) return;
  touching_ = false;
  Vec2 moved = touch.location - touchStart_;
  if (std::abs(moved.x) > kTapSlop || std::abs(moved.y) > kTapSlop) return;  // a scroll
  // Only a tap on the visible grid chooses: beside it, the content layer runs on unseen.
  if (choosing_ || !scrollView_->isWorldPointInView(touch.location)) return;
  // Undoes the view's left edge and the scrolling: at an offset of -360, a tap at y = 600 lies at
  // 960 in the content.
  Vec2 inContent(touch.location.x - kViewLeft, touch.location.y - scrollView_->contentOffset().y);
  for (int i = 0; i < kLogoCount; ++i) {
    if (logoSprites_[static_cast<std::size_t>(i)]->boundingBox().contains(inContent)) {
      selectLogo(i + 1);
      return;
    }
  }
}

void RealLogoSelect::touchCancelled(Touch&) {
  touching_ = false;
}

// --- handlers -----------------------------------------------------------------------------

void RealLogoSelect::selectLogo(int tag) {
  if (tag < 1 || tag > kLogoCount) return;
  PlaySound_ok_button();
  // Blocks further taps during the blink, so a second logo can't replace the first or call the
  // host twice.
  choosing_ = true;
  global->logoIds[0] = tag - 1;
  Sprite* logo = logoSprites_[static_cast<std::size_t>(tag - 1)];
  logo->runAction(Sequence::create(FadeTo::create(kBlinkSeconds, kBlinkOpacity),
                                   FadeTo::create(kBlinkSeconds, 255),
                                   CallFunc::create([this] { callSelectLogo(); })));
}

void RealLogoSelect::callSelectLogo() {
  if (auto* host = dynamic_cast<LogoPickerHost*>(parent())) {
    // The host takes the choice before it closes the panel. With a parent of another type, nothing
    // happens.
    host->realLogoChosen();
    host->CloseRealLogo();
  }
}

void RealLogoSelect::Back() {
  PlaySound_back_button();
  if (auto* host = dynamic_cast<LogoPickerHost*>(parent())) host->CloseRealLogo();
}

}  // namespace vantorra
