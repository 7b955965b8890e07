/*
 * Shows the scrolling, zooming world map and lays the city labels, slot counters, request bars,
 * routes and aircraft over it. All of it is placed from two shared values, mapScale and mapCenter;
 * drawMap must run first after a change, since it clamps and wraps the centre that the other
 * methods read. A drag or pinch changes the two values, redraws tiles and labels and only shifts
 * the finished route picture, and the routes are drawn anew when the last finger lifts. A zoom
 * hides the overlay and the aircraft, steps the scale on a timer and brings everything back when
 * its end timer fires.
 */
#include "main/GameMainV.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "core/ui/CProgressView.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "main/DrawOtherRoute.h"
#include "main/DrawRoute.h"

namespace vantorra {

namespace {

// Inside the overlay of city labels.
constexpr int kDotZ = 0;
constexpr int kSlotBackgroundZ = 1;
constexpr int kSlotLabelZ = 2;
constexpr int kNameZ = 3;
constexpr int kHubMarkerZ = 4;
constexpr int kRequestZ = 5;
constexpr int kRouteMarkZ = 6;

constexpr char kDotSheet[] = "Image/Misc/green_ball.plist";
constexpr char kDotPicture[] = "Image/Misc/green_ball.png";
constexpr char kFreeDot[] = "green_ball_0.png";
constexpr char kFullDot[] = "green_ball_1.png";
constexpr char kOwnDot[] = "airport_ball.png";
constexpr float kDotStartScale = 0.375f;
constexpr float kOwnDotEnlarged = 1.3f;
constexpr float kDotBase = 16;
constexpr char kHubMarkerPicture[] = "Image/Misc/marking_hub.png";
constexpr float kHubMarkerBase = 28;
constexpr char kWhitePixel[] = "Image/Empty/1by1.png";

// City names: white, cyan where the player holds slots, with a dark outline that keeps them
// legible over route lines and every map style.
constexpr float kNameStroke = 1.5f;
constexpr Color3B kNameOutline{7, 19, 31};
constexpr Color3B kHeldColor{0, 255, 255};
constexpr Size kSlotBox{80, 24};
constexpr float kSlotFontSize = 18;
constexpr std::uint8_t kSlotBackgroundOpacity = 102;
constexpr std::size_t kSlotBackgroundCapacity = 180;

constexpr Size kRequestBarSize{60, 14};
constexpr float kRequestFontSize = 18;
// A slot request takes 15 minutes: the bar fills over 901 seconds.
constexpr float kRequestSpan = 901;
constexpr Color3B kRequestFill{238, 243, 247};
constexpr Color3B kRequestBorder{91, 107, 122};
constexpr Color3B kRequestTrack{52, 66, 79};

// Visible city positions: the labels' window, and the wider one of the slot-request bars when
// the labels are off.
constexpr float kLabelLeft = -20, kLabelRight = 1156, kLabelBottom = -15, kLabelTop = 640;
constexpr float kWideBottom = -20, kWideTop = 660;
constexpr float kHubLeft = -10, kHubRight = 1146;
// Outside the screen, so a hub that isn't in view needs no change of visibility.
constexpr Vec2 kHubHiddenAt{-50, -50};

// Gestures.
constexpr float kTapSlop = 26;
constexpr float kDoubleTapReach = 70;
constexpr float kDoubleTapSpan = 0.3f;
// The zoom animation: its step, its exponent (slower while the tutorial shows a zoom) and the
// city view of zoomInCity.
constexpr float kZoomStep = 1.0f / 60;
constexpr float kZoomExponent = 0.2f;
constexpr float kTutorialZoomExponent = 0.5f;
constexpr float kCityZoomScale = 8;
constexpr float kCityZoomDelay = 0.1f;
constexpr char kZoomStepKey[] = "zoom step";
constexpr char kZoomEndKey[] = "zoom end";
constexpr char kCityZoomKey[] = "city zoom";

// The steps at which the tutorial itself calls zoomInCity; a zooming step added there has to be
// added here too.
bool isTutorialZoomStep(int step) {
  return step == 17 || step == 33 || step == 35;
}

// The window reaches a little past the screen's edges on some sides, so a label that is partly in
// view isn't dropped.
bool insideLabelWindow(Vec2 p) {
  return p.x > kLabelLeft && p.x < kLabelRight && p.y > kLabelBottom && p.y < kLabelTop;
}

bool insideWideWindow(Vec2 p) {
  return p.x > kLabelLeft && p.x < kLabelRight && p.y > kWideBottom && p.y < kWideTop;
}

Vec2 truncated(Vec2 p) {
  return Vec2(std::trunc(p.x), std::trunc(p.y));
}

std::string mapPicture(int style, int picture) {
  return fmt::format("Image/Map/worldmap{}_{}_2048.jpg", style, picture);
}

}  // namespace

bool GameMainV::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_WORLD_MAP);
  // The engine's standard handler: every touch that no button took, all fingers together.
  setMultiTouchEnabled(true);
  tapCounter = 0;
  zoomMode = kZoomNone;
  zoomTarget = 1;
  firstTouchPoint = lastTouchPoint = lastTapPoint = Vec2(0, -200);
  // The order matters: the overlay has to exist before the pools are put into it, and drawRect
  // uses the tiles, labels and route layers that the first two calls make.
  createLayout();
  awakeLayout();
  drawRect();
  return true;
}

