/*
 * Shows the viewed company's routes as a scrolling table that can be filtered by class and
 * competition, sorted by column and opened row by row. Filters, sort and scroll place live in
 * Global, so they outlast the screen; init reads them back. A change of filter or records runs
 * through counting (getTotalItemNum), ordering (getOrder, which fills rows_) and refilling, in
 * that order. The refill calls updateScrollListUnit for a small pool of reused row slots. A tap
 * stores the row's position in Global and, after a short delay, switches to the route detail.
 */
#include "routes/RouteList.h"

#include <fmt/printf.h>

#include "airports/Pictures.h"
#include "airports/SortedAirportList.h"
#include "core/rules/ListOrder.h"
#include "core/rules/Money.h"
#include "core/rules/RouteListRules.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "routes/RouteFigures.h"
#include "routes/SetAllRoute.h"

namespace vantorra {
namespace {

// Where things stand, in design points; the picture stands under the status bar.
constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kTitleAt{40, 545};
constexpr Vec2 kCountAt{300, 545};
constexpr Vec2 kListAt{122, 30};
// From kListAt the list reaches x 1016 and y 466. The x values in kCells count from its left edge,
// those in kSortButtons from the screen's.
constexpr Size kListSize{894, 436};
// A tap counts only a little inside the view's sides: x 126..1010, y 30..466.
constexpr Rect kTapArea{126, 30, 884, 436};
constexpr float kHeaderY = 490;
constexpr Vec2 kTypeAt{706, 545};
constexpr Vec2 kClassifyAt{850, 545};
constexpr Vec2 kAllAt{1000, 545};
constexpr Vec2 kBackAt{60, 48};
constexpr float kRowTextSize = 24;
constexpr float kDistanceSize = 14;
constexpr float kMainLineY = 30;
constexpr float kSecondLineY = 10;
// Taken off a cell's width before its text is fitted: the cities cell, 220 wide, leaves 216 for
// the text.
constexpr float kCellMargin = 4;

constexpr Color3B kBlack{0, 0, 0};

// The cells of a row: x in the list, width, and whether the text stands at the right edge.
struct CellPlace {
  float x;
  float width;
  bool rightAligned;
};
// The order must match the label indices of RouteList, because makeRow and updateScrollListUnit
// use one number for both the place and the label. A right-aligned text ends at x + width: traffic
// ends at 590 + 76 = 666, just before its mark at 668.
constexpr std::array<CellPlace, RouteList::kLabelCount> kCells{{
    {8, 220, false},    // cities
    {232, 118, false},  // plane
    {356, 36, true},    // schedule
    {400, 130, false},  // fares
    {534, 50, true},    // satisfaction
    {668, 14, false},   // traffic mark, right of its figure
    {590, 76, true},    // traffic
    {734, 14, false},   // occupancy mark
    {688, 44, true},    // occupancy
    {872, 14, false},   // profit mark
    {752, 118, true},   // profit
    {40, 190, false},   // distance, second line
    {232, 300, false},  // status
}};

struct SortButton {
  int key;
  const char* caption;  // null: the traffic caption of the class
  const char* picture;
  float width;
  float x;  // the middle, on the screen
};
// createLayout fills sortButtons in this order, and changeButtonColor relies on it when it uses
// one index for both.
constexpr std::array<SortButton, 6> kSortButtons{{
    {kRouteByCity, trNoop("City"), "Image/Route/routeindex0.png", 188, 232},
    {kRouteByPlane, trNoop("Plane"), "Image/Route/routeindex2.png", 110, 413},
    {kRouteBySatisfaction, trNoop("Sat"), "Image/Route/routeindex3.png", 80, 680},
    {kRouteByTraffic, nullptr, "Image/Route/routeindex3.png", 80, 762},
    {kRouteByOccupancy, trNoop("Occu."), "Image/Route/routeindex3.png", 80, 844},
    {kRouteByProfit, trNoop("Profit"), "Image/Route/routeindex2.png", 110, 946},
}};
// The schedule has a plain caption instead of a button, as the list has no sort by schedule.
constexpr Vec2 kScheduleCaptionAt{500, kHeaderY};
constexpr Vec2 kFareAt{584, kHeaderY};

constexpr std::array<const char*, 3> kTypeCaptions{trNoop("All Route"), trNoop("Competition"),
                                                   trNoop("Monopoly")};

// Puts "_dn" before a four-character ending: "routeindex0.png" becomes "routeindex0_dn.png". A
// name shorter than four characters would make insert throw.
std::string pressedPicture(const std::string& picture) {
  std::string pressed = picture;
  pressed.insert(pressed.size() - 4, "_dn");
  return pressed;
}

std::string trafficCaption(int classify) {
  return classify == 1 ? trc("route list", "Cargo") : trc("route list", "Passenger");
}

}  // namespace

bool RouteList::init() {
  if (!VTLayer::init()) return false;
  setOpacity(0);
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  Global& g = *global;
  createLayout();

  // Changing all routes at once needs at least one route, company 0 in view and a game that is not
  // at its end turn.
  const bool canChangeAll =
      g.routeCount[g.viewedCompany] > 0 && g.viewedCompany == 0 && g.currentTurn != g.endTurn;
  allButton->setEnabled(canChangeAll);
  allButton->setVisible(!g.routeListFromAirport);

  // Restored before getTotalItemNum below, so that the count already follows the saved filter.
  g.routeListType = g.savedRouteListType;
  changeStrokeButtonLabel(
      typeButton, tr(kTypeCaptions[static_cast<std::size_t>(std::clamp(g.routeListType, 0, 2))]));
  fitButtonLabel(typeButton, 8);
  // The stored setting is clamped to 0 (plain fares) or 1 (ratios to the basic fare); without a
  // stored value plain fares are shown.
  fareMode = std::clamp(UserDefault::instance().getInt(kFareTypeKey, 0), 0, 1);

  // The count has to come first: updateClassifyButton writes itemCount into the heading.
  getTotalItemNum();
  updateClassifyButton();
  // getOrder takes the key as an argument but reads the direction from listSorts, so the saved
  // sort must be copied there first.
  g.listSorts[LIST_ROUTES] = g.savedListSorts[LIST_ROUTES];
  getOrder(g.listSorts[LIST_ROUTES].key);
  // The remembered place is neither used nor kept for one airport's routes.
  if (g.routeListFromAirport) {
    list->scrollToTop();
  } else {
    list->restore(g.listScrolls[LIST_ROUTES]);
  }
  updateScrollList();
  return true;
}

void RouteList::createLayout() {
  Global& g = *global;
  // Set before any label is made; makeRow uses font_ too.
  font_ = fontForLanguage(g.language);
  const float adjust = static_cast<float>(g.fontSizeAdjust);
  addImage("Image/Route/route_list_bg.png", kBackgroundAt, this);
  titleLabel =
      addGlowLabel(tr("Route List"), font_, 36 - 2 * adjust, kTitleAt, Vec2(0, 0.5f), this);
  countLabel = addLabel("", font_, 24 - adjust, kCountAt, Vec2(0, 0.5f), this);
  Label* schedule = addLabel(tr("Sch."), font_, 22 - adjust, kScheduleCaptionAt, this);
  fitLabelWidth(schedule, 60);

  RecycledList::Layout layout;
  layout.viewSize = kListSize;
  layout.rowHeight = kRowHeight;
  layout.pool = kRowSlots;
  layout.priority = kListPriority;
  layout.trailingRows = 1;
  // makeRow writes into slots_ by index, so the entries must exist before the list builds its
  // rows.
  slots_.resize(kRowSlots);
  auto rows = RecycledList::create(
      layout, [this](int slot) { return makeRow(slot); },
      [this](Node&, int row) { updateScrollListUnit(row % kRowSlots, row); });
  rows->setPosition(kListAt);
  rows->setOnTap([this](int row, Vec2 point) { tapRow(row, point); });
  // The plain pointer is taken before addChild receives the shared one; from then on the screen's
  // child list keeps the node alive.
  list = rows.get();
  list->scrollView()->setTag(TAG_SCROLL_LIST);
  addChild(std::move(rows), 1);

  menu_ = addMenu(this, kListPriority, 2);
  const float buttonSize = (g.language == kEnglish ? 22 : 19) - adjust;
  for (const SortButton& b : kSortButtons) {
    const std::string caption = b.caption ? tr(b.caption) : trafficCaption(g.classifyMode);
    MenuItemSprite* button = addMenuItemImageLabel(
        b.picture, pressedPicture(b.picture), "", [this](Node* sender) { SortItem(sender); },
        Vec2(b.x, kHeaderY), menu_, 1, 1, caption, font_, buttonSize);
    // The tag carries the sort key. SortItem reads it from the tapped button, and
    // changeButtonColor and updateClassifyButton recognise their button by it.
    button->setTag(b.key);
    fitButtonLabel(button, 6);
    sortButtons.push_back(button);
  }
  fareButton = addMenuItemImageLabel(
      "Image/Route/rate_btn.png", "Image/Route/rate_btn_dn.png", "", [this](Node*) { Fare(); },
      kFareAt, menu_, 1, 1, tr("Fare"), font_, buttonSize);
  fitButtonLabel(fareButton, 6);
  typeButton = addStrokeMenuItemImage(
      "Image/Route/index_route_btn.png", "Image/Route/index_route_btn.png",
      [this](Node*) { RouteListType(); }, kTypeAt, menu_, 1, 1, tr(kTypeCaptions[0]), font_,
      22 - adjust);
  classifyButton = addStrokeMenuItemImage(
      "Image/Route/index_passen_btn.png", "Image/Route/index_passen_btn.png",
      [this](Node*) { Passenger(); }, kClassifyAt, menu_, 1, 1, "", font_, 22 - adjust);
  allButton = addStrokeMenuItemImage(
      "Image/Route/editall_btn.png", "Image/Route/editall_btn_dn.png",
      "Image/Route/editall_btn.png", [this](Node*) { SetAllRouteAction(); }, kAllAt, menu_, 1, 1,
      "     " + tr("ALL"), font_, 22 - adjust);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [this](Node*) { BackAction(); }, kBackAt, menu_);
}

