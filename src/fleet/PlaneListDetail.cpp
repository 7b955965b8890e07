/*
 * Shows a company's aircraft one to a row, sorted by the header buttons, and leads from a tapped
 * row to that aircraft's detail. getOrder works out the order from Global and leaves it in rows_
 * and rowCount; the recycled list then has fillRow paint the rows it shows. A new sort therefore
 * runs getOrder first and repaints after, and a new row count reaches the list before its scroll
 * is restored. Sort, scroll and tapped position are kept in Global, so they outlast the screen.
 */
#include "fleet/PlaneListDetail.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/ListOrder.h"
#include "core/rules/Money.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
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
#include "fleet/FleetListRow.h"
#include "fleet/FleetRows.h"
#include "fleet/SetRenovation.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kBackgroundAt{568, 288};
constexpr Vec2 kTitleAt{156, 540};
constexpr Vec2 kPayloadAt{548, 484};
constexpr Vec2 kListAt{140, 24};
constexpr Size kListSize{852, 442};
constexpr float kHeaderY = 484;
constexpr Vec2 kRenovationAt{872, 538};
// At the left edge: the list reaches further left than the fleet by model, under the usual place.
constexpr Vec2 kBackAt{64, 40};
constexpr float kRowTextSize = 22;
constexpr float kDistanceSize = 14;
constexpr float kDistanceX = 160;
// With rows 48 high the distance stands at 48 - 12 = 36 and the route moves down to 16; without a
// distance the route stands in the middle, at 24.
constexpr float kDistanceBelowTop = 12;
constexpr float kRouteUnderDistanceY = 16;

constexpr Color3B kYellow{255, 230, 0};
constexpr Color3B kCyan{0, 255, 255};
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kLight{200, 214, 226};

// Indexes both kColumns and the texts in fillRow, so a new column needs its place in the enum and
// in the table alike. The widths add up to 830, which has to stay within the list's 852.
enum Column : int { kModel, kRoute, kPayload, kRange, kLife, kValue, kSatisfaction, kColumnCount };
constexpr std::array<FleetColumn, kColumnCount> kColumns{{
    {110, TextAlignment::kLeft, kYellow},
    {260, TextAlignment::kLeft, colors::kWhite},
    {100, TextAlignment::kCenter, colors::kWhite},
    {80, TextAlignment::kRight, colors::kWhite},
    {90, TextAlignment::kRight, colors::kWhite},
    {120, TextAlignment::kRight, colors::kWhite},
    {70, TextAlignment::kRight, colors::kWhite},
}};
// fillRow finds the distance label again by this tag, as it is an extra child beside the column
// labels.
constexpr int kDistanceTag = 50;

// The sort buttons: caption, picture width and where each stands over its column.
struct SortButton {
  const char* caption;
  float width;
  float x;
};
// The place in this table fixes the rest: entry i uses picture number i and sorts by key i + 1.
// Payload has no entry, so its heading is a plain label. Captions are only marked for translation
// here and translated when the buttons are built.
constexpr std::array<SortButton, PlaneListDetail::kSortButtons> kSortButtonsAt{{
    {trcNoop("sort", "Model"), 90, 195},
    {trcNoop("sort", "Route"), 238, 380},
    {trcNoop("sort", "Range"), 100, 645},
    {trcNoop("sort", "Life"), 90, 740},
    {trcNoop("sort", "Value"), 110, 845},
    {trcNoop("sort", "Satisf."), 90, 947},
}};
constexpr float kSortButtonHeight = 50;

std::string sortPicture(int index, bool active) {
  return fmt::sprintf(
      active ? "Image/Button/inventoryindex%d_dn.png" : "Image/Button/inventoryindex%d.png", index);
}

}  // namespace

bool PlaneListDetail::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  createLayout();
  Global& g = *global;
  ListSortState& saved = g.savedListSorts[LIST_PLANES];
  // Key 0 means that no sort was chosen yet; no button stands for it.
  if (saved.key == 0) saved.key = kSortByModel;
  // Only the list of all models takes over the saved sort. Otherwise the working sort stays as it
  // is, and getOrder then writes it to the saved one.
  if (g.planeListAll) g.listSorts[LIST_PLANES] = saved;
  getOrder(g.listSorts[LIST_PLANES].key);
  changeButtonColor(g.listSorts[LIST_PLANES].key);
  // The count comes from getOrder above, and the list needs it before a scroll position can be
  // restored. The renovation button comes last because it too depends on rowCount.
  list->setRowCount(rowCount);
  list->restore(g.listScrolls[LIST_PLANES]);
  updateRenovationButton();
  return true;
}

