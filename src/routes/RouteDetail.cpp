/*
 * Shows one route of the viewed airline, with its ends, aircraft, schedule, recent figures, fares,
 * service and competitors, and offers buttons to edit it, close it or page to the next. init
 * builds the labels and buttons once through createLayout, findRoute chooses the route, and
 * updateView fills the widgets from the tables in Global. The route is known in two ways: Global's
 * currentRoute is its row in the table, while shownRouteId_ is its id and finds it again after the
 * row has moved. Code that picks another row must therefore set shownRouteId_ before calling
 * updateView, which goes back to the row of that id.
 */
#include "routes/RouteDetail.h"

#include <fmt/printf.h>

#include <algorithm>

#include "airports/Pictures.h"
#include "core/rules/Money.h"
#include "core/rules/RouteListRules.h"
#include "core/rules/RouteRules.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "routes/Meals.h"
#include "routes/RouteFigures.h"

namespace vantorra {
namespace {

// Where things stand, in design points; the picture stands under the status bar.
constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kTitleAt{568, 545};
constexpr Vec2 kHelpAt{1086, 545};
constexpr Vec2 kBackAt{60, 48};
constexpr Vec2 kLeftAt{34, 300};
constexpr Vec2 kRightAt{1102, 300};
constexpr Vec2 kClassPictureAt{116, 470};
constexpr Vec2 kCodeShareAt{760, 545};
// The route's two ends, each a city over its airport, an airport button beside.
constexpr float kPlaceX = 156;
constexpr std::array<float, 2> kCityY{484, 404};
// An airport's name stands this far below its city's, and the airport button is centred between
// the two: for the first end, 484 - 26 / 2 = 471.
constexpr float kAirportDrop = 26;
constexpr float kAirportButtonX = 468;
constexpr Vec2 kSwapAt{540, 444};
constexpr Vec2 kDistanceAt{116, 340};
constexpr Vec2 kFlightTimeAt{300, 340};
constexpr float kPlanesX = 116;
constexpr float kPlanesTop = 296;
constexpr float kPlaneStep = 24;
constexpr Vec2 kScheduleCaptionAt{116, 160};
constexpr Vec2 kScheduleAt{440, 160};
// The schedule number is anchored at its right edge, x 440, so its change mark can start at 452
// however many digits the number has.
constexpr Vec2 kScheduleMarkAt{452, 160};
constexpr Vec2 kCompetitorCaptionAt{116, 116};
constexpr Vec2 kCompetitorAt{290, 116};
constexpr Vec2 kCompetitorButtonAt{548, 120};
constexpr Vec2 kCloseAt{420, 54};
// The edit buttons: aircraft beside the planes, schedule and fares beside the fares, service
// beside the cabin service.
constexpr Vec2 kPlaneEditAt{440, 272};
constexpr Vec2 kFareEditAt{1060, 352};
constexpr Vec2 kServiceEditAt{1050, 222};
constexpr float kEditScale = 0.8f;
// The last turn's block at the right.
constexpr Vec2 kBannerAt{826, 452};
constexpr float kFigureCaptionX = 604;
constexpr float kFigureX = 868;
constexpr float kFigureMarkX = 880;
// The rows run in the order of the captions in createLayout: profit, traffic, occupancy,
// satisfaction. The figures are indexed by kProfit and its fellows, so these orders must stay in
// step.
constexpr std::array<float, 4> kFigureY{494, 462, 430, 398};
constexpr Vec2 kTrendAt{1030, 446};
// Fares, a row per class.
constexpr Vec2 kFareCaptionAt{604, 352};
constexpr std::array<float, 3> kFareY{318, 286, 254};
constexpr float kFarePictureX = 622;
constexpr float kFareX = 652;
constexpr float kRatioX = 764;
constexpr float kFareMarkX = 834;
constexpr float kClassCaptionX = 904;
constexpr float kClassValueX = 1060;
// Cabin service and meals.
constexpr Vec2 kServiceCaptionAt{604, 212};
constexpr float kServiceY = 184;
constexpr float kServiceX = 622;
constexpr float kServiceStep = 32;
constexpr float kServiceScale = 0.5f;
constexpr Vec2 kMealCaptionAt{604, 146};
constexpr float kMealY = 106;
constexpr float kMealX = 640;
constexpr float kMealStep = 66;
constexpr float kMealScale = 0.6f;

constexpr float kTextSize = 22;
constexpr float kSmallSize = 18;
constexpr float kCitySize = 28;

constexpr std::array<const char*, 3> kSeatPictures{
    "Image/Misc/seat_eco.png", "Image/Misc/seat_biz.png", "Image/Misc/seat_first.png"};
// The captions are held untranslated here. createLayout passes each through trc with the same
// "route detail" context when the screen is built.
constexpr std::array<const char*, 3> kClassCaptions{trcNoop("route detail", "Economy :"),
                                                    trcNoop("route detail", "Business :"),
                                                    trcNoop("route detail", "First :")};

// A share still waiting for approval does not count, so such a route shows no icon and keeps its
// full number of competitors.
bool isCodeShared(std::int32_t status) {
  return status == ROUTE_STATUS_CODESHARE_GUEST || status == ROUTE_STATUS_CODESHARE_HOST;
}

}  // namespace

// The order matters: createLayout makes the buttons that the following lines switch on or off, and
// findRoute sets the id by which updateView looks the route up.
bool RouteDetail::init() {
  if (!VTLayer::init()) return false;
  setOpacity(0);
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  Global& g = *global;
  g.helpTopic = kHelpTopic;
  createLayout();
  // Company 0 is the player's own airline. Other airlines' routes can be looked at here, but not
  // edited, turned round or closed.
  const bool own = g.viewedCompany == 0;
  for (MenuItemSprite* button : airportButtons) button->setEnabled(own);
  competitorButton->setEnabled(own);
  closeButton->setVisible(own);
  // Turning another airline's route round would send the own route of its class and pair.
  swapButton->setEnabled(own);
  for (MenuItemSprite* edit : {planeEditButton, fareEditButton, serviceEditButton}) {
    edit->setEnabled(own);
  }
  // A route opened from a plane, the map or an alliance mail has no place in the route list to
  // page from, so both arrows go.
  leftArrow->setVisible(!openedOnOneRoute());
  rightArrow->setVisible(!openedOnOneRoute());
  findRoute();
  updateView();
  return true;
}

// When one of these flags is set, currentRoute is taken as the opener left it, and the list
// position is neither read nor recomputed.
bool RouteDetail::openedOnOneRoute() const {
  const Global& g = *global;
  return g.routeDetailFromPlane || g.routeDetailFromMap || g.routeDetailFromAllianceMail;
}

void RouteDetail::createLayout() {
  const Global& g = *global;
  // The font follows the language, and fontSizeAdjust is taken off each size. With an adjustment
  // of 2, text is 20, small text 16 and the title, which takes it twice, 30.
  font_ = fontForLanguage(g.language);
  const float adjust = static_cast<float>(g.fontSizeAdjust);
  const float text = kTextSize - adjust;
  const float small = kSmallSize - adjust;
  // Labels grow to the right from their position by default; numbers that must line up on the
  // right pass an anchor of x 1.
  auto label = [&](const std::string& s, Vec2 at, float size, Vec2 anchor = Vec2(0, 0.5f)) {
    return addLabel(s, font_, size, at, anchor, this);
  };
  addImage("Image/Background/route_step2_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Route Management"), font_, 34 - 2 * adjust, kTitleAt, Vec2(0.5f, 0.5f), this);
  classPicture = addImage("Image/Route/icon_passenger.png", kClassPictureAt, this);
  codeShareIcon = addImage("Image/Alliance/codeshare_icon.png", kCodeShareAt, this);

