/*
 * Builds a 600 by 250 layer of four sprites and sets them moving as soon as it is created. init
 * places the sprites, then starts one set of actions for the sky and road and another for the
 * aircraft and its shadow. The two sets share no state: only their start in the same init and the
 * durations below keep them in step.
 */
#include "routes/AnimationVC.h"

#include "core/state/Ids.h"
#include "core/ui/Builders.h"
#include "core/ui/Sound.h"
#include "engine/MoveTo.h"
#include "engine/RotateBy.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Spawn.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kSkyFrom{398, 164};
constexpr float kSkyToX = 200;
constexpr Vec2 kRoadFrom{798, 40};
constexpr float kRoadToX = -200;
// The background stops after 3 s, while the aircraft's phases take 1.8 + 1 + 1.8 = 4.6 s, so most
// of the climb runs over a still picture.
constexpr float kBackgroundSeconds = 3;
constexpr float kPlaneScaleX = 0.92715234f;
constexpr float kPlaneScaleY = 0.71428573f;
constexpr float kStartX = -400;
constexpr float kPlaneY = 78;
constexpr float kShadowY = 54;
constexpr float kRollX = 150;
constexpr float kRollSeconds = 1.8f;
constexpr float kRotateDegrees = -11.459156f;  // 0.2 rad, nose up
constexpr Vec2 kLiftTo{350, 88};
constexpr float kLiftSeconds = 1;
constexpr Vec2 kClimbTo{900, 258};
constexpr float kClimbSeconds = 1.8f;
constexpr float kShadowAwayX = 1100;
constexpr float kShadowAwayScale = 0.7f;

}  // namespace

std::shared_ptr<AnimationVC> AnimationVC::create() {
  auto layer = std::make_shared<AnimationVC>();
  if (!layer->init()) return nullptr;
  return layer;
}

bool AnimationVC::init() {
  setTag(TAG_SCREEN_1);
  setContentSize(Size(kWidth, kHeight));
  PlaySound_ani_take_off();
  sky = addImage("Image/Route/ani_sky.png", kSkyFrom, this);
  road = addImage("Image/Route/ani_road.png", kRoadFrom, this);
  shadow = addImage("Image/Route/ani_planeshadow.png", Vec2(kStartX, kShadowY), this);
  plane = addImageScale("Image/Route/ani_plane.png", Vec2(kStartX, kPlaneY), kPlaneScaleX,
                        kPlaneScaleY, this);
  // Both calls use the sprite pointers, which are null until the images above have been added.
  animationBackGround();
  animationPlane();
  return true;
}

void AnimationVC::animationBackGround() {
  // In the same time the sky moves 198 to the left and the road 998, which makes the road look
  // nearer.
  sky->runAction(MoveTo::create(kBackgroundSeconds, Vec2(kSkyToX, kSkyFrom.y)));
  road->runAction(MoveTo::create(kBackgroundSeconds, Vec2(kRoadToX, kRoadFrom.y)));
}

void AnimationVC::animationPlane() {
  plane->runAction(Sequence::create(MoveTo::create(kRollSeconds, Vec2(kRollX, kPlaneY)),
                                    Spawn::create(RotateBy::create(kLiftSeconds, kRotateDegrees),
                                                  MoveTo::create(kLiftSeconds, kLiftTo)),
                                    MoveTo::create(kClimbSeconds, kClimbTo)));
  // The phases last as long as the aircraft's, so both pass x 150 and 350 together and differ only
  // in height. They part in the climb, towards 1100 and 900. A phase added to one sequence needs
  // its match in the other.
  shadow->runAction(
      Sequence::create(MoveTo::create(kRollSeconds, Vec2(kRollX, kShadowY)),
                       MoveTo::create(kLiftSeconds, Vec2(kLiftTo.x, kShadowY)),
                       Spawn::create(MoveTo::create(kClimbSeconds, Vec2(kShadowAwayX, kShadowY)),
                                     ScaleTo::create(kClimbSeconds, kShadowAwayScale))));
}

}  // namespace vantorra