void PlaneListDetail::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/inventory_bg.png", kBackgroundAt, this);
  addGlowLabel(tr("Airplane Detail List"), font, 2 * (18 - adjust), kTitleAt, Vec2(0, 0.5f), this);
  Label* payload = addLabel(tr("Payload"), font, 24 - adjust, kPayloadAt, this);
  fitLabelWidth(payload, 92);

  // A view of 442 with rows of 48 touches at most 11 rows at once, nine whole and two in part, so
  // the pool of 14 covers it with some to spare.
  RecycledList::Layout layout{kListSize, kRowHeight, kPool, kListPriority, 1};
  auto rows = RecycledList::create(
      layout,
      [](int) {
        auto row = makeFleetListRow(kColumns, kRowHeight, kLabelFont, kRowTextSize);
        auto distance = Label::create("", kLabelFont, kDistanceSize);
        distance->setAnchorPoint(Vec2(0, 0.5f));
        distance->setPosition(Vec2(kDistanceX, kRowHeight - kDistanceBelowTop));
        distance->setColor(kLight);
        // The row owns the label after the move; it is reached later through its tag only.
        row->addChild(std::move(distance), 1, kDistanceTag);
        return row;
      },
      [this](Node& node, int row) { fillRow(node, row); });
  rows->setPosition(kListAt);
  rows->setOnTap([this](int row, Vec2) { tapRow(row); });
  // A plain pointer kept for later calls; it has to be taken before the move hands the list over
  // to this screen.
  list = rows.get();
  addChild(std::move(rows), 1);

  menu_ = addMenu(this, kListPriority, 2);
  for (int i = 0; i < kSortButtons; ++i) {
    const SortButton& spec = kSortButtonsAt[i];
    MenuItemSprite* button = addStrokeMenuItemImage(
        sortPicture(i, false), sortPicture(i, true), [this](Node* s) { SortItem(s); },
        Vec2(spec.x, kHeaderY), menu_, 1, 1, trc("sort", spec.caption), font, 24 - adjust);
    // SortItem reads this tag back as the sort key, which is why it starts at 1.
    button->setTag(i + 1);
    fitButtonLabel(button, 6);
    sortButtons[i] = button;
  }
  renovationButton = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [this](Node* s) { RenovationAll(s); }, kRenovationAt, menu_, 1, 1, "", font, 24 - adjust);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [this](Node*) {
        // The scroll is stored before the hub closes the screen, while the list can still be asked
        // for it.
        SaveScrollOffset();
        if (Hub* hub = runningHub()) hub->ClosePlaneListDetail();
      },
      kBackAt, menu_);
}

// --- the order and the rows ---------------------------------------------------------------

void PlaneListDetail::getOrder(std::int32_t key) {
  Global& g = *global;
  const std::vector<int> listed = orderPlaneList(g, key, g.listSorts[LIST_PLANES].descending);
  rowCount = static_cast<int>(listed.size());
  rows_ = entriesByRow(std::span<const std::int32_t>(g.listOrder.data(), kMaxPlanes), listed);
  // Each ordering also becomes the saved sort, which init takes up when the list of all models is
  // opened next.
  g.savedListSorts[LIST_PLANES] = g.listSorts[LIST_PLANES];
}

void PlaneListDetail::SortItem(Node* sender) {
  PlaySound_main_menu();
  const std::int32_t key = sender->tag();
  changeButtonColor(key);
  // choose has to run before getOrder, which reads the descending flag from the same record.
  global->listSorts[LIST_PLANES].choose(key);
  getOrder(key);
  updateScrollList();
}

void PlaneListDetail::changeButtonColor(std::int32_t key) {
  for (int i = 0; i < kSortButtons; ++i) {
    // Key 3 lights the button at index 2, Range; a key outside 1 to 6 lights none.
    const bool active = i == key - 1;
    MenuItemSprite* button = sortButtons[i];
    changeButtonImage(button, sortPicture(i, active),
                      Rect(0, 0, kSortButtonsAt[i].width, kSortButtonHeight));
    if (Node* caption = button->childByTag(TAG_BUTTON_LABEL)) {
      caption->setColor(active ? colors::kBlack : colors::kWhite);
    }
  }
}