// Builds the nodes of one pooled row with empty texts; updateScrollListUnit fills them each time
// the slot takes another route. The slot keeps plain pointers to children that belong to the row
// node.
std::shared_ptr<Node> RouteList::makeRow(int slot) {
  auto row = Node::create();
  row->setContentSize(Size(kListSize.width, kRowHeight));
  RowSlot& s = slots_[static_cast<std::size_t>(slot)];
  s.band = addImageScale("Image/Empty/1by1.png", Vec2(kListSize.width / 2, kRowHeight / 2),
                         kListSize.width, kRowHeight, row.get());
  for (int cell = 0; cell < kLabelCount; ++cell) {
    const CellPlace& place = kCells[static_cast<std::size_t>(cell)];
    const bool second = cell == kDistance;
    const float y = second ? kSecondLineY : kMainLineY;
    const float size = second ? kDistanceSize : kRowTextSize;
    Label* label =
        place.rightAligned
            ? addLabel("", font_, size, Vec2(place.x + place.width, y), Vec2(1, 0.5f), row.get())
            : addLabel("", font_, size, Vec2(place.x, y), Vec2(0, 0.5f), row.get());
    label->setTag(cell);
    s.labels[static_cast<std::size_t>(cell)] = label;
  }
  s.codeShareIcon =
      addImage("Image/Alliance/codeshare_icon.png", Vec2(20, kSecondLineY), row.get());
  return row;
}

