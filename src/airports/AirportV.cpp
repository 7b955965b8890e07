/*
 * Draws the airport as a layered picture and keeps it moving: aircraft taxiing, windsocks, radar,
 * blinking lights and trucks. init creates the sprites with an empty picture, sets up the taxi
 * tracks, then lets updateView choose pictures and visibility from the selected airport's record
 * and the player's presence there in Global. Two timers then run, one for the picture frames and
 * one for the aircraft and lights, while the trucks repeat through their own actions. nightMode
 * has to be set before pictures are chosen, and the tracks and building positions before placePair
 * and updateView read them.
 */
#include "airports/AirportV.h"

#include <fmt/printf.h>

#include <cmath>

#include "airports/Pictures.h"
#include "core/rules/AirportRules.h"
#include "core/state/Global.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/MoveTo.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr float kPictureHeight = 640;

// The three pairs' paths, in half-scale points; an aircraft and its shadow share waypoints 1 to
// 10 and part in the air.
using Path = std::array<Vec2, AirportV::kWaypointCount>;
// Half-scale y grows downwards. The pairs meet at two points, (485, 215) at waypoint 3 and (128,
// 32) at waypoint 8, and otherwise keep to their own stands and runways.
constexpr std::array<Path, 3> kPlanePaths{{
    {{{-24, -50},
      {130, 54},
      {466, 226},
      {485, 215},
      {306, 125},
      {322, 116},
      {307, 106},
      {290, 115},
      {128, 32},
      {110, 44},
      {388, 186},
      {1000, 350}}},
    {{{-100, -80},
      {88, 78},
      {423, 250},
      {485, 215},
      {368, 156},
      {386, 147},
      {369, 138},
      {350, 148},
      {128, 32},
      {68, 70},
      {372, 224},
      {1000, 350}}},
    {{{-86, 10},
      {46, 102},
      {380, 271},
      {485, 215},
      {441, 190},
      {459, 185},
      {438, 173},
      {420, 182},
      {128, 32},
      {22, 90},
      {330, 248},
      {1000, 400}}},
}};
// The x values equal the aircraft's own, -24, -100 and -86. Steps are measured along x, so
// aircraft and shadow reach each waypoint on the same tick; a different x here would pull them
// apart.
constexpr std::array<Vec2, 3> kShadowStarts{{{-24, -20}, {-100, -20}, {-86, 40}}};
constexpr std::array<Vec2, 3> kShadowEnds{{{1000, 500}, {1000, 550}, {1000, 610}}};
// Each frame is the heading for the leg that leaves its waypoint: 0 is right and down, 1 right and
// up, 2 left and up, 3 left and down. Waypoint 3 to 4 runs from (485, 215) to (306, 125), left and
// up, hence 2.
constexpr std::array<int, AirportV::kWaypointCount> kFrames{0, 0, 1, 2, 1, 2, 3, 2, 3, 0, 0, 0};
// Applied on each tick of the landing leg. From speed 1 it takes about 766 ticks and 300
// half-scale points to fall to 0.1; the first pair's leg is 336 long, so the aircraft crawls over
// the last stretch.
constexpr float kLandingSlowdown = 0.997f;
// The first pair has 278 points from waypoint 9 to 10, which brings it from 0.1 to about 1.2,
// under the limit of 1.5.
constexpr float kTakeOffSpeedUp = 1.004f;
constexpr float kSlowest = 0.1f;
constexpr float kFastest = 1.5f;
constexpr int kLandingRoll = 2;
constexpr int kTakeOffRun = 10;

// The terminal's position by level for each style.
constexpr std::array<std::array<Vec2, 8>, 2> kBuildingPositions{{
    {{{409, 76}, {411, 65}, {465, 65}, {405, 43}, {407, 53}, {461, 86}, {467, 19}, {452, -2}}},
    {{{412, 67}, {432, 70}, {446, 59}, {446, 55}, {464, 49}, {465, 36}, {417, 11}, {486, 4}}},
}};

constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTerminalAt{856, 438};
constexpr std::array<Vec2, 3> kRunwaysAt{{{578, 372}, {504, 332}, {414, 286}}};
constexpr std::array<Vec2, AirportV::kWindsocks> kWindsocksAt{
    {{412, 522}, {468, 552}, {524, 580}, {330, 564}, {112, 372}, {82, 356}, {48, 338}}};
constexpr std::array<Vec2, 3> kTanksAt{{{110, 342}, {148, 322}, {188, 302}}};
constexpr Vec2 kShopAt{302, 242};
constexpr Vec2 kWarehouseAt{496, 138};
constexpr Vec2 kRadarAt{834, 618};
constexpr float kTruckSeconds = 2;
constexpr float kTruckPause = 1.5f;