// --- layout ------------------------------------------------------------------------------

void GameMainV::createLayout() {
  auto overlay = Node::create();
  // The node tree owns the overlay after addChild; the member is a plain pointer for later use, as
  // with the other nodes kept here.
  overlay_ = overlay.get();
  addChild(overlay, kOverlayZ);
  createPopup();
  createRoutePanels();
}

void GameMainV::awakeLayout() {
  Global& g = *global;
  createPools();
  auto others = DrawOtherRoute::create();
  otherRoutes = others.get();
  addChild(others, kRouteZ);
  auto mine = DrawRoute::create();
  myRoutes = mine.get();
  addChild(mine, kRouteZ);
  // One picture for both, the other airlines' lines under the own.
  otherRoutes->drawInto(myRoutes);
  createFlyingPlanes();
  auto tileLayer = Node::create();
  tileLayer_ = tileLayer.get();
  addChild(tileLayer, kTileZ);
  // The tiles start with a one-pixel picture, which loadMapImage replaces below once all of them
  // exist.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    auto tile = Sprite::create(kWhitePixel);
    tiles[i] = tile.get();
    tileLayer->addChild(tile);
  }
  // Lets the route picture paint the map beneath its lines; visit then hides the tile layer while
  // that picture covers the screen.
  myRoutes->setBackdrop([this](Renderer& renderer, const AffineTransform& transform) {
    drawTilesInto(renderer, transform);
  });
  loadMapImage();
  g.mapScale = kMinMapScale;
  g.cityLabelsShown = false;
  g.mapZooming = false;
  g.cityInfoShown = false;
  g.routeMarkState = -1;
  for (FlyingPlane& plane : flyingPlanes) plane.active = false;
}

// Makes a fixed set of dots, names and slot boxes, all hidden. showCityLabels hands the first ones
// to the cities in view and hides the rest, so no node is created while the map moves.
void GameMainV::createPools() {
  SpriteFrameCache::instance().addSpriteFramesWithFile(kDotSheet);
  auto dots = SpriteBatchNode::create(kDotPicture, kLabelPool);
  overlay_->addChild(dots, kDotZ);
  auto backs = SpriteBatchNode::create(kWhitePixel, kSlotBackgroundCapacity);
  overlay_->addChild(backs, kSlotBackgroundZ);
  const std::string font = kLabelFont;
  for (int k = 0; k < kLabelPool; ++k) {
    auto dot = dots->createSpriteWithFrameName(kFreeDot);
    dot->setScale(kDotStartScale);
    dot->setVisible(false);
    cityDots[k] = dot.get();
    dots->addChild(dot);

    auto name = Label::create("", font, kLabelFontSize);
    name->enableStroke(kNameOutline, kNameStroke);
    name->setVisible(false);
    cityNameLabels[k] = name.get();
    overlay_->addChild(name, kNameZ);

    for (std::size_t j = 0; j < kPlacesPerCity; ++j) {
      auto back = backs->createSprite();
      back->setColor(colors::kBlack);
      back->setOpacity(kSlotBackgroundOpacity);
      // The picture is a single pixel, so the scale equals the size: 80 by 24.
      back->setScale(kSlotBox.width, kSlotBox.height);
      back->setVisible(false);
      slotBackgrounds[k][j] = back.get();
      backs->addChild(back);
      auto slot = Label::create("", font, kSlotFontSize);
      slot->setVisible(false);
      slotLabels[k][j] = slot.get();
      overlay_->addChild(slot, kSlotLabelZ);
    }
  }
  auto marker = Sprite::create(kHubMarkerPicture);
  hubMarker = marker.get();
  overlay_->addChild(marker, kHubMarkerZ);
  for (int q = 0; q < kSlotRequests; ++q) {
    requestBars[q] = addProgress(kRequestBarSize, kRequestFill, kRequestBorder, kRequestTrack,
                                 kHiddenAt, overlay_);
    requestBars[q]->setVisible(false);
    requestLabels[q] = addLabel("", font, kRequestFontSize, kHiddenAt, overlay_);
    // No background under the countdown: the names' outline keeps it clear of the lines.
    requestLabels[q]->enableStroke(kNameOutline, kNameStroke);
    requestLabels[q]->setVisible(false);
    // The helpers that add the bars and labels take no z order, so it is set afterwards.
    overlay_->reorderChild(requestBars[q], kRequestZ);
    overlay_->reorderChild(requestLabels[q], kRequestZ);
  }
  auto mark = Sprite::create("Image/Misc/marking_onmap.png");
  mark->setScale(1.58f);
  mark->setVisible(false);
  routeCityMark = mark.get();
  overlay_->addChild(mark, kRouteMarkZ);
}