  city0Label = label("", Vec2(kPlaceX, kCityY[0]), kCitySize - adjust);
  airport0Label = label("", Vec2(kPlaceX, kCityY[0] - kAirportDrop), small);
  city1Label = label("", Vec2(kPlaceX, kCityY[1]), kCitySize - adjust);
  airport1Label = label("", Vec2(kPlaceX, kCityY[1] - kAirportDrop), small);
  city0Label->setColor(kRouteYellow);
  city1Label->setColor(kRouteYellow);
  distanceLabel = label("", kDistanceAt, text);
  flightTimeLabel = label("", kFlightTimeAt, text);
  // One label per aircraft slot, running down from y 296 in steps of 24. They start empty, and
  // updateView only changes their text.
  for (std::size_t i = 0; i < planeLabels.size(); ++i) {
    planeLabels[i] =
        label("", Vec2(kPlanesX, kPlanesTop - kPlaneStep * static_cast<float>(i)), small);
  }
  label(tr("Schedules in a week"), kScheduleCaptionAt, text);
  scheduleLabel = label("", kScheduleAt, text + 4, Vec2(1, 0.5f));
  scheduleLabel->setColor(kRouteYellow);
  scheduleMark = label("", kScheduleMarkAt, small);
  scheduleMark->setVisible(false);
  label(tr("Competitors :"), kCompetitorCaptionAt, text);
  competitorLabel = label("", kCompetitorAt, text);

