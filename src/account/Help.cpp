/*
 * Shows one help text in a vertically scrolling view, with an exit button that asks the running
 * hub to close it. The label and view are built once; UpdateView then reads topic, language and
 * font adjustment from the global state and refits both, so it needs createLayout to have run.
 */
#include "account/Help.h"

#include <algorithm>

#include "core/state/Global.h"
#include "core/text/Language.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "engine/Label.h"
#include "engine/Menu.h"

namespace vantorra {
namespace {

constexpr Vec2 kPanelAt{568, 320};
// The view's bottom left corner.
constexpr Vec2 kViewAt{228, 68};
constexpr Vec2 kExitAt{926, 578};
constexpr float kFontSize = 26;
constexpr float kSmallFontSize = 24;
constexpr int kAirportTopic = 2;

}  // namespace

// An adjustment of 4 gives 26 - 2 = 24 points; the Spanish airport page ignores the adjustment.
float helpFontSize(int topic, int language, int fontSizeAdjust) {
  if (topic == kAirportTopic && language == kSpanish) return kSmallFontSize;
  return kFontSize - 0.5f * static_cast<float>(fontSizeAdjust);
}

bool Help::init() {
  if (!VTLayer::init()) return false;
  setModal(kTouchPriority);
  createLayout();
  UpdateView();
  return true;
}

void Help::createLayout() {
  addImage("Image/Background/help_bg.png", kPanelAt, this);
  auto label = Label::create("", kScriptFont, kFontSize, Size(kViewSize.width, 0),
                             TextAlignment::kLeft, VerticalAlignment::kTop);
  // With the anchor at the bottom left, the label's position is its lower edge, which UpdateView
  // counts on.
  label->setAnchorPoint(Vec2(0, 0));
  label_ = label.get();
  auto content = std::make_shared<Node>();
  content->addChild(label);
  auto view = CustomScrollView::create(kControlPriority);
  view->setViewSize(kViewSize);
  view->setPosition(kViewAt);
  view->setDirection(ScrollDirection::kVertical);
  view->setContainer(content);
  view_ = view.get();
  addChild(view, 1);

  Menu* menu = addMenu(this, kControlPriority, 2);
  addMenuItemImage(
      "Image/Button/exit_btn.png", "Image/Button/exit_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseHelp();
      },
      kExitAt, menu);
}

void Help::UpdateView() {
  const Global& g = *global;
  const int topic = std::clamp(g.helpTopic, 0, static_cast<int>(g.helpTexts.size()) - 1);
  label_->setFontSize(helpFontSize(topic, g.language, g.fontSizeAdjust));
  // Height 0 lets the label grow with its text; a fixed height left from an earlier page would
  // spoil the measurement below.
  label_->setDimensions(Size(kViewSize.width, 0));
  label_->setString(g.helpTexts[static_cast<std::size_t>(topic)]);
  const float height = label_->contentSize().height * kHeightFactor;
  label_->setDimensions(Size(kViewSize.width, height));
  // A short page sits at the top of the view; a long one starts at its top and scrolls.
  const float contentHeight = std::max(height, kViewSize.height);
  // Text 200 high makes a label of 250 in content of 440, so it sits at 190 with its top at the
  // content's top. Text 800 high makes both 1000 and the position 0, and the offset below becomes
  // 440 - 1000 = -560.
  label_->setPosition(Vec2(0, contentHeight - height));
  Node* content = view_->container();
  content->setContentSize(Size(kViewSize.width, contentHeight));
  view_->setContentOffset(Vec2(0, kViewSize.height - contentHeight));
}

}  // namespace vantorra