// The parent owns the bar; the returned pointer is good only as long as the bar stays in the tree.
CProgressView* GameMainV::addProgress(Size size, Color3B inner, Color3B border, Color3B background,
                                      Vec2 position, Node* parent) {
  auto bar = CProgressView::create(size);
  bar->setInnerColor(inner);
  bar->setBorderColor(border);
  bar->setBackgroundColor(background);
  bar->setPosition(position);
  CProgressView* raw = bar.get();
  parent->addChild(bar);
  return raw;
}

MapView GameMainV::view() const {
  return MapView{global->mapScale, global->mapCenter};
}

// The cast gives null when the parent is of another kind or there is none, and then the running
// hub is used.
Hub* GameMainV::hub() {
  if (auto* parentHub = dynamic_cast<Hub*>(parent())) return parentHub;
  return runningHub();
}

// --- the map -----------------------------------------------------------------------------

void GameMainV::drawRect() {
  Global& g = *global;
  // Starts from the whole map, centred. drawMap settles the centre before the labels, popup and
  // routes are placed by it.
  g.mapScale = kMinMapScale;
  g.mapCenter = kScreenCentre;
  drawMap();
  showCityInfo();
  showCityLabels();
  showRouteCityMark();
  showRouteCityPannel();
  drawRoute();
  drawOtherRoute();
}

// Called at the start and again when the option panel closes, as the map style may have changed
// there. It loads the pictures but places nothing, so drawMap has to follow.
void GameMainV::loadMapImage() {
  const Global& g = *global;
  // Puts every dot back to the free picture; showCityLabels then chooses the right one for each
  // city it shows.
  for (Sprite* dot : cityDots) {
    if (auto frame = SpriteFrameCache::instance().frame(kFreeDot)) dot->setSpriteFrame(frame);
  }
  TextureCache& cache = Director::instance().textureCache();
  // A stored style out of range falls back to the nearest one, so 7 loads style 4.
  const int style = std::clamp(g.mapStyle, 0, 4);
  std::array<std::shared_ptr<Texture2D>, 4> pictures;
  for (int picture = 0; picture < 4; ++picture) {
    const std::string name = mapPicture(style, picture);
    // The last style's pictures are large: only the tiles keep them, until they change.
    if (!mapPictures_[picture].empty() && mapPictures_[picture] != name)
      cache.remove(mapPictures_[picture]);
    mapPictures_[picture] = name;
    pictures[picture] = cache.addImage(name);
  }
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Two map widths are laid out from four pictures, so several tiles share one. A picture that
    // failed to load leaves its tile with an empty rectangle.
    const auto& texture = pictures[kTilePictures[i]];
    tiles[i]->setTexture(texture);
    tiles[i]->setTextureRect(texture ? Rect(Vec2(), texture->contentSize()) : Rect());
  }
}