// Added on each aircraft tick, so a light needs about 20 ticks to go from dark to full.
constexpr float kLightStep = 0.05f;

}  // namespace

// Doubles the scale and turns y upwards: (130, 54) becomes (260, 640 - 108) = (260, 532).
// stepSprite holds the inverse, and the two must change together.
Vec2 pictureFromHalfScale(Vec2 half) {
  return Vec2(2 * half.x, kPictureHeight - 2 * half.y);
}

AirportV::AirportV() = default;
AirportV::~AirportV() = default;

bool AirportV::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setOpacity(0);
  createLayout();
  windsockFrame = shopFrame = radarFrame = 0;
  lightFadingOut = false;
  lightOpacity = 0;
  // picture() depends on the night flag, and placePair below already asks for pictures.
  getCurrentTime();
  liverySuffixes = {"", "_koreana", "_aisiana"};
  initPlaneAnimationData();
  for (int pair = 0; pair < 3; ++pair) {
    liveries[pair] = randomNonNegative() % 3;
    // Random waypoints spread the three pairs over the field, so the view opens in the middle of
    // traffic.
    placePair(pair, randomNonNegative() % kWaypointCount);
  }
  for (Sprite* runway : runwaySprites) runway->setVisible(false);
  for (Sprite* plane : planes) plane->setVisible(false);
  for (int k = 0; k < 3; ++k) {
    tanks[k]->setVisible(false);
    tankLights[k]->setVisible(false);
  }
  updateView();
  // Comes after updateView because the trucks' positions are taken from the warehouse's box, whose
  // size follows the picture set there.
  moveTrucks();
  startTimerAnimation();
  startTimerPlaneAnimation();
  return true;
}

// The sprite starts with an empty picture and gets its real one later. The shared pointer goes to
// addChild, and the raw one returned is for use while the sprite stays a child.
Sprite* AirportV::addImage(Vec2 at) {
  auto sprite = Sprite::create("Image/Empty/1by1tp.png");
  sprite->setPosition(at);
  Sprite* raw = sprite.get();
  addChild(sprite);
  return raw;
}

Sprite* AirportV::addImage(Vec2 at, float scaleX, float scaleY) {
  Sprite* sprite = addImage(at);
  sprite->setScale(scaleX, scaleY);
  return sprite;
}

// Back to front: the ground, the runways, the terminal, the buildings and their lights, the
// trucks, the shadows, the aircraft, and the radar on the terminal's roof.
void AirportV::createLayout() {
  background = addImage(kBackgroundAt);
  for (int k = 2; k >= 0; --k) runwaySprites[k] = addImage(kRunwaysAt[k]);
  for (int k = 0; k < kWindsocks; ++k) windsocks[k] = addImage(kWindsocksAt[k]);
  terminal = addImage(kTerminalAt);
  for (int k = 0; k < 3; ++k) {
    tanks[k] = addImage(kTanksAt[k]);
    // The light is a separate sprite over the same spot, so its opacity can change without fading
    // the tank.
    tankLights[k] = addImage(kTanksAt[k]);
  }
  shop = addImage(kShopAt, 0.957f, 0.956f);
  shopLight = addImage(kShopAt, 0.957f, 0.956f);
  warehouse = addImage(kWarehouseAt, 0.898f, 0.9f);
  warehouseLight = addImage(kWarehouseAt, 0.898f, 0.9f);
  trucks[0] = addImage(Vec2(552, 106), 0.588f, 0.588f);
  trucks[1] = addImage(Vec2(482, 150), 0.56f, 0.667f);
  // Odd entries are shadows and even ones aircraft. All shadows are added first, so that no shadow
  // falls on top of another pair's aircraft.
  for (int i = 1; i < kSprites; i += 2) planes[i] = addImage(Vec2());
  for (int i = 0; i < kSprites; i += 2) planes[i] = addImage(Vec2());
  radar = addImage(kRadarAt);
}

// Night follows the server's clock and the city's longitude. Pictures already shown keep their
// look until they are chosen again, for example by updateView.
void AirportV::getCurrentTime() {
  const Global& g = *global;
  nightMode = airportNight(g.serverNow, g.cities[g.selectedCity].longitude);
}

// At night "truck0.png" becomes "truck0_night.png". The name must contain a dot, since substr
// throws when rfind finds none.
std::string AirportV::picture(const std::string& file) const {
  if (!nightMode) return file;
  const std::size_t dot = file.rfind('.');
  return file.substr(0, dot) + "_night" + file.substr(dot);
}

