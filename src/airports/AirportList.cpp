/*
 * Shows a sortable table of the airports where the player's company is present and opens the
 * airport behind a tapped row. init restores the saved sort, ranks the places and then draws them;
 * isListed, rankBy and fillRow decide which places appear, in what order and with what text. An
 * airport is one flat index, the city times the places per city plus the place within the city.
 * The sort, the icon tab and the view to open are kept in Global.
 */
#include "airports/AirportList.h"

#include <fmt/printf.h>

#include "airports/Pictures.h"
#include "core/rules/AirportRules.h"
#include "core/rules/ListOrder.h"
#include "core/state/Global.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kListAt{126, 28};
constexpr float kButtonsY = 487;
constexpr float kTapDelay = 0.1f;
constexpr Color3B kCityYellow{255, 255, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBusy{255, 0, 0};

using Align = SortedAirportList::Align;
// fillRow addresses the labels by ColumnId, so the entries stand in that enum's order.
const std::vector<SortedAirportList::Column> kColumns{
    {0, 160, Align::kLeft},   {160, 220, Align::kLeft}, {370, 60, Align::kRight},
    {450, 60, Align::kRight}, {530, 60, Align::kRight}, {592, 100, Align::kRight},
    {692, 100, Align::kRight}};

struct SortButton {
  int key;
  const char* caption;
  const char* picture;
  float width;
  float x;  // the middle, on the screen
};
// A null caption marks the button whose text needs a translation context; init supplies it.
constexpr SortButton kSortButtons[] = {
    {AirportList::kCity, trNoop("City"), "Image/Route/routeindex0.png", 188, 228},
    {AirportList::kOwned, trNoop("Owned"), "Image/Route/routeindex3.png", 80, 526},
    {AirportList::kUnused, nullptr, "Image/Route/routeindex3.png", 80, 606},
    {AirportList::kRequested, trNoop("Req."), "Image/Route/routeindex3.png", 80, 686},
    {AirportList::kCounter, trNoop("Counter"), "Image/Route/routeindex2.png", 110, 784},
    {AirportList::kOffice, trNoop("Office"), "Image/Route/routeindex2.png", 110, 896},
};

// The first index is the icon tab, the second the icon's position in the row. The `shown` table in
// fillRow has the same layout, so the two must change together.
constexpr const char* kFacilityIcons[2][3] = {
    {"Image/Airport/icon_list_0_on.png", "Image/Airport/icon_list_2_on.png",
     "Image/Airport/icon_list_3_on.png"},
    {"Image/Airport/icon_hotel_on.png", "Image/Airport/icon_limousine_on.png",
     "Image/Airport/icon_travel_on.png"}};

// Splits the flat index: the quotient is the city, the remainder the place within it.
const AirportPresence& presenceOf(const Global& g, int airport) {
  return g.myAirports[static_cast<std::size_t>(airport) / kPlacesPerCity]
                     [static_cast<std::size_t>(airport) % kPlacesPerCity];
}

std::string countOrDash(std::int32_t n) {
  return n == 0 ? "-" : fmt::sprintf("%d", n);
}

// Works out each key once, in the order of `listed`, so that keys[i] belongs to listed[i].
template <class Key, class Value>
void rankOn(std::span<std::int32_t> order, const std::vector<int>& listed, Value value,
            bool descending) {
  std::vector<Key> keys;
  keys.reserve(listed.size());
  for (int airport : listed) keys.push_back(value(airport));
  rankListOrder<Key>(order, listed, keys, KeyDirection::kSmallestFirst, TieOrder::kIndexOrder,
                     descending);
}

}  // namespace

bool AirportList::init() {
  if (!VTLayer::init()) return false;
  setOpacity(0);
  initList(tr("Airport List"), kListAt, kColumns, 3);
  addLabel(tr("Airport"), font, 24 - adjust, Vec2(kListAt.x + 160 + 110, kButtonsY), this);
  for (const SortButton& b : kSortButtons) {
    // The longer captions of some languages take a smaller size.
    const float size = global->language == kEnglish ? 22 : 19;
    // "Unused" is said of slots here, of aircraft elsewhere.
    const std::string caption = b.caption ? tr(b.caption) : trc("slots", "Unused");
    addSortButton(b.key, b.picture, caption, b.width, Vec2(b.x, kButtonsY), size - adjust);
  }
  // Must exist before updateClassifyButton runs below, which sets its picture.
  tabButton = addMenuItemImage(
      "Image/Airport/list_tab0.png", "Image/Airport/list_tab0.png", "",
      [this](Node*) { FuelTank(); }, Vec2(984, kButtonsY), menu);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [this](Node*) { BackAction(); }, Vec2(60, 48), menu);

  Global& g = *global;
  // The sort keys start at 1, so 0 means that no sort has been saved yet, and the city becomes the
  // default.
  if (g.savedListSorts[LIST_AIRPORTS].key == 0) g.savedListSorts[LIST_AIRPORTS].key = kCity;
  g.listSorts[LIST_AIRPORTS] = g.savedListSorts[LIST_AIRPORTS];
  // Ranking comes before the rows are drawn, and it needs the working sort copied just above.
  getOrder(g.listSorts[LIST_AIRPORTS].key);
  restoreScroll(true);
  updateClassifyButton();
  updateScrollList();
  return true;
}