// --- counting and order ---------------------------------------------------------------------

void RouteList::getTotalItemNum() {
  // itemCount comes from here and rows_ from getOrder. After a change of filter or records both
  // must be renewed before the refill, or rows and count would disagree.
  itemCount = static_cast<int>(listedRoutes(*global).size());
  list->setRowCount(itemCount);
}

void RouteList::getOrder(int key) {
  Global& g = *global;
  ListSortState& sort = g.listSorts[LIST_ROUTES];
  orderRouteList(g, key, sort.descending);
  // Read only after orderRouteList has run, so that rows_ holds the new order.
  rows_ = routeListRows(g);
  changeButtonColor(key);
  // Saved on each ordering; init copies it back when the list is opened again.
  g.savedListSorts[LIST_ROUTES] = sort;
}

// Turns a list row into an index into the company's routes. Rows outside the list give -1, which
// updateScrollListUnit draws as an empty row.
int RouteList::routeAtRow(int row) const {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return -1;
  return rows_[static_cast<std::size_t>(row)];
}

void RouteList::changeButtonColor(int key) {
  for (std::size_t k = 0; k < sortButtons.size(); ++k) {
    MenuItemSprite* button = sortButtons[k];
    const bool active = button->tag() == key;
    const std::string picture = kSortButtons[k].picture;
    // The active column keeps the pressed picture as its normal one, with a black caption; the
    // other buttons go back to the plain picture and white.
    changeButtonImage(button, active ? pressedPicture(picture) : picture,
                      Rect(Vec2(), Size(kSortButtons[k].width, 50)));
    if (auto* caption = dynamic_cast<Label*>(button->childByTag(TAG_BUTTON_LABEL)))
      caption->setColor(active ? kBlack : kRouteWhite);
  }
}