void GameMainV::drawMap() {
  Global& g = *global;
  // The corrected centre is written back, so a caller that needs the exact place must read it
  // after this call, as panBy and pinchTo do.
  g.mapCenter = clampAndWrapCentre(g.mapCenter, g.mapScale);
  const std::array<Vec2, 8> at = tileCentres(g.mapCenter, g.mapScale);
  // The scale is halved because a picture has twice the map's resolution: at scale 1 a tile
  // measures 1024 by 512, a quarter of a map of 2048 by 1024.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // The pictures are 2048 by 1024 pixels; each tile covers a quarter of the map.
    tiles[i]->setScale(g.mapScale / 2);
    tiles[i]->setPosition(at[i]);
  }
}

void GameMainV::drawTilesInto(Renderer& renderer, const AffineTransform& transform) {
  // The tiles stand where the screen needs them, two map widths side by side; the picture's
  // margin reaches further, so what lies beyond them is drawn from copies a map's width away.
  float left = tiles[0]->boundingBox().minX(), right = left;
  for (const Sprite* tile : tiles) {
    left = std::min(left, tile->boundingBox().minX());
    right = std::max(right, tile->boundingBox().maxX());
  }
  // The tiles span two map widths, so half of the span is the distance at which the map repeats.
  const float mapWidth = (right - left) / 2;
  for (float shift : {0.0f, mapWidth, -mapWidth}) {
    const AffineTransform at = transform * AffineTransform::translation(shift, 0);
    for (Sprite* tile : tiles) {
      const Rect box = tile->boundingBox();
      // A copy is drawn only where it lies wholly outside the original tiles, with one point of
      // tolerance for rounding. With tiles from 0 to 2000 and a shift of 1000, the tile from 1500
      // to 2000 lands at 2500 and is drawn, while the one from 0 to 500 lands at 1000 and is
      // skipped.
      const bool beyond = box.maxX() + shift <= left + 1 || box.minX() + shift >= right - 1;
      if (shift == 0 || beyond) tile->visit(renderer, at, 255, colors::kWhite);
    }
  }
}

void GameMainV::visit(Renderer& renderer, const AffineTransform& parentTransform,
                      uint8_t parentOpacity, Color3B parentColor) {
  // The route picture is brought up to date before the tiles would be drawn: while it covers the
  // screen it shows them itself, and a frame draws one picture for the map and its routes.
  if (isVisible()) myRoutes->updatePicture();
  // Read after updatePicture, which may change the answer. Hiding the layer doesn't disturb
  // drawTilesInto, as that visits the tiles themselves and not their parent.
  tileLayer_->setVisible(!myRoutes->coversLayer());
  VTLayer::visit(renderer, parentTransform, parentOpacity, parentColor);
}

void GameMainV::drawRoute() {
  myRoutes->drawMyRoute();
}

void GameMainV::drawOtherRoute() {
  otherRoutes->drawOtherRoute();
}

