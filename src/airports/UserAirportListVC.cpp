/*
 * Lists the airports of the company on view, ranked by city, level or profit. The base class keeps
 * the list and its rows; the overrides here choose the places, rank them, write a row and answer a
 * tap. A viewedCompany of 0 is the player's own and decides three things: which profit figure is
 * shown, whether the scroll position is kept and whether a tap opens the airport. Places are
 * passed around as flat indexes, from which the city is found by division.
 */
#include "airports/UserAirportListVC.h"

#include <fmt/printf.h>

#include "core/rules/AirportRules.h"
#include "core/rules/ListOrder.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sequence.h"

namespace vantorra {
namespace {

constexpr Vec2 kListAt{126, 32};
constexpr float kButtonsY = 487;
constexpr float kTitleX = 150;
constexpr float kTapDelay = 0.1f;
constexpr Color3B kCityYellow{255, 255, 0};
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kWorkGreen{0, 255, 0};
constexpr Color3B kFull{255, 0, 0};
constexpr Color3B kFilling{255, 255, 0};

using Align = SortedAirportList::Align;
// Each column begins where the one before it ends, 860 wide in all: 0 + 160 = 160, 160 + 280 = 440
// and so on. The order must follow ColumnId, because fillRow picks its labels by those values.
const std::vector<SortedAirportList::Column> kColumns{
    {0, 160, Align::kLeft},     {160, 280, Align::kLeft},   {440, 100, Align::kCentre},
    {540, 100, Align::kCentre}, {640, 100, Align::kCentre}, {740, 120, Align::kCentre}};

struct SortButton {
  int key;
  const char* caption;
  float x;
};
constexpr SortButton kSortButtons[] = {
    {UserAirportListVC::kCity, trNoop("City"), 208},
    {UserAirportListVC::kLevel, trNoop("Level"), 614},
    {UserAirportListVC::kProfit, trNoop("Profit"), 928},
};

}  // namespace

bool UserAirportListVC::init() {
  if (!VTLayer::init()) return false;
  setOpacity(0);
  initList(tr("My Airport List"), kListAt, kColumns, 0);
  // Languages other than English get captions 4 smaller.
  const float captionSize = 28 - adjust - (global->language == kEnglish ? 0 : 4);
  struct Caption {
    const char* text;
    float x;
  };
  // The slot columns' captions stand in the header band above their columns, where the sort
  // buttons leave no room; the title makes way for them at the left.
  titleLabel->setAnchorPoint(Vec2(0, 0.5f));
  titleLabel->setPosition(Vec2(kTitleX, titleLabel->position().y));
  addLabel(tr("Airport"), font, captionSize, Vec2(376, kButtonsY), this);
  for (const Caption& c : {Caption{trNoop("Total Slot"), 716}, Caption{trNoop("Used Slot"), 816}}) {
    Label* label = addLabel(tr(c.text), font, captionSize, Vec2(c.x, kButtonsY + 48), this);
    fitLabelWidth(label, 94);
  }
  for (const SortButton& b : kSortButtons) {
    addSortButton(b.key, "Image/Route/routeindex0.png", tr(b.caption), 188, Vec2(b.x, kButtonsY),
                  22 - adjust);
  }
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseMyAirportList();
      },
      Vec2(60, 48), menu);

  Global& g = *global;
  // The keys start at 1, so a saved key of 0 means that no sort has been chosen yet, and the list
  // falls back to the city. This has to come before the saved sort is copied and ranked by.
  if (g.savedListSorts[LIST_MY_AIRPORTS].key == 0) g.savedListSorts[LIST_MY_AIRPORTS].key = kCity;
  g.listSorts[LIST_MY_AIRPORTS] = g.savedListSorts[LIST_MY_AIRPORTS];
  getOrder(g.listSorts[LIST_MY_AIRPORTS].key);
  restoreScroll(keepsScroll());
  updateScrollList();
  return true;
}

bool UserAirportListVC::keepsScroll() const {
  return global->viewedCompany == 0;
}

// viewedCompany is a position in companyIds, not an id, so it is translated before being compared
// with the owner.
bool UserAirportListVC::isListed(int airport) const {
  const Global& g = *global;
  return g.airports[static_cast<std::size_t>(airport)].ownerCompanyId ==
         g.companyIds[static_cast<std::size_t>(g.viewedCompany)];
}

// For the player's own airports the figure is totalled from the record; for another airline's the
// record's profit field is taken. Ranking and rows both go through here, so the order fits the
// figures shown.
std::int64_t UserAirportListVC::profitOf(int airport) const {
  const AirportRecord& a = global->airports[static_cast<std::size_t>(airport)];
  return global->viewedCompany == 0 ? airportRevenueTotal(a) : a.profit;
}