  banner = addLabel("", font_, 30 - adjust, kBannerAt, Vec2(0.5f, 0.5f), this);
  banner->setColor(kRouteRise);
  const std::array<std::string, kFigureCount> captions{
      tr("Profit :"), tr("Passenger :"), tr("Occupancy :"), trc("route detail", "Satisfaction :")};
  for (std::size_t k = 0; k < kFigureCount; ++k) {
    figureCaptions[k] = label(captions[k], Vec2(kFigureCaptionX, kFigureY[k]), text);
    figures[k] = label("", Vec2(kFigureX, kFigureY[k]), text, Vec2(1, 0.5f));
    figures[k]->setColor(kRouteYellow);
    // There are fewer marks than figures, so the size test keeps the later rows from writing past
    // the end of figureMarks.
    if (k < figureMarks.size()) figureMarks[k] = label("", Vec2(kFigureMarkX, kFigureY[k]), small);
  }
  fareCaption = label("", kFareCaptionAt, text);
  for (std::size_t c = 0; c < 3; ++c) {
    const float y = kFareY[c];
    farePictures[c] = addImageScale(kSeatPictures[c], Vec2(kFarePictureX, y), 0.5f, 0.5f, this);
    fareLabels[c] = label("", Vec2(kFareX, y), text);
    ratioLabels[c] = label("", Vec2(kRatioX, y), small);
    fareMarks[c] = label("", Vec2(kFareMarkX, y), small);
    fareMarks[c]->setVisible(false);
    classOccupancyCaptions[c] =
        label(trc("route detail", kClassCaptions[c]), Vec2(kClassCaptionX, y), small);
    classOccupancyLabels[c] = label("", Vec2(kClassValueX, y), small, Vec2(1, 0.5f));
  }
  serviceCaption = label(tr("Cabin Service"), kServiceCaptionAt, text);
  // The icons and meals take their pictures when a passenger route shows them.
  for (int i = 0; i < kServices; ++i) {
    serviceIcons[static_cast<std::size_t>(i)] = addImageScale(
        "Image/Empty/1by1tp.png", Vec2(kServiceX + kServiceStep * static_cast<float>(i), kServiceY),
        kServiceScale, kServiceScale, this);
  }
  mealCaption = label(tr("Cabin meal"), kMealCaptionAt, text);
  for (int i = 0; i < kMeals; ++i) {
    mealPictures[static_cast<std::size_t>(i)] = addImageScale(
        "Image/Empty/1by1tp.png", Vec2(kMealX + kMealStep * static_cast<float>(i), kMealY),
        kMealScale, kMealScale, this);
  }