// Places everything that hangs on a city: first the hub marker, then the cities in view are
// collected, then the pool is filled from them, and last the slot-request bars are moved. It has
// to run after each change of scale, centre, slots or viewed company.
void GameMainV::showCityLabels() {
  Global& g = *global;
  const MapView v = view();
  const float size = cityLabelSize(v.scale);
  const float lift = slotBarLift(v.scale);
  const std::int32_t viewedId = g.companyIds[g.viewedCompany];

  Vec2 hubAt = kHubHiddenAt;
  const int hubCity = g.hubCities[g.viewedCompany];
  if (isCityIndex(hubCity)) {
    // The map repeats sideways, so a city can have several places on the screen; the marker takes
    // the first one in view and stays at its hidden place if there is none.
    for (Vec2 p : screenCopies(cityMapPoint(g.cities[hubCity]), v)) {
      if (p.x > kHubLeft && p.x < kHubRight) {
        hubAt = p;
        break;
      }
    }
  }
  hubMarker->setPosition(hubAt);
  // The marker is drawn at twice the dot's size: a size of 14 gives 2 * 14 / 28 = 1.
  hubMarker->setScale(2 * size / kHubMarkerBase);

  struct Spot {
    int city;
    Vec2 at;
  };
  std::array<Spot, kCityLabelLimit> spots{};
  int count = 0;
  for (int city = 0; city < static_cast<int>(kCityCount); ++city) {
    for (Vec2 p : screenCopies(cityMapPoint(g.cities[city]), v)) {
      if (!insideLabelWindow(p)) continue;
      // Past the limit the cities are still counted but no longer stored, so the array can't
      // overflow and the count tells that there were too many.
      if (count < kCityLabelLimit) spots[count] = Spot{city, p};
      ++count;
    }
  }
  // Labels appear only when fewer than the limit are in view; at the limit or above all of them
  // are hidden. endGesture reads the flag too, so a tap selects no city while the labels are off.
  const bool shown = count < kCityLabelLimit;
  g.cityLabelsShown = shown;
  const int used = shown ? count : 0;

  for (int k = 0; k < kLabelPool; ++k) {
    Sprite* dot = cityDots[k];
    Label* name = cityNameLabels[k];
    if (k >= used) {
      dot->setVisible(false);
      name->setVisible(false);
      for (std::size_t j = 0; j < kPlacesPerCity; ++j) {
        slotLabels[k][j]->setVisible(false);
        slotBackgrounds[k][j]->setVisible(false);
      }
      continue;
    }
    const int city = spots[k].city;
    const Vec2 at = spots[k].at;
    bool owned = false, free = false, held = false;
    for (std::size_t j = 0; j < kPlacesPerCity; ++j) {
      const AirportRecord& airport = g.airports[city * kPlacesPerCity + j];
      // Ownership is that of the viewed company, and the test for an id above 0 keeps a missing
      // company from matching airports that carry 0 as owner. The slots held, below, are taken
      // from myAirports whichever company is viewed.
      owned = owned || (viewedId > 0 && airport.ownerCompanyId == viewedId);
      free = free || airport.slotCapacity - airport.slotsTaken >= 1;
      held = held || g.myAirports[city][j].slotsHeld >= 1;
    }
    // An own airport wins over a free slot, and a free slot over the full picture; one airport in
    // the city is enough for either.
    auto frame = SpriteFrameCache::instance().frame(owned ? kOwnDot : free ? kFreeDot : kFullDot);
    if (frame && !dot->isFrameDisplayed(*frame)) dot->setSpriteFrame(frame);
    // The dot's size is reached by scaling from a base of 16: a size of 24 gives 1.5, and 1.95 for
    // an own airport.
    dot->setScale(size / kDotBase * (owned ? kOwnDotEnlarged : 1));
    dot->setPosition(at);
    dot->setVisible(true);

    name->setString(g.cityNames[city]);
    name->setColor(held ? kHeldColor : colors::kWhite);
    // Below the dot: half the dot's size plus half the text's height.
    name->setPosition(truncated(Vec2(at.x, at.y - size / 2 - kLabelFontSize / 2)));
    name->setVisible(true);

    for (std::size_t j = 0; j < kPlacesPerCity; ++j) {
      const AirportPresence& presence = g.myAirports[city][j];
      Label* slot = slotLabels[k][j];
      Sprite* back = slotBackgrounds[k][j];
      const bool holds = presence.slotsHeld >= 1;
      slot->setVisible(holds);
      back->setVisible(holds);
      if (!holds) continue;
      slot->setString(fmt::format("{}/{}", presence.slotsUsed, presence.slotsHeld));
      // The box begins 4 points right of the dot, and each airport has its own row, 24 lower than
      // the one before. An airport without slots leaves its row empty, as the others don't move
      // up.
      const Vec2 slotAt(std::trunc(at.x + kSlotBox.width / 2) + size / 2 + 4,
                        std::trunc(at.y) - static_cast<float>(j) * kSlotBox.height);
      slot->setPosition(slotAt);
      back->setPosition(slotAt);
    }
  }

  for (int q = 0; q < kSlotRequests; ++q) {
    // Only the positions are set here; whether bar and time are visible is up to
    // updateRequestSlotDisplay. A request that has ended, or whose city is out of view, is parked
    // at the hidden place.
    Vec2 barAt = kHiddenAt, labelAt = kHiddenAt;
    const int city = g.slotRequestAirports[q][0];
    if (g.slotRequestSecondsLeft[q] > 0 && isCityIndex(city)) {
      for (Vec2 p : screenCopies(cityMapPoint(g.cities[city]), v)) {
        // With the labels off the taller window applies, so a running request is still shown when
        // the map is zoomed out.
        if (!(shown ? insideLabelWindow(p) : insideWideWindow(p))) continue;
        const float below = std::trunc(p.y - 24) - size / 2 + lift;
        barAt = Vec2(std::trunc(p.x) - kRequestBarSize.width / 2, below - 9);
        labelAt = Vec2(std::trunc(p.x), below - 16 - kRequestBarSize.height);
        break;
      }
    }
    requestBars[q]->setPosition(barAt);
    requestLabels[q]->setPosition(labelAt);
  }
}