// Row nodes are reused for other aircraft, so each text, the route's colour and its position are
// set on every call, also when blank. Anything set only in some cases would show through from the
// row painted before.
void PlaneListDetail::fillRow(Node& node, int row) {
  paintFleetRow(node, row, selectedRow, rowCount);
  const Global& g = *global;
  std::array<std::string, kColumnCount> texts{};
  std::string distance;
  Color3B routeColour = colors::kWhite;
  // A row beyond the table gives -1 and is painted with empty texts instead of reading past rows_.
  const int k = row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[row] : -1;
  if (k >= 0) {
    const PlaneRecord& p = g.planes[g.viewedCompany][k];
    const AircraftModel& model = g.aircraftModels[p.model];
    texts[kModel] = fmt::sprintf("  %s", g.aircraftModelNames[p.model]);
    switch (planeUse(p)) {
      case PlaneUse::kOnOrder:
        texts[kRoute] = tr("Ordered");
        break;
      case PlaneUse::kOnMarket:
        texts[kRoute] = tr("On Sale");
        routeColour = kCyan;
        break;
      case PlaneUse::kOnRoute:
        if (const RouteRecord* route = routeWithId(g, g.viewedCompany, p.routeId)) {
          texts[kRoute] =
              fmt::sprintf("%s - %s", g.cityNames[route->city0], g.cityNames[route->city1]);
          distance =
              fmt::sprintf(tr("%s km"), Currency(getDistance(g, route->city0, route->city1)));
          // This break leaves the switch only when the route was found.
          break;
        }
        // A route id that names no route is shown as no route.
        [[fallthrough]];
      case PlaneUse::kIdle:
        texts[kRoute] = tr("Unused Plane");
        routeColour = kRed;
        break;
    }
    // Without cabin classes the aircraft carries freight and seats[0] holds its tons; otherwise
    // the three seat counts are shown, such as 120/20/8.
    texts[kPayload] = model.classCount <= 0
                          ? fmt::sprintf(tr("%d ton"), p.seats[0])
                          : fmt::sprintf("%d/%d/%d", p.seats[0], p.seats[1], p.seats[2]);
    texts[kRange] = Currency(p.range);
    // An aircraft still on order shows neither life nor satisfaction.
    const bool onOrder = p.status > 0;
    texts[kLife] = onOrder ? "" : fmt::sprintf(tr("%dm"), p.lifespan);
    texts[kValue] = p.value == 0 ? trc("list", "Leased") : fmt::sprintf("$ %sK", Currency(p.value));
    // Satisfaction is held in tenths of a percent and the rest is dropped: 876 shows as 87%.
    texts[kSatisfaction] = onOrder ? "" : fmt::sprintf("%d%%", p.satisfaction / 10);
  }
  for (int column = 0; column < kColumnCount; ++column) {
    setFleetRowText(node, kColumns, column, texts[column]);
  }
  // The route's cities stand under its distance.
  Label* route = fleetRowLabel(node, kRoute);
  route->setColor(routeColour);
  route->setPosition(
      Vec2(route->position().x, distance.empty() ? kRowHeight / 2 : kRouteUnderDistanceY));
  static_cast<Label*>(node.childByTag(kDistanceTag))->setString(distance);
}

void PlaneListDetail::updateScrollList() {
  list->refill();
}

void PlaneListDetail::SaveScrollOffset() {
  global->listScrolls[LIST_PLANES] = list->scrollState();
}

// A tap marks the row in any company's list, but only the own fleet, company 0, opens a detail.
// The position and count are left in Global before the view changes.
void PlaneListDetail::tapRow(int row) {
  // Once an opening is under way, further taps during the delay are ignored, so the view is
  // changed once.
  if (opening_) return;
  selectedRow = row;
  updateScrollList();
  Global& g = *global;
  if (row < 0 || row >= rowCount || g.viewedCompany != 0) return;
  PlaySound_next_button();
  g.listPosition = row;
  g.listCount = rowCount;
  SaveScrollOffset();
  // From the last turn on, the row is marked and the sound played, but no detail opens.
  if (g.currentTurn >= g.endTurn) return;
  opening_ = true;
  runAction(Sequence::create(DelayTime::create(kOpenDelay),
                             CallFunc::create([this] { callChangeView(); })));
}

void PlaneListDetail::callChangeView() {
  global->viewId = VIEW_PLANE_DETAIL;
  if (Hub* hub = runningHub()) hub->changeView();
}

// With nothing listed the former index stays, so callers should make sure that there is an
// aircraft first.
void PlaneListDetail::getPlaneIndex() {
  const std::vector<int> listed = listedPlanes(*global);
  if (!listed.empty()) global->currentPlaneIndex = listed.front();
}

// The button shows only for the own, non-empty fleet and not on the last turn. A planeListModel of
// -1 stands for all models, where classifyMode has to be 0; for one model, the model must have
// cabin classes.
void PlaneListDetail::updateRenovationButton() {
  const Global& g = *global;
  bool shown = g.currentTurn != g.endTurn && rowCount > 0 && g.viewedCompany == 0;
  if (g.planeListModel == -1) {
    shown = shown && g.classifyMode == 0;
  } else {
    // The range is tested before the table is read, and the && keeps that order.
    shown = shown && g.planeListModel >= 0 && g.planeListModel < static_cast<int>(kModelCount) &&
            g.aircraftModels[g.planeListModel].classCount != 0;
  }
  renovationButton->setVisible(shown);
  changeStrokeButtonLabel(
      renovationButton, g.planeListModel == -1 ? tr("Renovation All") : tr("Renovation by model"));
  fitButtonLabel(renovationButton, 10);
}

void PlaneListDetail::findRecordsAgain() {
  // Taken before the row count changes, so that the place seen before the download can be restored
  // after it.
  const ListScrollState scroll = list->scrollState();
  getOrder(global->listSorts[LIST_PLANES].key);
  // The mark is a row number, and after new data that row may hold another aircraft.
  selectedRow = -1;
  list->setRowCount(rowCount);
  list->restore(scroll);
  updateRenovationButton();
}

}  // namespace vantorra