  menu_ = addMenu(this, kMenuPriority, 2);
  leftArrow = addMenuItemImage(
      "Image/Button/arrow_l_btn.png", "Image/Button/arrow_l_btn_dn.png", "",
      [this](Node*) { Left(); }, kLeftAt, menu_);
  rightArrow = addMenuItemImage(
      "Image/Button/arrow_r_btn.png", "Image/Button/arrow_r_btn_dn.png", "",
      [this](Node*) { Right(); }, kRightAt, menu_);
  for (std::size_t end = 0; end < 2; ++end) {
    // The button's tag, not the handler, says which airport to open. updateView rewrites the tag
    // for each route, so one handler serves whatever route is shown at the time of the press.
    airportButtons[end] = addMenuItemImage(
        "Image/Button/viewairport_btn.png", "Image/Button/viewairport_btn_dn.png",
        "Image/Button/viewairport_btn.png",
        [this](Node* sender) {
          // The detail comes back on this route when the airport screen is left.
          global->routeDetailReturnId = shownRouteId_;
          if (Hub* hub = runningHub()) hub->GoAirportFromRoute(sender->tag());
        },
        Vec2(kAirportButtonX, kCityY[end] - kAirportDrop / 2), menu_);
  }
  swapButton = addMenuItemImage(
      "Image/Route/swap_btn.png", "Image/Route/swap_btn_dn.png", "Image/Route/swap_btn.png",
      [this](Node*) { Swap(); }, kSwapAt, menu_);
  trendButton = addMenuItemImage(
      "Image/Button/graph_btn.png", "Image/Button/graph_btn_dn.png", "",
      [this](Node*) { RouteTrendAction(); }, kTrendAt, menu_);
  // The action is captured by value because the handler runs long after this method and its
  // parameters are gone.
  auto editButton = [this](void (RouteDetail::*action)(), Vec2 at) {
    MenuItemSprite* edit = addMenuItemImageScale(
        "Image/Button/edit_btn.png", "Image/Button/edit_btn.png", "",
        [this, action](Node*) { (this->*action)(); }, at, kEditScale, kEditScale, menu_);
    // Both states use the same image file, so the tint is what shows that the button is pressed.
    if (Node* pressed = edit->selectedImage()) pressed->setColor(kPressedTint);
    return edit;
  };
  planeEditButton = editButton(&RouteDetail::SelectPlaneAction, kPlaneEditAt);
  fareEditButton = editButton(&RouteDetail::OpenRouteAction, kFareEditAt);
  serviceEditButton = editButton(&RouteDetail::SelectServiceAction, kServiceEditAt);
  competitorButton = addMenuItemImage(
      "Image/Button/competitor_btn.png", "Image/Button/competitor_btn.png",
      "Image/Button/competitor_btn.png", [this](Node*) { ViewCompetitorAction(); },
      kCompetitorButtonAt, menu_);
  // The label given here is only the first one; updateView changes it to the code-share wording
  // for a host route and fits it again.
  closeButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [this](Node*) { CloseRoute(); }, kCloseAt, menu_, 1, 1, tr("Close Route"), font_,
      26 - adjust);
  addMenuItemImage(
      "Image/Button/help0_btn.png", "Image/Button/help0_btn_dn.png", "",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->HelpAction();
      },
      kHelpAt, menu_);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseRouteDetail();
      },
      kBackAt, menu_);
}

// --- which route ----------------------------------------------------------------------------

RouteRecord& RouteDetail::route() const {
  // The clamp keeps a stray currentRoute inside the table: -1 gives row 0, and anything past the
  // end gives the last row. The result refers to the row in Global itself, not to a copy.
  Global& g = *global;
  const int index = std::clamp<int>(g.currentRoute, 0, static_cast<int>(kMaxRoutes) - 1);
  return g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(index)];
}

// Three sources are tried in order: the route being returned to, the row the opener left in
// currentRoute, and the place in the route list. Each way out sets shownRouteId_ from the row
// chosen.
void RouteDetail::findRoute() {
  Global& g = *global;
  const std::span<const RouteRecord> routes(g.routes[static_cast<std::size_t>(g.viewedCompany)]);
  const int count = g.routeCount[static_cast<std::size_t>(g.viewedCompany)];
  // An id of 0 means that no return is pending.
  if (g.routeDetailReturnId != 0) {
    // Back from one of the route's airports: the same route, wherever it stands now.
    const auto row = rowWithId(routes, count, &RouteRecord::id, g.routeDetailReturnId);
    // Cleared before the result is tested, so the id is used once even when the route no longer
    // exists. In that case the code below chooses as on a normal opening.
    g.routeDetailReturnId = 0;
    if (row) {
      g.currentRoute = *row;
      shownRouteId_ = route().id;
      return;
    }
  }
  if (!openedOnOneRoute()) routeOfListPosition();
  shownRouteId_ = route().id;
}