void GameMainV::updateRequestSlotDisplay() {
  const Global& g = *global;
  for (int q = 0; q < kSlotRequests; ++q) {
    const int t = g.slotRequestSecondsLeft[q];
    const bool pending = t > 0;
    requestLabels[q]->setVisible(pending);
    requestBars[q]->setVisible(pending);
    if (!pending) continue;
    // 450 seconds left read "07:30", with the bar at 1 - 450 / 901, about half.
    requestLabels[q]->setString(fmt::format("{:02d}:{:02d}", t / 60, t % 60));
    requestBars[q]->setProgress(1 - static_cast<float>(t) / kRequestSpan);
  }
}

void GameMainV::zoomInCity(int city) {
  Global& g = *global;
  if (!isCityIndex(city)) return;
  const CityRecord& record = g.cities[city];
  // The new centre brings the city to the middle of the screen. A city at map point (1024, 512)
  // needs no shift; one 100 units further right moves the centre 800 to the left at scale 8.
  g.mapScale = kCityZoomScale;
  g.mapCenter = Vec2(kScreenCentre.x - kCityZoomScale * record.mapX + kCityZoomScale * 1024,
                     kScreenCentre.y - kCityZoomScale * record.mapY + kCityZoomScale * 512);
  // Scale and centre already have their final values, so no mode is set: the zoom that follows
  // only redraws at the new place and hides the overlay meanwhile.
  zoomMode = kZoomNone;
  scheduleOnce(
      kCityZoomKey, [this](float) { ZoomInOut(); }, kCityZoomDelay);
}

void GameMainV::ZoomOut() {
  PlaySound_x_cancel_button();
  const float s = global->mapScale;
  // At the smallest scale only the sound is played.
  if (s <= kMinMapScale) return;
  zoomTarget = zoomOutTarget(s);
  zoomMode = kZoomOut;
  ZoomInOut();
}

void GameMainV::setPopupMenusEnabled(bool enabled) {
  cityPopup->setEnabled(enabled);
  routePanelMenu->setEnabled(enabled);
}

// --- the zoom animation ------------------------------------------------------------------

void GameMainV::ZoomInOut() {
  Global& g = *global;
  zoomExponent = isTutorialZoomStep(g.tutorialStep) ? kTutorialZoomExponent : kZoomExponent;
  // Set before the two route calls, which are to come out empty while it holds;
  // callZoomInOutAnimationDidStop clears it before it draws the routes again.
  g.mapZooming = true;
  // Empty while the scale changes.
  drawRoute();
  drawOtherRoute();
  setZoomHidden(true);
  schedule(
      kZoomStepKey, [this](float dt) { scheduleDrawMap(dt); }, kZoomStep);
  // The exponent also sets the length: 2 * 0.2 = 0.4 seconds as a rule, and 1 second at the
  // tutorial's zoom steps.
  scheduleOnce(
      kZoomEndKey, [this](float) { callZoomInOutAnimationDidStop(); }, 2 * zoomExponent);
}

void GameMainV::setZoomHidden(bool hidden) {
  overlay_->setVisible(!hidden);
  planesNode_->setVisible(!hidden);
}

void GameMainV::scheduleDrawMap(float) {
  // With kZoomNone neither branch runs and the map is only redrawn where it stands.
  if (zoomMode == kZoomIn) {
    zoomInAction();
  } else if (zoomMode == kZoomOut) {
    zoomOutAction();
  }
  drawMap();
  // The popup stays with its city while the scale changes.
  showCityInfo();
}

void GameMainV::zoomInAction() {
  Global& g = *global;
  const float to = zoomInStep(g.mapScale, zoomTarget, zoomExponent);
  // The centre is worked out from the old and the new scale, so mapScale is overwritten only after
  // it.
  g.mapCenter = zoomCentre(g.mapCenter, lastTapPoint, g.mapScale, to);
  g.mapScale = to;
}

void GameMainV::zoomOutAction() {
  Global& g = *global;
  const float to = zoomOutStep(g.mapScale, zoomTarget, zoomExponent);
  g.mapCenter = zoomCentre(g.mapCenter, kScreenCentre, g.mapScale, to);
  g.mapScale = to;
}