// --- the rows -------------------------------------------------------------------------------

void RouteList::updateScrollList() {
  list->refill();
}

// Fills one slot with the route of a list row. The slot may have shown another route before, so
// each label's text, colour and visibility must be set again for every kind of route.
void RouteList::updateScrollListUnit(int slot, int row) {
  RowSlot& s = slots_[static_cast<std::size_t>(slot)];
  const int route = row < itemCount ? routeAtRow(row) : -1;
  if (route < 0) {
    for (Label* label : s.labels) label->setString("");
    s.band->setVisible(false);
    s.codeShareIcon->setVisible(false);
    return;
  }
  const Global& g = *global;
  const RouteRecord& r =
      g.routes[static_cast<std::size_t>(g.viewedCompany)][static_cast<std::size_t>(route)];
  setRowBand(s.band, row, row == selectedRow);
  // Without this reset, a red satisfaction or a hidden mark would carry over from the route shown
  // here before.
  for (Label* label : s.labels) {
    label->setColor(kRouteWhite);
    label->setVisible(true);
  }
  auto set = [&s](int cell, const std::string& text) {
    s.labels[static_cast<std::size_t>(cell)]->setString(text);
  };
  const bool isNew = r.openedTurn == g.currentTurn;
  const bool competing = isCompetitionRoute(pairOthers(g, r), r.status);

  set(kCities, fmt::sprintf("%s - %s", cityNameOf(g, r.city0), cityNameOf(g, r.city1)));
  // A route opened this turn is green even when it has competition; after that cyan marks
  // competition and yellow the rest.
  s.labels[kCities]->setColor(isNew ? kRouteRise : competing ? kRouteCyan : kRouteYellow);

  std::string plane;
  // The first slot decides whether the route has aircraft. A code-share guest route without one
  // stays blank instead of showing "No plane".
  if (r.planeIds[0] < 1) {
    plane = r.status == ROUTE_STATUS_CODESHARE_GUEST ? "" : tr("No plane");
  } else {
    const int index = getPlaneArrayIndex(g, r.planeIds[0]);
    // An id that is not among the aircraft gives an empty model name, not a read at index -1.
    plane = index < 0 ? "" : modelNameOf(g, g.planes[g.viewedCompany][index].model);
    if (r.planeIds[1] > 0) {
      // Counts the filled slots after the first: ids {12, 15, 0, 18, -1} show the model of
      // aircraft 12 followed by "+2".
      const auto more = std::count_if(r.planeIds.begin() + 1, r.planeIds.end(),
                                      [](std::int32_t id) { return id >= 1; });
      plane = fmt::sprintf("%s +%d", plane, static_cast<int>(more));
    }
  }
  set(kPlane, plane);
  set(kSchedule, fmt::sprintf("%d", r.schedule));

  const float basic = static_cast<float>(getBasicFare(g, r.city0, r.city1, g.classifyMode));
  // Cargo uses only the first fare. For passengers the second and third fares are measured against
  // 2.5 and 5 times the basic fare: with a basic fare of 100, fares of 120, 250 and 600 show as
  // 1.20/1.00/1.20.
  if (g.classifyMode == 1) {
    set(kFares,
        fareMode == 1 ? "    " + fareRatio(r.fares[0], basic) : fmt::sprintf("    %d", r.fares[0]));
  } else if (fareMode == 1) {
    set(kFares, fareRatio(r.fares[0], basic) + "/" + fareRatio(r.fares[1], 2.5f * basic) + "/" +
                    fareRatio(r.fares[2], 5 * basic));
  } else {
    set(kFares, fmt::sprintf("%d/%d/%d", r.fares[0], r.fares[1], r.fares[2]));
  }

  if (isNew) {
    set(kSatisfaction, tr("New"));
  } else {
    set(kSatisfaction, fmt::sprintf("%d%%", r.satisfaction));
    if (r.satisfaction <= kLowSatisfaction) s.labels[kSatisfaction]->setColor(kRouteFall);
  }
  // Entry 0 is the latest turn and entry 1 the turn before it.
  showChange(s.labels[kTrafficMark], r.recentPassengers[0], r.recentPassengers[1], false);
  showChange(s.labels[kOccupancyMark], r.recentOccupancy[0], r.recentOccupancy[1], false);
  showChange(s.labels[kProfitMark], r.recentProfits[0], r.recentProfits[1], false);
  set(kTraffic, Currency(r.recentPassengers[0]));
  set(kOccupancy, fmt::sprintf("%d%%", r.recentOccupancy[0]));
  set(kProfit, fmt::sprintf("%sK", SignCurrencyDollor(r.recentProfits[0])));
  // A route opened this turn has no turn to compare with. This must follow the showChange calls,
  // which set the visibility of the marks themselves.
  if (isNew) {
    for (int cell : {kTrafficMark, kOccupancyMark, kProfitMark})
      s.labels[static_cast<std::size_t>(cell)]->setVisible(false);
    for (int cell : {kTraffic, kOccupancy, kProfit}) set(cell, "");
  }
  set(kDistance, fmt::sprintf("%s km", Currency(getDistance(g, r.city0, r.city1))));
  s.codeShareIcon->setVisible(r.status == ROUTE_STATUS_CODESHARE_GUEST ||
                              r.status == ROUTE_STATUS_CODESHARE_HOST);
  set(kStatus, "");
  // Comes last so that it overrides the cells filled above. The cities and the distance stay; the
  // loop relies on the indices from kPlane to kProfit being consecutive.
  if (r.status == ROUTE_STATUS_CODESHARE_PENDING) {
    for (int cell = kPlane; cell <= kProfit; ++cell) set(cell, "");
    set(kStatus, tr("Waiting Approval"));
  }
  // Fitting waits until every text is final, since the width depends on the text.
  for (int cell = 0; cell < kLabelCount; ++cell) {
    fitLabelWidth(s.labels[static_cast<std::size_t>(cell)],
                  kCells[static_cast<std::size_t>(cell)].width - kCellMargin);
  }
}