// Turns a place in the list into a table row: with listed rows 4, 0, 2, position 1 gives row 0. A
// position outside the list, or a negative entry in it, leaves currentRoute as it was.
void RouteDetail::routeOfListPosition() {
  Global& g = *global;
  const std::vector<int> rows = routeListRows(g);
  if (g.listPosition >= 0 && g.listPosition < static_cast<int>(rows.size()) &&
      rows[static_cast<std::size_t>(g.listPosition)] >= 0) {
    g.currentRoute = rows[static_cast<std::size_t>(g.listPosition)];
  }
}

// Moves through the list and wraps at both ends. With five routes, position 4 plus 1 becomes 5 and
// then 0, while 0 minus 1 becomes -1 and then 4.
void RouteDetail::step(int by) {
  Global& g = *global;
  PlaySound_plus_minus();
  // With an empty list the wrap below would turn a step back into position -1.
  if (g.listCount <= 0) return;
  g.listPosition += by;
  if (g.listPosition >= g.listCount) g.listPosition = 0;
  if (g.listPosition < 0) g.listPosition = g.listCount - 1;
  routeOfListPosition();
  // Must follow the new choice and precede updateView. With the old id still in place, updateView
  // would look that up and put the previous route back.
  shownRouteId_ = route().id;
  updateView();
}

void RouteDetail::Left() {
  step(-1);
}

void RouteDetail::Right() {
  step(1);
}

// Finds the shown route again by id once the route table has changed, since its old row may now
// hold another route. It then corrects the list position and redraws.
void RouteDetail::findRecordsAgain() {
  Global& g = *global;
  const std::span<const RouteRecord> routes(g.routes[static_cast<std::size_t>(g.viewedCompany)]);
  const auto row = rowWithId(routes, g.routeCount[static_cast<std::size_t>(g.viewedCompany)],
                             &RouteRecord::id, shownRouteId_);
  // The route is no longer in the table, so there is nothing left to show and the screen is
  // closed.
  if (!row) {
    if (Hub* hub = runningHub()) hub->CloseRouteDetail();
    return;
  }
  g.currentRoute = *row;
  if (!openedOnOneRoute()) {
    // The list's rows over the new table, in the order the list showed them.
    const ListSortState sort = g.savedListSorts[LIST_ROUTES];
    const std::vector<int> listed = orderRouteList(g, sort.key, sort.descending);
    g.listCount = static_cast<std::int32_t>(listed.size());
    // listOrder is indexed by table row and gives that row's place in the list. It is read only
    // for a row that is listed; otherwise listPosition stays as it was.
    if (std::find(listed.begin(), listed.end(), *row) != listed.end()) {
      g.listPosition = g.listOrder[static_cast<std::size_t>(*row)];
    }
  }
  updateView();
}

// --- the view --------------------------------------------------------------------------------