void GameMainV::callZoomInOutAnimationDidStop() {
  // The stepping is stopped first, so nothing changes the scale while the routes and labels are
  // built for it.
  unschedule(kZoomStepKey);
  global->mapZooming = false;
  drawRoute();
  drawOtherRoute();
  setZoomHidden(false);
  showCityLabels();
  showCityInfo();
  showRouteCityMark();
  // The aircraft at their places for the new scale, before the next step of their timer.
  showFlyingPlane();
}

void GameMainV::onExit() {
  // These timers call back into this object, so they are cancelled before the layer leaves the
  // scene.
  unschedule(kZoomStepKey);
  unschedule(kZoomEndKey);
  unschedule(kCityZoomKey);
  offTimerAnimation();
  VTLayer::onExit();
}

// --- gestures ----------------------------------------------------------------------------

void GameMainV::touchesBegan(const std::vector<Touch*>& touches) {
  const Global& g = *global;
  if (!g.mapInputEnabled || !g.mailPanelClosed || touches.empty()) return;
  const bool starting = fingers_.empty();
  const std::size_t before = fingers_.size();
  // Fingers are kept by their id, so later calls can tell this gesture's touches from those that
  // began elsewhere or while input was off.
  for (const Touch* touch : touches) fingers_[touch->id] = touch->location;
  if (starting) {
    firstTouchPoint = touches.front()->location;
    lastTouchPoint = firstTouchPoint;
    scaleAtTouchStart = g.mapScale;
    gestureFingers = 1;
    tapCandidate = true;
  }
  // Counting before and after also catches two fingers that land in the same call: both blocks
  // then run, and the gesture is a pinch from the start. A third finger changes nothing.
  if (before < 2 && fingers_.size() >= 2) {
    // The second finger: the pinch's reference distance and midpoint.
    const Vec2 a = fingers_.begin()->second, b = std::next(fingers_.begin())->second;
    gestureFingers = 2;
    tapCandidate = false;
    lastPinchDistance = distanceTwoPoint(a, b);
    lastTouchPoint = centerPoint(a, b);
  }
  if (!g.tutorialMode) showSelectRouteType(0);
}

void GameMainV::touchesMoved(const std::vector<Touch*>& touches) {
  const Global& g = *global;
  if (!g.mapInputEnabled || !g.mailPanelClosed) return;
  bool ours = false;
  for (const Touch* touch : touches) {
    auto it = fingers_.find(touch->id);
    if (it == fingers_.end()) continue;
    it->second = touch->location;
    ours = true;
  }
  if (!ours) return;
  // gestureFingers stays at 2 once a pinch has begun, so when one of its fingers lifts, the other
  // doesn't start to drag the map and make it jump.
  if (gestureFingers == 1 && fingers_.size() == 1) {
    const Vec2 at = fingers_.begin()->second;
    const Vec2 delta = at - lastTouchPoint;
    lastTouchPoint = at;
    panBy(delta);
  } else if (gestureFingers == 2 && fingers_.size() >= 2) {
    const Vec2 a = fingers_.begin()->second, b = std::next(fingers_.begin())->second;
    pinchTo(centerPoint(a, b), distanceTwoPoint(a, b));
  } else {
    return;
  }
  afterMove();
}

void GameMainV::panBy(Vec2 delta) {
  Global& g = *global;
  // Only the vertical move is limited; sideways the map repeats, and drawMap wraps the centre.
  delta.y = clampVerticalMove(delta.y, g.mapCenter.y, g.mapScale);
  g.mapCenter += delta;
  // drawMap may still correct the height, and the difference is added to the shift so the routes
  // stay on the map.
  const float placed = g.mapCenter.y;
  drawMap();
  // The routes move with the map instead of being drawn again (the wrap of the centre by a whole
  // map width changes nothing that shows).
  moveRouteLayers(1, delta + Vec2(0, g.mapCenter.y - placed));
}

void GameMainV::pinchTo(Vec2 midpoint, float distance) {
  Global& g = *global;
  // The factor counts from the last move, not from the start of the pinch, which is why distance
  // and midpoint are stored again at the end.
  const float f = pinchFactor(g.mapScale, distance, lastPinchDistance);
  const float to = g.mapScale * f;
  const Vec2 from = g.mapCenter;
  Vec2 move = scaledDifferencePoint(from, midpoint, f - 1) + (midpoint - lastTouchPoint);
  move.y = clampVerticalMove(move.y, from.y, to);
  g.mapScale = to;
  g.mapCenter = from + move;
  // With f = 1.5, a centre of 400 and a move of -100, the shift is 400 * (1 - 1.5) - 100 = -300,
  // the same as 300 - 1.5 * 400. A vertical correction by drawMap is added as in panBy.
  const float placed = g.mapCenter.y;
  drawMap();
  // A point drawn at p is now at f·p + (c' − f·c), c and c' the centre before and after.
  moveRouteLayers(f, from * (1 - f) + move + Vec2(0, g.mapCenter.y - placed));
  lastPinchDistance = distance;
  lastTouchPoint = midpoint;
  tapCandidate = false;
}