void RouteList::tapRow(int row, Vec2 point) {
  // Further taps are ignored while the delayed change of view is pending, so it is started only
  // once.
  if (opening_) return;
  // The point arrives in the container's coordinates and is compared on the screen: a tap at x 124
  // is inside the list, which begins at 122, but outside the tap area, which begins at 126.
  if (!kTapArea.contains(list->scrollView()->container()->convertToWorldSpace(point))) return;
  selectedRow = row;
  updateScrollList();
  // A tap on an empty row has already moved the highlight off the old route, but opens nothing.
  if (row < 0 || row >= itemCount) return;
  PlaySound_next_button();
  Global& g = *global;
  // The detail screen finds its route through this position, and the count bounds the stepping
  // through the list.
  g.listPosition = row;
  g.listCount = itemCount;
  SaveScrollOffset();
  // At the end turn a row can be highlighted but not opened; the position and scroll place are
  // stored all the same.
  if (g.currentTurn >= g.endTurn) return;
  opening_ = true;
  runAction(Sequence::create(DelayTime::create(kOpenDelay),
                             CallFunc::create([this] { callChangeView(); })));
}

void RouteList::callChangeView() {
  // Set before changeView is called, since the view to switch to is passed through Global and not
  // as an argument.
  global->viewId = VIEW_ROUTE_DETAIL;
  if (Hub* hub = runningHub()) hub->changeView();
}

void RouteList::SaveScrollOffset() {
  if (global->routeListFromAirport) return;
  global->listScrolls[LIST_ROUTES] = list->scrollState();
}

// --- the buttons ----------------------------------------------------------------------------

void RouteList::SortItem(Node* sender) {
  PlaySound_main_menu();
  ListSortState& sort = global->listSorts[LIST_ROUTES];
  sort.choose(sender->tag());
  // The key goes in after choose has updated the sort, so that getOrder finds the matching
  // direction in listSorts.
  getOrder(sort.key);
  updateScrollList();
}