void RouteDetail::updateView() {
  // Refills every widget for the route of shownRouteId_. The same widgets serve passenger and
  // cargo routes, new and old ones, so each state sets visibility both ways and leaves nothing
  // over from the route shown before.
  Global& g = *global;
  const std::span<const RouteRecord> routes(g.routes[static_cast<std::size_t>(g.viewedCompany)]);
  if (const auto row = rowWithId(routes, g.routeCount[static_cast<std::size_t>(g.viewedCompany)],
                                 &RouteRecord::id, shownRouteId_)) {
    g.currentRoute = *row;
  }
  // Taken only after currentRoute has been corrected above, or the reference could be to another
  // route's row.
  RouteRecord& r = route();
  // Last turn's record is found by the same row and the same clamp as in route(), so the two
  // describe one route.
  const PrevTurnRoute& before =
      g.prevTurnRoutes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(
          std::clamp<int>(g.currentRoute, 0, static_cast<int>(kMaxRoutes) - 1))];
  // Kept ahead of showFigures and showFares, which both read routeClassOffered to decide which
  // classes appear.
  checkClassSeat(g, r);

  showFigures(r, before);
  setSpritePicture(classPicture, r.classify == 1 ? "Image/Route/icon_cargo2.png"
                                                 : "Image/Route/icon_passenger.png");
  showFares(r, before);

  city0Label->setString(cityNameOf(g, r.city0));
  city1Label->setString(cityNameOf(g, r.city1));
  airport0Label->setString(airportNameOf(g, r.city0, r.airport0));
  airport1Label->setString(airportNameOf(g, r.city1, r.airport1));
  // City and airport are packed into one number for the button's handler. If kPlacesPerCity were
  // 10, city 12 with airport 3 would give 123; the airport index must stay below kPlacesPerCity
  // for the pair to be told apart.
  airportButtons[0]->setTag(r.city0 * static_cast<int>(kPlacesPerCity) + r.airport0);
  airportButtons[1]->setTag(r.city1 * static_cast<int>(kPlacesPerCity) + r.airport1);
  distanceLabel->setString(fmt::sprintf("%dkm", getDistance(g, r.city0, r.city1)));

  // An id of 0 or less is an empty slot. It becomes -1, and the later tests for 0 or more skip it.
  const int firstPlane = r.planeIds[0] > 0 ? getPlaneArrayIndex(g, r.planeIds[0]) : -1;
  // A share awaiting approval, a guest's side of a share and any route of company 1 count as not
  // editable, which also hides the flight time.
  const bool editable = r.status != ROUTE_STATUS_CODESHARE_PENDING &&
                        r.status != ROUTE_STATUS_CODESHARE_GUEST && g.viewedCompany != 1;
  // Without a first aircraft there is no speed to tell a flight time by.
  flightTimeLabel->setVisible(editable && firstPlane >= 0);
  const bool own = g.viewedCompany == 0;
  // Set again for each route, because paging can go from an editable route to one that is not.
  // Ownership is tested here too, so this does not undo what init switched off.
  for (MenuItemSprite* edit : {planeEditButton, fareEditButton, serviceEditButton}) {
    edit->setEnabled(editable && own);
  }
  if (firstPlane >= 0) {
    // The time comes in minutes: 605 gives 605 / 60 = 10 and 605 % 60 = 5, shown as "EST 10:05".
    const int minutes = getFlightTime(
        g, r.city0, r.city1,
        g.planes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(firstPlane)]
            .speed);
    flightTimeLabel->setString(fmt::sprintf("EST %d:%02d", minutes / 60, minutes % 60));
  }
  for (std::size_t i = 0; i < planeLabels.size(); ++i) {
    const int plane = r.planeIds[i] >= 1 ? getPlaneArrayIndex(g, r.planeIds[i]) : -1;
    planeLabels[i]->setString(
        plane < 0 ? ""
                  : modelNameOf(g, g.planes[static_cast<std::size_t>(g.viewedCompany)]
                                           [static_cast<std::size_t>(plane)]
                                               .model));
  }
  const bool isNew = r.openedTurn == g.currentTurn;
  scheduleLabel->setString(fmt::sprintf("%d", r.schedule));
  showChange(scheduleMark, r.schedule, before.schedule, false);
  // Replaces the mark's text with the plain difference in flights: from 7 to 10 gives "▲3", from
  // 10 to 7 gives "▼3".
  if (scheduleMark->isVisible())
    scheduleMark->setString(fmt::sprintf(r.schedule > before.schedule ? "▲%d" : "▼%d",
                                         std::abs(r.schedule - before.schedule)));
  // A route opened this turn has no earlier schedule to compare with. This stands after showChange
  // so that the mark stays hidden whatever showChange decided.
  if (isNew) scheduleMark->setVisible(false);

  codeShareIcon->setVisible(isCodeShared(r.status));
  showCompetitors(r);
  changeStrokeButtonLabel(closeButton, r.status == ROUTE_STATUS_CODESHARE_HOST
                                           ? tr("Cancel Code-Share")
                                           : tr("Close Route"));
  // The two labels differ in length, so the text is fitted again after each change.
  fitButtonLabel(closeButton, 12);

  const bool passenger = r.classify == 0;
  serviceCaption->setVisible(passenger);
  mealCaption->setVisible(passenger);
  serviceEditButton->setVisible(passenger);
  for (Sprite* icon : serviceIcons) icon->setVisible(passenger);
  for (Sprite* meal : mealPictures) meal->setVisible(passenger);
  // These two follow the visibility loops on purpose: mealCheck hides some of the meal pictures
  // that the loop above has just shown.
  if (passenger) {
    serviceCheck(r);
    mealCheck(r);
  }
}