void AirportV::initPlaneAnimationData() {
  for (int i = 0; i < kSprites; ++i) {
    TaxiTrack& track = taxiTracks[i];
    const int pair = i / 2;
    track.waypoints = kPlanePaths[pair];
    // The shadow begins with a copy of the aircraft's path and has just its first and last points
    // replaced.
    if (i % 2 == 1) {
      track.waypoints[0] = kShadowStarts[pair];
      track.waypoints[kGone] = kShadowEnds[pair];
    }
    // A factor of 1 keeps the speed unchanged; the landing and take-off legs are the two
    // exceptions.
    track.speedFactors.fill(1);
    track.speedFactors[kLandingRoll] = kLandingSlowdown;
    track.speedFactors[kTakeOffRun] = kTakeOffSpeedUp;
    track.frames = kFrames;
    track.waypointCount = kWaypointCount;
    track.waitTicks = 0;
  }
  const AirportRecord& record =
      global->airports[global->selectedCity * kPlacesPerCity + global->selectedAirport];
  // Any style other than 1 takes the first table.
  buildingPositions = kBuildingPositions[record.style == 1 ? 1 : 0];
}

// Puts an aircraft and its shadow on a waypoint and makes that same waypoint their target. The
// next tick therefore counts as an arrival and sends them on, or starts the wait if it is the gate
// or the last point.
void AirportV::placePair(int pair, int waypoint) {
  // The ends of the path are flown at speed 1, while waypoints 2 to 9 are on the ground and start
  // at taxi speed.
  const bool flying = waypoint == 0 || waypoint == 1 || waypoint == 10 || waypoint == 11;
  for (int i = 2 * pair; i < 2 * pair + 2; ++i) {
    TaxiTrack& track = taxiTracks[i];
    track.target = waypoint;
    track.speed = flying ? 1 : kSlowest;
    track.waitTicks = 0;
    planes[i]->setPosition(pictureFromHalfScale(track.waypoints[waypoint]));
    setPlaneFrame(i, track.frames[waypoint]);
  }
}

int AirportV::sizeVariant() const {
  const AirportRecord& record =
      global->airports[global->selectedCity * kPlacesPerCity + global->selectedAirport];
  return facilitySizeVariant(record.level);
}

// Aircraft pictures depend on the pair's livery and on night; the shadow has one set for both.
void AirportV::setPlaneFrame(int index, int frame) {
  if (index % 2 == 0) {
    setSpritePicture(planes[index],
                     picture(fmt::sprintf("Image/Airport/Animation/plane%s%d.png",
                                          liverySuffixes[liveries[index / 2]], frame)));
  } else {
    setSpritePicture(planes[index],
                     fmt::sprintf("Image/Airport/Animation/plane%d_shadow.png", frame));
  }
}

