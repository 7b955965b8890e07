/*
 * Lays out a panel that holds a text, two mirrored backgrounds and three buttons, and rearranges
 * them on request. init() creates every part once; arrange() then only moves, shows or hides them
 * and swaps the fold button's picture. The button handlers change nothing in the panel themselves
 * but pass the tap to the GameMain that is its parent.
 */
#include "main/TutorialVC.h"

#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "main/GameMain.h"

namespace vantorra {
namespace {

// Heights below are measured from the panel's top edge: with H at 256, the text starts at 211, and
// the Skip button's top at 274 stands 18 points above the panel.
constexpr float H = TutorialVC::kHeight;
constexpr Size kTextBox{398, 194};
constexpr float kTextTop = H - 45;
constexpr float kTextXBesideGuide = 167;  // the guide stands at the left
constexpr float kTextXGuideRight = 23;    // the guide stands at the right
constexpr float kTextSize = 22;
constexpr float kLatinTextSize = 25;  // English, Spanish and German
constexpr float kSmallestTextSize = 15;
constexpr Vec2 kMiniAt{0, H - 172};
constexpr float kMiniXGuideRight = 488;
constexpr Vec2 kMiniTopRightAt{492, H};
constexpr Vec2 kNextAt{492, H - 208};
constexpr float kNextXGuideRight = 0;
constexpr Vec2 kSkipAt{512, H + 18};

constexpr const char* kBackgrounds[] = {"Image/Tutorial/tutorial_bg1.png",
                                        "Image/Tutorial/tutorial_bg2.png"};
constexpr const char* kMiniPicture = "Image/Tutorial/mini_btn.png";
// The folded panel's icon, pointing into the screen from the side it stands at.
constexpr const char* kFoldedLeft = "Image/Tutorial/tuto_icon0.png";
constexpr const char* kFoldedRight = "Image/Tutorial/tuto_icon1.png";

// Null while the panel has no parent or one of another type; the handlers then leave the hub call
// out.
GameMain* hubOf(const Node& panel) {
  return dynamic_cast<GameMain*>(panel.parent());
}

}  // namespace

bool TutorialVC::init() {
  if (!VTLayer::init()) return false;
  setContentSize(Size(kWidth, kHeight));
  setOpacity(0);
  const Global& g = *global;
  for (int i = 0; i < 2; ++i) {
    backgrounds_[i] = addImage(kBackgrounds[i], Vec2(kWidth / 2, kHeight / 2), this);
  }
  const bool latin = g.language == 0 || g.language == 2 || g.language == 3;
  // The largest size the text may take. In language 0 with an adjustment of 2 it is 23; setText()
  // passes it on with 15 as the lower limit.
  fontSize_ = (latin ? kLatinTextSize : kTextSize) - static_cast<float>(g.fontSizeAdjust);
  text_ =
      addSizeLabel("", fontForLanguage(g.language), fontSize_, Vec2(kTextXBesideGuide, kTextTop),
                   kTextBox, TextAlignment::kLeft, VerticalAlignment::kTop, this);
  // Anchored at its top left corner, the text keeps its first line in place however long it is,
  // and arrange() can move it by x alone.
  text_->setAnchorPoint(Vec2(0, 1));
  text_->setPosition(Vec2(kTextXBesideGuide, kTextTop));

  menu_ = addMenu(this, kMenuPriority);
  mini_ = addMenuItemImage(
      kMiniPicture, kMiniPicture, [this](Node*) { MinimiseAction(); }, kMiniAt, menu_);
  next_ = addMenuItemImage(
      "Image/Tutorial/tutorial_next_btn.png", "Image/Tutorial/tutorial_next_btn.png",
      [this](Node*) { NextAction(); }, kNextAt, menu_);
  skip_ = addMenuItemImage(
      "Image/Tutorial/skip_btn.png", "Image/Tutorial/skip_btn.png", [this](Node*) { SkipAction(); },
      kSkipAt, menu_);
  // The button positions above are top left corners, so they hold only with this anchor.
  for (MenuItemSprite* button : {mini_, next_, skip_}) button->setAnchorPoint(Vec2(0, 1));
  miniPicture_ = kMiniPicture;
  return true;
}

void TutorialVC::setText(const std::string& text) {
  setTextFittingBox(text_, text, fontSize_, kSmallestTextSize);
}

// Does nothing when the file is already showing, so repeated arrange() calls create no new
// sprites. Both faces use the same file, and the tint alone marks the pressed one.
void TutorialVC::setMiniPicture(const std::string& file) {
  if (miniPicture_ == file) return;
  miniPicture_ = file;
  auto normal = Sprite::create(file);
  auto pressed = Sprite::create(file);
  pressed->setColor(kPressedTint);
  mini_->setNormalImage(std::move(normal));
  mini_->setSelectedImage(std::move(pressed));
}

void TutorialVC::arrange(int position, bool expanded, bool nextShown, bool skipShown) {
  const Size size = contentSize();
  // Positions are the panel's lower left corner on a 1136 by 640 screen. For the 580 by 256 panel
  // that is (556, 0) at the bottom right, (556, 384) at the top right and (278, 192) when centred.
  switch (position) {
    case kBottomLeft:
      setPosition(Vec2(0, 0));
      break;
    case kBottomRight:
      setPosition(Vec2(1136 - size.width, 0));
      break;
    case kTopRight:
      setPosition(Vec2(1136 - size.width, 640 - size.height));
      break;
    default:
      setPosition(Vec2(568 - size.width / 2, 320 - size.height / 2));
      break;
  }
  // Centred and at the left the guide stands at the panel's left; at the right, at its right.
  const bool guideLeft = position == kCentred || position == kBottomLeft;
  backgrounds_[0]->setVisible(expanded && guideLeft);
  backgrounds_[1]->setVisible(expanded && !guideLeft);
  text_->setVisible(expanded);
  text_->setPosition(Vec2(guideLeft ? kTextXBesideGuide : kTextXGuideRight, kTextTop));
  // A folded panel hides Next and Skip whatever was asked for; only the fold button stays, as the
  // way to open it again.
  next_->setVisible(expanded && nextShown);
  next_->setPosition(guideLeft ? kNextAt : Vec2(kNextXGuideRight, kNextAt.y));
  skip_->setVisible(expanded && skipShown);
  if (guideLeft) {
    mini_->setPosition(kMiniAt);
  } else if (position == kBottomRight) {
    mini_->setPosition(Vec2(kMiniXGuideRight, kMiniAt.y));
  } else {
    // At the top right the button sits level with the panel's top edge, not 172 points below it as
    // in the other places.
    mini_->setPosition(kMiniTopRightAt);
  }
  // Needs miniPicture_ to match what the button shows, which init() ensures by recording the first
  // picture.
  setMiniPicture(expanded ? kMiniPicture : (guideLeft ? kFoldedLeft : kFoldedRight));
  mini_->setEnabled(true);
}

void TutorialVC::MinimiseAction() {
  if (GameMain* hub = hubOf(*this)) hub->TutorialViewOn();
}

void TutorialVC::NextAction() {
  // The sound comes before the hub is looked up, so it plays even when there is none.
  PlaySound_next_button();
  if (GameMain* hub = hubOf(*this)) hub->tutorialRunIBAction();
}

void TutorialVC::SkipAction() {
  if (GameMain* hub = hubOf(*this)) hub->TutorialSkip();
}

}  // namespace vantorra