// Shows either the banner or the figures, never both. A route opened this turn or still awaiting
// approval gets the banner, and when both are true the approval text wins.
void RouteDetail::showFigures(const RouteRecord& r, const PrevTurnRoute&) {
  const Global& g = *global;
  const bool hidden = r.openedTurn == g.currentTurn || r.status == ROUTE_STATUS_CODESHARE_PENDING;
  banner->setVisible(hidden);
  banner->setString(r.status == ROUTE_STATUS_CODESHARE_PENDING ? tr("Waiting Approval")
                                                               : tr("Newly Opened Route"));
  for (Label* l : figureCaptions) l->setVisible(!hidden);
  for (Label* l : figures) l->setVisible(!hidden);
  trendButton->setVisible(!hidden);
  const bool passenger = r.classify == 0;
  // Runs before the early return, so paging from a route with figures to one without also clears
  // the class occupancies.
  for (std::size_t c = 0; c < 3; ++c) {
    const bool shown = !hidden && passenger && g.routeClassOffered[c] == 1;
    classOccupancyCaptions[c]->setVisible(shown);
    classOccupancyLabels[c]->setVisible(shown);
    classOccupancyLabels[c]->setString(fmt::sprintf("%d%%", r.classOccupancy[c]));
  }
  if (hidden) {
    // The loops above do not touch the change marks, so they are hidden here before leaving.
    for (Label* mark : figureMarks) mark->setVisible(false);
    return;
  }
  figures[kProfit]->setString(SignCurrencyDollor(r.recentProfits[0]) + "K");
  // The same label serves both kinds of route, so the caption is set each time along with the
  // unit: a plain count for passengers, tons for cargo.
  figureCaptions[kTraffic]->setString(passenger ? tr("Passenger :")
                                                : trc("route detail", "Cargo :"));
  figures[kTraffic]->setString(passenger
                                   ? Currency(r.recentPassengers[0])
                                   : fmt::sprintf(tr("%s ton"), Currency(r.recentPassengers[0])));
  figures[kOccupancy]->setString(fmt::sprintf("%d%%", r.recentOccupancy[0]));
  figures[kSatisfaction]->setString(fmt::sprintf("%d%%", r.satisfaction));
  // The limit itself counts as low: only a value above kLowSatisfaction is shown in white.
  figures[kSatisfaction]->setColor(r.satisfaction > kLowSatisfaction ? kRouteWhite : kRouteFall);
  // Entry 0 is the value displayed above and entry 1 the one it is compared with, both from the
  // route's own record.
  showChange(figureMarks[kProfit], r.recentProfits[0], r.recentProfits[1], true);
  showChange(figureMarks[kTraffic], r.recentPassengers[0], r.recentPassengers[1], true);
  showChange(figureMarks[kOccupancy], r.recentOccupancy[0], r.recentOccupancy[1], true);
}

// Fills the three fare rows. A cargo route has a single fare, kept in fares[0], and uses the first
// row alone; a passenger route shows a row for each class offered.
void RouteDetail::showFares(const RouteRecord& r, const PrevTurnRoute& before) {
  const Global& g = *global;
  const bool cargo = r.classify == 1;
  const bool isNew = r.openedTurn == g.currentTurn;
  const float basic = static_cast<float>(getBasicFare(g, r.city0, r.city1, r.classify));
  fareCaption->setString(cargo ? tr("Freight Fare") : tr("Class Fare"));
  setSpritePicture(farePictures[0], cargo ? "Image/Route/cargofare_icon.png" : kSeatPictures[0]);
  // Business is measured against 2.5 times the basic fare and first against 5 times. A basic fare
  // of 400 gives 400, 1000 and 2000, so a business fare of 1200 is compared with 1000.
  const std::array<float, 3> bases{basic, 2.5f * basic, 5 * basic};
  for (std::size_t c = 0; c < 3; ++c) {
    const bool shown = cargo ? c == 0 : g.routeClassOffered[c] == 1;
    farePictures[c]->setVisible(shown);
    fareLabels[c]->setVisible(shown);
    ratioLabels[c]->setVisible(shown);
    fareLabels[c]->setString(cargo ? fmt::sprintf(tr("$%s /ton"), Currency(r.fares[0]))
                                   : fmt::sprintf("$%s", Currency(r.fares[c])));
    ratioLabels[c]->setString("(" + fareRatio(r.fares[c], bases[c]) + ")");
    // The change against the turn before: the drop in red, the rise in green.
    const std::int32_t drop = before.fares[c] - r.fares[c];
    fareMarks[c]->setVisible(shown && !isNew && drop != 0);
    if (drop > 0) {
      fareMarks[c]->setString(fmt::sprintf("▼%d", drop));
      fareMarks[c]->setColor(kRouteFall);
    } else if (drop < 0) {
      fareMarks[c]->setString(fmt::sprintf("▲%d", -drop));
      fareMarks[c]->setColor(kRouteRise);
    }
  }
}