void AirportV::updateView() {
  const Global& g = *global;
  const AirportRecord& record = g.airports[g.selectedCity * kPlacesPerCity + g.selectedAirport];
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  setSpritePicture(background, picture(fmt::sprintf("Image/Airport/airport_back_%d.jpg",
                                                    record.backgroundImage)));
  // Levels count from 0 and file names from 1, so level 0 shows lv1. The clamp also protects the
  // eight-entry position table: level 9 is drawn as index 7, lv8.
  const int level = std::clamp(record.level, 0, 7);
  setSpritePicture(
      terminal, picture(fmt::sprintf("Image/Airport/airport%d_lv%d.png", record.style, level + 1)));
  terminal->setPosition(pictureFromHalfScale(buildingPositions[level]));
  for (int k = 0; k < 3; ++k) {
    setSpritePicture(runwaySprites[k],
                     picture(k == 0 ? "Image/Airport/runaway0.png" : "Image/Airport/runaway1.png"));
    // With two runways, pairs 0 and 1 are shown. Hidden aircraft go on moving along their tracks,
    // so they appear somewhere along the way if a runway is added.
    const bool shown = k < record.runways;
    runwaySprites[k]->setVisible(shown);
    planes[2 * k]->setVisible(shown);
    planes[2 * k + 1]->setVisible(shown);
  }
  const int variant = sizeVariant();
  for (int k = 0; k < 3; ++k) {
    setSpritePicture(
        tanks[k], picture(fmt::sprintf("Image/Airport/Animation/OilTank/oiltank_%d.png", variant)));
    setSpritePicture(tankLights[k],
                     fmt::sprintf("Image/Airport/Animation/OilTank/oiltank_%d_light.png", variant));
    const bool shown = k < here.fuelTanks;
    tanks[k]->setVisible(shown);
    tankLights[k]->setVisible(shown);
  }
  const bool cargo = here.cargoStorage > 0;
  setSpritePicture(warehouse, picture(fmt::sprintf(
                                  "Image/Airport/Animation/WareHouse/warehouse_%d.png", variant)));
  setSpritePicture(
      warehouseLight,
      fmt::sprintf("Image/Airport/Animation/WareHouse/warehouse_%d_light.png", variant));
  setSpritePicture(trucks[0], picture("Image/Airport/Animation/truck0.png"));
  setSpritePicture(trucks[1], picture("Image/Airport/Animation/truck1.png"));
  warehouse->setVisible(cargo);
  warehouseLight->setVisible(cargo);
  // Trucks are hidden here but not shown: moveTrucks does that at the start of its next round,
  // when it also puts them in position.
  if (!cargo) {
    trucks[0]->setVisible(false);
    trucks[1]->setVisible(false);
  }
  const bool depot = here.maintenanceDepot >= 1;
  setSpritePicture(shop,
                   picture(fmt::sprintf("Image/Airport/Animation/Shop/shop_%d_0.png", variant)));
  setSpritePicture(shopLight,
                   fmt::sprintf("Image/Airport/Animation/Shop/shop_%d_light.png", variant));
  shop->setVisible(depot);
  shopLight->setVisible(depot);
  for (Sprite* sock : windsocks) {
    setSpritePicture(sock, fmt::sprintf("Image/Airport/Animation/windsock%d.png", windsockFrame));
  }
  setSpritePicture(radar,
                   picture(fmt::sprintf("Image/Airport/Animation/Radar/an_%d.png", radarFrame)));
}

void AirportV::startTimerAnimation() {
  schedule(
      "airport frames", [this](float) { firedTimerAnimation(); }, kFrameSeconds);
}

void AirportV::offTimerAnimation() {
  unschedule("airport frames");
}

void AirportV::startTimerPlaneAnimation() {
  schedule(
      "airport planes", [this](float) { firedTimerPlaneAnimation(); }, kPlaneSeconds);
}

void AirportV::offTimerPlaneAnimation() {
  unschedule("airport planes");
}

void AirportV::firedTimerAnimation() {
  for (Sprite* sock : windsocks) {
    setSpritePicture(sock, fmt::sprintf("Image/Airport/Animation/windsock%d.png", windsockFrame));
  }
  // The counter holds the frame to draw next, so the socks run 0, 1, 2, 0. The shop and the radar
  // below work the same way.
  windsockFrame = (windsockFrame + 1) % 3;
  const Global& g = *global;
  if (g.myAirports[g.selectedCity][g.selectedAirport].maintenanceDepot >= 1) {
    setSpritePicture(shop, picture(fmt::sprintf("Image/Airport/Animation/Shop/shop_%d_%d.png",
                                                sizeVariant(), shopFrame)));
    shopFrame = (shopFrame + 1) % 2;
  }
  setSpritePicture(radar,
                   picture(fmt::sprintf("Image/Airport/Animation/Radar/an_%d.png", radarFrame)));
  radarFrame = (radarFrame + 1) % 7;
}