void UserAirportListVC::rankBy(int key, std::span<std::int32_t> order, bool descending) const {
  const Global& g = *global;
  const std::vector<int>& places = listed();
  // Each listed place's key, then the places ranked by it.
  auto rankByKey = [&](auto keyOf, KeyDirection direction) {
    using Key = decltype(keyOf(0));
    std::vector<Key> keys;
    keys.reserve(places.size());
    // Keys are gathered in the order of places, so that keys[i] belongs to places[i].
    for (int a : places) keys.push_back(keyOf(a));
    rankListOrder<Key>(order, places, keys, direction, TieOrder::kIndexOrder, descending);
  };
  switch (key) {
    case kCity:
      // Index 14 belongs to city 14 / 3 = 4. Places of one city have equal keys here, and
      // kIndexOrder settles the tie.
      rankByKey([&](int a) { return g.cityNames[static_cast<std::size_t>(a) / 3]; },
                KeyDirection::kSmallestFirst);
      break;
    case kLevel:
      rankByKey([&](int a) { return g.airports[static_cast<std::size_t>(a)].level; },
                KeyDirection::kLargestFirst);
      break;
    case kProfit:
      rankByKey([&](int a) { return profitOf(a); }, KeyDirection::kLargestFirst);
      break;
    // An unknown key leaves the order as it was passed in.
    default:
      break;
  }
}

void UserAirportListVC::fillRow(RowSlot& s, int airport) {
  const Global& g = *global;
  const AirportRecord& a = g.airports[static_cast<std::size_t>(airport)];
  s.labels[kCityColumn]->setString(
      fmt::sprintf("   %s", g.cityNames[static_cast<std::size_t>(airport) / kPlacesPerCity]));
  s.labels[kCityColumn]->setColor(kCityYellow);
  s.labels[kAirportColumn]->setString(g.airportNames[static_cast<std::size_t>(airport)]);
  // Global holds a single work place, and it counts only while seconds are left. City 4 with
  // airport 2 marks row 14.
  const bool working =
      g.airportWorkSecondsLeft > 0 &&
      g.airportWorkCity * static_cast<int>(kPlacesPerCity) + g.airportWorkAirport == airport;
  Label* level = s.labels[kLevelColumn];
  if (working) {
    // A level below 0 is an airport still being built. Otherwise the number is the present level,
    // not the one being worked towards: stored level 0 shows "1 (UP)".
    level->setString(a.level < 0 ? tr("Build") : fmt::sprintf("%d (UP)", a.level + 1));
    level->setColor(kWorkGreen);
  } else {
    level->setString(fmt::sprintf("%d", a.level + 1));
    level->setColor(kWhite);
  }
  s.labels[kTotalColumn]->setString(fmt::sprintf("%d", a.slotCapacity));
  Label* used = s.labels[kUsedColumn];
  // Taking zero first also keeps an airport with no slots at all away from the division below.
  if (a.slotsTaken == 0) {
    used->setString("-");
    used->setColor(kWhite);
  } else {
    used->setString(fmt::sprintf("%d", a.slotsTaken));
    const float share = static_cast<float>(a.slotsTaken) / static_cast<float>(a.slotCapacity);
    // Of 100 slots, 95 taken show red, 75 yellow and 50 white.
    used->setColor(share >= 0.9f ? kFull : share >= 0.7f ? kFilling : kWhite);
  }
  const std::int64_t profit = profitOf(airport);
  s.labels[kProfitColumn]->setString(
      profit == 0 ? "-" : fmt::sprintf("%sK", SignCurrencyLDollor(profit)));
}

void UserAirportListVC::rowTapped(int airport) {
  Global& g = *global;
  // Tested before the company, so the construction notice also appears in another airline's list.
  // A finished airport of another airline does nothing when tapped.
  if (g.airports[static_cast<std::size_t>(airport)].level < 0) {
    g.viewId = VIEW_ALERT_AIRPORT_UNDER_CONSTRUCTION;
    if (Hub* hub = runningHub()) hub->changeView();
    return;
  }
  if (g.viewedCompany != 0) return;
  // The view change waits 0.1 s and so happens after the tap handler has returned.
  runAction(Sequence::create(DelayTime::create(kTapDelay),
                             CallFunc::create([this] { callShowAirportVC(); })));
}

void UserAirportListVC::callShowAirportVC() {
  global->airportViewOpen = true;
  global->viewId = VIEW_AIRPORT_FROM_OWNED_LIST;
  if (Hub* hub = runningHub()) hub->changeView();
}

}  // namespace vantorra