// Each bit of cabinService stands for the icon of the same number. A value of 5, binary 101,
// lights icons 0 and 2 and gives the others their "_off" picture.
void RouteDetail::serviceCheck(const RouteRecord& r) {
  for (int i = kServices - 1; i >= 0; --i) {
    const bool on = ((r.cabinService >> i) & 1) != 0;
    setSpritePicture(serviceIcons[static_cast<std::size_t>(i)],
                     on ? fmt::sprintf("Image/Route/cabin_icon_%d.png", i)
                        : fmt::sprintf("Image/Route/cabin_icon_%d_off.png", i));
  }
}

// The number of meal times depends on the distance between the two cities alone, not on the
// aircraft or its speed.
int RouteDetail::totalmealCount(const RouteRecord& r) const {
  return getMealTimes(static_cast<float>(getDistance(*global, r.city0, r.city1)));
}

// Sets all the meal pictures, then shows only those the distance calls for. With one meal time
// pictures 0 and 1 appear, with two 0 to 3. It can show pictures as well as hide them, so
// updateView calls it for passenger routes only.
void RouteDetail::mealCheck(const RouteRecord& r) {
  const int times = totalmealCount(r);
  const MealCodes codes = unpackMeals(r.meal);
  for (int i = 0; i < kMeals; ++i) {
    const std::int32_t code = codes[static_cast<std::size_t>(i)];
    Sprite* picture = mealPictures[static_cast<std::size_t>(i)];
    setSpritePicture(picture, mealPicture(code));
    // Two pictures to a meal time.
    picture->setVisible(i / 2 < times);
  }
}

// Counts the other airlines on the city pair, leaving out a code-share partner: three others on a
// shared route count as two.
void RouteDetail::showCompetitors(const RouteRecord& r) {
  const Global& g = *global;
  std::int32_t n = pairOthers(g, r);
  if (isCodeShared(r.status)) n -= 1;  // the partner is no rival
  // Even without rivals the button stays for a status other than ROUTE_STATUS_NORMAL and
  // ROUTE_STATUS_3, so a shared or pending route can still open the competitor view.
  competitorButton->setVisible(n > 0 ||
                               (r.status != ROUTE_STATUS_NORMAL && r.status != ROUTE_STATUS_3));
  if (n <= 0) {
    competitorLabel->setString(tr("None"));
    return;
  }
  // The sums are kept per airline, ordered city pair and kind of route, 0 for passengers and 1 for
  // cargo. The clamps keep each of these last three indices inside its array.
  const std::int32_t schedules =
      g.cityPairOthers[static_cast<std::size_t>(g.viewedCompany)]
                      [static_cast<std::size_t>(std::clamp<int>(r.city0, 0, kCityCount - 1))]
                      [static_cast<std::size_t>(std::clamp<int>(r.city1, 0, kCityCount - 1))]
                          .scheduleSums[static_cast<std::size_t>(std::clamp(r.classify, 0, 1))];
  // One rival with seven flights reads "1 Company, 7 schedules"; any higher count takes the
  // plural.
  competitorLabel->setString(fmt::sprintf(
      "%d %s, %d%s", n, n == 1 ? tr("Company") : tr("Companies"), schedules, tr(" schedules")));
}

}  // namespace vantorra
