/*
 * Shows the closing screen of the route wizard: the route's cities, a take-off animation and a
 * message board that appears late. init lays out the labels and the OK button, puts the animation
 * into a fixed view and then hides the board and its text until their delayed growth. It reads the
 * route from Global and changes nothing there; leaving the screen is left to the hub.
 */
#include "routes/EndMakeRoute.h"

#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "routes/AnimationVC.h"
#include "routes/RouteStep.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kClassIconAt{170, 528};
constexpr float kClassIconScale = 0.875f;
constexpr Vec2 kTitleAt{230, 538};
constexpr Vec2 kRouteLineAt{942, 536};
constexpr Vec2 kMessageAt{568, 480};
constexpr Vec2 kBoardAt{568, 152};
constexpr Vec2 kOkAt{568, 66};
constexpr Vec2 kAnimationCentre{568, 320};
constexpr float kTitleSize = 32;
constexpr float kLineSize = 26;
constexpr float kMessageSize = 32;
constexpr float kCongratulationsSize = 52;
constexpr float kOkSize = 34;
// Counted from init, like the animation: the board starts to grow at 3 s, when the background
// stops, and has its full size at 3.5 s, while the aircraft is still climbing.
constexpr float kBoardDelay = 3;
constexpr float kBoardGrow = 0.5f;
constexpr int kTutorialStep = 42;

}  // namespace

bool EndMakeRoute::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  createLayout();
  Global& g = *global;
  if (g.tutorialMode && g.tutorialStep == kTutorialStep) {
    if (Hub* hub = runningHub()) hub->tutorialRun();
  }
  loadAnimationVC();
  // The casts give the list one element type, as a Label and a Sprite pointer differ. createLayout
  // must have set both pointers by now. Scale 0 keeps the two unseen during the delay.
  for (Node* node : {static_cast<Node*>(congratulations), static_cast<Node*>(textBoard)}) {
    node->setScale(0);
    node->runAction(
        Sequence::create(DelayTime::create(kBoardDelay), ScaleTo::create(kBoardGrow, 1.0f)));
  }
  return true;
}

void EndMakeRoute::createLayout() {
  const Global& g = *global;
  const char* font = fontForLanguage(g.language);
  const auto adjust = static_cast<float>(g.fontSizeAdjust);
  addImage("Image/Route/step6_ani_bg.png", kBackgroundAt, this);
  classIcon = addImageScale(routeClassIcon(g.classifyMode), kClassIconAt, kClassIconScale,
                            kClassIconScale, this);
  addGlowLabel(tr("New Route Open"), font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  // The cities come from the stored route, not from the wizard's choice, so currentRoute must
  // already point at the opened route when this screen is made.
  const RouteRecord& route = g.routes[0][static_cast<std::size_t>(g.currentRoute)];
  routeLabel = addLabel(routeLine(g, route.city0, route.city1), font, kLineSize, kRouteLineAt,
                        Vec2(1, 0.5f), this);
  fitLabelWidth(routeLabel, 420);
  Label* message = addLabel(tr("A new route has been opened successfully."), font, kMessageSize,
                            kMessageAt, Vec2(0.5f, 0.5f), this);
  fitLabelWidth(message, 900);
  textBoard = addImage("Image/Route/ani_textboard.png", kBoardAt, this);
  congratulations = addGlowLabel(tr("Congratulations!"), font, kCongratulationsSize - adjust,
                                 kBoardAt, Vec2(0.5f, 0.5f), this);
  fitLabelWidth(congratulations, 560);
  Menu* menu = addMenu(this, kMenuPriority, 2);
  okButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->OkFromEndMakeRoute();
      },
      kOkAt, menu, 1, 1, tr("OK"), font, kOkSize);
}

void EndMakeRoute::loadAnimationVC() {
  // A second call keeps the running animation instead of laying another over it.
  if (animation_) return;
  animation_ = AnimationVC::create();
  auto view = CustomScrollView::create(kMenuPriority);
  view->setViewSize(Size(AnimationVC::kWidth, AnimationVC::kHeight));
  view->setContainer(animation_);
  // The scroll view serves only as a window on the animation, so the player must not be able to
  // drag it.
  view->setTouchEnabled(false);
  // Half the view's size is taken off to centre it: 568 - 300 = 268 and 320 - 125 = 195.
  view->setPosition(kAnimationCentre - Vec2(AnimationVC::kWidth / 2, AnimationVC::kHeight / 2));
  addChild(view, 1);
}

}  // namespace vantorra