// Moves one sprite by one tick towards its target, and on arrival picks the next frame, target,
// sound or wait.
void AirportV::stepSprite(int index) {
  TaxiTrack& track = taxiTracks[index];
  Sprite* sprite = planes[index];
  const Vec2 at(sprite->position().x / 2, (kPictureHeight - sprite->position().y) / 2);
  const Vec2 target = track.waypoints[track.target];
  const float dx = target.x - at.x;
  const float dy = target.y - at.y;
  // The speed changes just while heading for waypoint 2 or 10. It is then carried along unchanged,
  // so taxiing keeps the speed the landing ended with.
  if ((track.target == kLandingRoll && track.speed > kSlowest) ||
      (track.target == kTakeOffRun && track.speed < kFastest))
    track.speed *= track.speedFactors[track.target];
  Vec2 step;
  // Speed is the distance along x, and y follows the slope. From (130, 54) to (466, 226) at speed
  // 1 the step is (1, 0.51). With dx at 0 there is no step, which avoids the division and counts
  // as an arrival below.
  if (dx != 0) step = Vec2(std::copysign(track.speed, dx), dy / std::fabs(dx) * track.speed);
  // Arrival is judged by x alone. A step stays near 1.5 at most, so it cannot jump over the window
  // of 1 on either side of the target.
  if (std::fabs(target.x - (at.x + step.x)) >= 1) {
    sprite->setPosition(sprite->position() + Vec2(2 * step.x, -2 * step.y));
    return;
  }
  const bool aircraft = index % 2 == 0;
  if (track.target < kGone) {
    sprite->setPosition(pictureFromHalfScale(target));
    setPlaneFrame(index, track.frames[track.target]);
    // At the gate the target stays the same, so each tick arrives here again and adds to the wait
    // until it exceeds kWaitTicks.
    if (track.target == kGate) {
      if (++track.waitTicks > kWaitTicks) {
        track.target = kGate + 1;
        track.waitTicks = 0;
        if (aircraft && sprite->isVisible()) PlaySound_radio_airport_1();
      }
      return;
    }
    ++track.target;
    // The target has already moved on, so 1 means the approach has begun, 3 that the landing roll
    // is over and kGone that the aircraft has left the runway. Shadows and hidden aircraft are
    // left out, which keeps it to one sound per visible pair.
    if (aircraft && sprite->isVisible()) {
      if (track.target == 1) PlaySound_landing_in_airport();
      if (track.target == 3) PlaySound_radio_airport_0();
      if (track.target == kGone) PlaySound_take_off_in_airport();
    }
    return;
  }
  if (++track.waitTicks > kWaitTicks) {
    // The livery changes while the pair is out of sight, at x near 2000 on the picture. It is
    // drawn once, on the aircraft's turn, and before setPlaneFrame below, which uses it to choose
    // the picture.
    if (aircraft) liveries[index / 2] = randomNonNegative() % 3;
    track.target = 0;
    track.speed = 1;
    track.waitTicks = 0;
    sprite->setPosition(pictureFromHalfScale(track.waypoints[0]));
    setPlaneFrame(index, track.frames[0]);
  }
}

void AirportV::firedTimerPlaneAnimation() {
  for (int i = 0; i < kSprites; ++i) stepSprite(i);
  lightOpacity += lightFadingOut ? -kLightStep : kLightStep;
  // lightOpacity runs slightly past 0 and 1 before the direction turns, so it is clamped before
  // the cast; a negative value does not fit the unsigned byte.
  const auto opacity = static_cast<std::uint8_t>(std::clamp(lightOpacity, 0.0f, 1.0f) * 255);
  const Global& g = *global;
  const AirportPresence& here = g.myAirports[g.selectedCity][g.selectedAirport];
  // Facilities are looked up on every tick, and a light without its building gets opacity 0.
  for (int k = 0; k < 3; ++k) tankLights[k]->setOpacity(k < here.fuelTanks ? opacity : 0);
  warehouseLight->setOpacity(here.cargoStorage > 0 ? opacity : 0);
  shopLight->setOpacity(here.maintenanceDepot >= 1 ? opacity : 0);
  if (lightOpacity > 1) lightFadingOut = true;
  if (lightOpacity < 0) lightFadingOut = false;
}

// One round of the trucks, which pass each other over 76 points in opposite directions. It runs
// without cargo storage too, with the trucks left hidden, so they turn up in a later round once
// storage exists.
void AirportV::moveTrucks() {
  const Global& g = *global;
  if (g.myAirports[g.selectedCity][g.selectedAirport].cargoStorage > 0) {
    trucks[0]->setVisible(true);
    trucks[1]->setVisible(true);
  }
  const Rect box = warehouse->boundingBox();
  const float x = box.origin.x;
  const float y = box.origin.y;
  const float h = box.size.height;
  trucks[0]->setPosition(Vec2(x + 130, y + h - 84));
  // Both moves take two seconds, so one callback, on the first truck, ends the round for both.
  trucks[0]->runAction(
      Sequence::create(MoveTo::create(kTruckSeconds, Vec2(x + 206, y + h - 122)),
                       CallFunc::create([this] { endMoveTrucksAnimationDidStop(); })));
  trucks[1]->setPosition(Vec2(x + 212, y + h - 116));
  trucks[1]->runAction(MoveTo::create(kTruckSeconds, Vec2(x + 136, y + h - 78)));
}

void AirportV::endMoveTrucksAnimationDidStop() {
  trucks[0]->setVisible(false);
  trucks[1]->setVisible(false);
  // This is where the loop stops once the airport view is closed. Otherwise the next round starts
  // after the pause, which makes 3.5 seconds from one start to the next.
  if (!global->airportViewOpen) return;
  runAction(
      Sequence::create(DelayTime::create(kTruckPause), CallFunc::create([this] { moveTrucks(); })));
}

}  // namespace vantorra