bool AirportList::isListed(int airport) const {
  // One count above zero is enough: a place with nothing but a slot request is listed too.
  const AirportPresence& at = presenceOf(*global, airport);
  return at.slotsHeld > 0 || at.slotsRequested > 0 || at.counters > 0 || at.offices > 0;
}

void AirportList::rankBy(int key, std::span<std::int32_t> order, bool descending) const {
  const Global& g = *global;
  const std::vector<int>& places = listed();
  auto at = [&g](int airport) -> const AirportPresence& { return presenceOf(g, airport); };
  switch (key) {
    case kCity:
      // Airport 7 sorts under the name of city 7 / 3 = 2. Airports of one city have equal keys,
      // and the tie rule in rankOn settles their order.
      rankOn<std::string>(
          order, places,
          [&g](int airport) { return g.cityNames[static_cast<std::size_t>(airport) / 3]; },
          descending);
      break;
    case kOwned:
      rankOn<std::int32_t>(
          order, places, [&](int a) { return at(a).slotsHeld; }, descending);
      break;
    case kUnused:
      // The key is the number of free slots, as the row shows it: 12 held and 9 used count as 3.
      rankOn<std::int32_t>(
          order, places, [&](int a) { return at(a).slotsHeld - at(a).slotsUsed; }, descending);
      break;
    case kRequested:
      rankOn<std::int32_t>(
          order, places, [&](int a) { return at(a).slotsRequested; }, descending);
      break;
    case kCounter:
      // Ranks by the usage figure, not by the number of counters, though the row shows both.
      rankOn<float>(
          order, places, [&](int a) { return at(a).counterUsage; }, descending);
      break;
    case kOffice:
      rankOn<float>(
          order, places, [&](int a) { return at(a).officeUsage; }, descending);
      break;
    // An unknown key leaves `order` as it came in.
    default:
      break;
  }
}

void AirportList::fillRow(RowSlot& s, int airport) {
  const Global& g = *global;
  const AirportPresence& at = presenceOf(g, airport);
  s.labels[kCityColumn]->setString(
      fmt::sprintf("   %s", g.cityNames[static_cast<std::size_t>(airport) / kPlacesPerCity]));
  s.labels[kCityColumn]->setColor(kCityYellow);
  s.labels[kAirportColumn]->setString(g.airportNames[static_cast<std::size_t>(airport)]);
  s.labels[kOwnedColumn]->setString(countOrDash(at.slotsHeld));
  s.labels[kUnusedColumn]->setString(countOrDash(at.slotsHeld - at.slotsUsed));
  s.labels[kRequestedColumn]->setString(countOrDash(at.slotsRequested));
  // The cast cuts off the fraction, so 87.9 with 4 units reads "87% (4)", while the colour is
  // judged on the full value. White is set as well as red, so that refilling a slot clears an
  // earlier red.
  auto usage = [&](Label* label, float value, std::int32_t units) {
    label->setString(fmt::sprintf("%d%% (%d)", static_cast<int>(value), units));
    label->setColor(usageBand(value, g.employeeLevel) == UsageBand::kHigh ? kBusy : kWhite);
  };
  usage(s.labels[kCounterColumn], at.counterUsage, at.counters);
  usage(s.labels[kOfficeColumn], at.officeUsage, at.offices);
  // Any value but 1 counts as tab 0, which keeps the index inside the two-row tables.
  const int tab = g.airportListIconTab == 1 ? 1 : 0;
  // Fuel tanks are a count, so one or more shows the icon; the other facilities must equal 1.
  const bool shown[2][3] = {{at.fuelTanks >= 1, at.maintenanceDepot == 1, at.lounge == 1},
                            {at.hotel == 1, at.limousine == 1, at.travelAgency == 1}};
  for (std::size_t k = 0; k < 3; ++k) {
    setSpritePicture(s.icons[k], kFacilityIcons[tab][k]);
    s.icons[k]->setVisible(shown[tab][k]);
  }
}

void AirportList::FuelTank() {
  PlaySound_main_menu();
  // Alternates between 0 and 1. The rows are then redrawn, because fillRow picks their icons by
  // this tab.
  global->airportListIconTab = (global->airportListIconTab + 1) % 2;
  updateClassifyButton();
  getOrder(global->listSorts[LIST_AIRPORTS].key);
  updateScrollList();
}

void AirportList::updateClassifyButton() {
  setButtonPicture(tabButton, global->airportListIconTab == 1 ? "Image/Airport/list_tab1.png"
                                                              : "Image/Airport/list_tab0.png");
}

void AirportList::BackAction() {
  // The scroll position is stored before the hub is asked to close the list.
  SaveScrollOffset();
  if (Hub* hub = runningHub()) hub->CloseAirportList();
}

// The change of view waits 0.1 seconds after the tap, in a sequence run on this layer.
void AirportList::rowTapped(int) {
  runAction(Sequence::create(DelayTime::create(kTapDelay),
                             CallFunc::create([this] { callShowAirportVC(); })));
}

// changeView takes no argument, so the flag and the view to open are put in Global before the
// call.
void AirportList::callShowAirportVC() {
  global->airportViewOpen = true;
  global->viewId = VIEW_AIRPORT_FROM_LIST;
  if (Hub* hub = runningHub()) hub->changeView();
}

}  // namespace vantorra