void RouteList::Fare() {
  PlaySound_main_menu();
  // Switches between 0 and 1 and stores the value at once, so the next opening of the list starts
  // in the same mode.
  fareMode = (fareMode + 1) % 2;
  UserDefault& settings = UserDefault::instance();
  settings.setInt(kFareTypeKey, fareMode);
  settings.flush();
  getTotalItemNum();
  getOrder(global->listSorts[LIST_ROUTES].key);
  updateScrollList();
}

void RouteList::Passenger() {
  PlaySound_main_menu();
  global->classifyMode = (global->classifyMode + 1) % 2;
  filterChanged();
}

void RouteList::RouteListType() {
  PlaySound_main_menu();
  Global& g = *global;
  // Steps through 0, 1, 2 and back to 0. Both copies are written because init starts from the
  // saved one.
  g.routeListType = (g.routeListType + 1) % 3;
  g.savedRouteListType = g.routeListType;
  changeStrokeButtonLabel(typeButton, tr(kTypeCaptions[static_cast<std::size_t>(g.routeListType)]));
  fitButtonLabel(typeButton, 8);
  filterChanged();
}

// Common end of both filter buttons. The new filter may list quite different routes, so the old
// scroll place means nothing and the list returns to the top.
void RouteList::filterChanged() {
  Global& g = *global;
  getTotalItemNum();
  updateClassifyButton();
  getOrder(g.listSorts[LIST_ROUTES].key);
  list->scrollToTop();
  // The remembered place is reset together with the visible one, so the two agree.
  g.listScrolls[LIST_ROUTES] = ListScrollState{0, Vec2(0, kListOpensAtTop)};
  updateScrollList();
}

void RouteList::updateClassifyButton() {
  const Global& g = *global;
  const bool cargo = g.classifyMode == 1;
  setButtonPicture(classifyButton,
                   cargo ? "Image/Route/index_cargo_btn.png" : "Image/Route/index_passen_btn.png");
  // The caption stands right of the button's icon.
  changeStrokeButtonLabel(classifyButton, "       " + trafficCaption(g.classifyMode));
  fitButtonLabel(classifyButton, 8);
  // The traffic column counts passengers or cargo depending on the class, so its sort button
  // changes caption too.
  for (MenuItemSprite* button : sortButtons) {
    if (button->tag() != kRouteByTraffic) continue;
    changeStrokeButtonLabel(button, trafficCaption(g.classifyMode));
    fitButtonLabel(button, 6);
  }
  // Both forms print itemCount, so getTotalItemNum must have run before this.
  if (g.routeListFromAirport) {
    countLabel->setString(
        fmt::sprintf(tr("%s, %d routes"), cityNameOf(g, g.routeListCity), itemCount));
  } else {
    countLabel->setString(fmt::sprintf(tr("%d routes"), itemCount));
  }
}

void RouteList::BackAction() {
  // Saved before the hub is asked to close the screen, while the list can still report its place.
  SaveScrollOffset();
  if (Hub* hub = runningHub()) hub->CloseRouteList();
}

// Same steps as filterChanged but without the jump to the top, so the player's place is kept when
// the records are renewed.
void RouteList::findRecordsAgain() {
  getTotalItemNum();
  updateClassifyButton();
  getOrder(global->listSorts[LIST_ROUTES].key);
  updateScrollList();
}

// --- the change to all routes ---------------------------------------------------------------

void RouteList::SetAllRouteAction() {
  PlaySound_main_menu();
  loadSetAllRouteVC();
  showSetAllRouteVC(1);
}

void RouteList::loadSetAllRouteVC() {
  loadChildScreen(setAllRoute_, 2, TAG_SCREEN_2);
}

void RouteList::showSetAllRouteVC(int show) {
  if (!setAllRoute_) return;
  if (show == 1) {
    setAllRoute_->fadeIn(kPopupSeconds);
  } else {
    // The closing starts from an opacity of 150, not from full.
    setAllRoute_->setOpacity(150);
    closeChildScreen(setAllRoute_, kPopupSeconds);
  }
}

void RouteList::CloseSetAllRoute() {
  PlaySound_back_button();
  if (setAllRoute_) setAllRoute_->BtnTimerOff();
  showSetAllRouteVC(0);
  // Refills the rows so that changed values show. Count and order are not renewed, so the routes
  // keep their places until the next sort or filter.
  updateScrollList();
}

}  // namespace vantorra