// Adds one more step to the view each layer already has: scale 1.2 and offset 10, followed by
// factor 1.5 and shift -300, give scale 1.8 and offset 15 - 300 = -285. Both layers must get the
// same step, or their lines drift apart.
void GameMainV::moveRouteLayers(float factor, Vec2 shift) {
  for (RouteLayer* layer :
       {static_cast<RouteLayer*>(otherRoutes), static_cast<RouteLayer*>(myRoutes)})
    layer->followView(layer->viewScale() * factor, layer->viewOffset() * factor + shift);
}

// The routes are left out on purpose: moveRouteLayers has shifted them already, and endGesture
// draws them anew.
void GameMainV::afterMove() {
  showCityLabels();
  showCityInfo();
  showRouteCityMark();
  showFlyingPlane();
}

void GameMainV::touchesEnded(const std::vector<Touch*>& touches) {
  // The gesture's own finger: the set may also carry a touch that a button took.
  const Touch* lifted = nullptr;
  for (const Touch* touch : touches) {
    if (fingers_.erase(touch->id) > 0) lifted = touch;
  }
  // The gesture ends with its last finger; until then the lifted ones are only forgotten.
  if (!lifted || !fingers_.empty()) return;
  const Global& g = *global;
  const bool enabled = g.mapInputEnabled && g.mailPanelClosed;
  // After a pinch the last midpoint is kept, as the place of the finger that happens to lift last
  // says nothing about the gesture.
  lastTouchPoint = enabled && gestureFingers == 1 ? lifted->location : lastTouchPoint;
  endGesture(enabled, static_cast<int>(touches.size()));
}

void GameMainV::touchesCancelled(const std::vector<Touch*>& touches) {
  bool ours = false;
  // The erase stands left of the "or", so it runs for every touch; the other way round, the
  // fingers after the first match would stay in the map and the gesture would never end.
  for (const Touch* touch : touches) ours = fingers_.erase(touch->id) > 0 || ours;
  if (!ours || !fingers_.empty()) return;
  // A cancelled gesture counts as no tap, but routes that were shifted are still drawn anew.
  endGesture(false, static_cast<int>(touches.size()));
}

void GameMainV::endGesture(bool tapped, int touchesInSet) {
  Global& g = *global;
  if (tapped) {
    const Vec2 end = lastTouchPoint;
    // A second tap 70 points or more from the first isn't counted: the counter stays at 1, and
    // this tap becomes the first of a possible new pair.
    if (!(tapCounter == 1 && distanceTwoPoint(end, lastTapPoint) >= kDoubleTapReach)) ++tapCounter;
    runAction(Sequence::create(DelayTime::create(kDoubleTapSpan),
                               CallFunc::create([this] { calldoubleTapReset(); })));
    lastTapPoint = end;
    const bool still = distanceTwoPoint(end, firstTouchPoint) < kTapSlop;
    // A double tap zooms only with one finger that hardly moved, and not during the tutorial,
    // whose steps place the map themselves.
    if (gestureFingers == 1 && touchesInSet == 1 && tapCounter > 1 && still && !g.tutorialMode) {
      const float target = doubleTapTarget(g.mapScale);
      // An unchanged target means there is nothing to zoom to, so the animation is left out.
      if (target != g.mapScale) {
        zoomTarget = target;
        zoomMode = kZoomIn;
        ZoomInOut();
      }
    } else if (g.cityLabelsShown && tapCandidate && still) {
      GetSelectedCity();
    }
  }
  // Any difference counts, even one below the tap's tolerance, since panBy has then shifted the
  // route picture already.
  if (firstTouchPoint != lastTouchPoint) {
    // The map moved: the routes are drawn for where it stands now.
    drawRoute();
    drawOtherRoute();
    assignFlyingPlane(0);
  }
  gestureFingers = 0;
  tapCandidate = false;
}

}  // namespace vantorra
