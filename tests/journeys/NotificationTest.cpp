// A London player sets three countdowns running by touch (a slot request at the hub, an airport
// founded in Magadan, an aircraft ordered without urgency) while the month runs to its turn, then
// switches notification kinds off and on in the settings panel and minimises the window: the
// desktop is handed exactly the notices of the kinds switched on, with their texts and the
// seconds each countdown has left, and restoring the window takes them back.
#include <cstdlib>

#include "AirportJourneyFixture.h"
#include "core/state/MessageIds.h"
#include "engine/MenuItemToggle.h"
#include "fleet/BuyPlane.h"
#include "fleet/OrderPlane.h"
#include "main/PushAlarm.h"

namespace vantorra::test {
namespace {

constexpr int kMagadan = 333;
// How long the stand-in takes over each, and the turn notice's lag after the turn.
constexpr int kSlotSeconds = 901;
constexpr int kDeliverySeconds = 1801;
constexpr int kBuildSeconds = 43'200;
constexpr int kTurnLag = 179;

constexpr char kSlotText[] =
    "Your slot request has been approved. - London Heathrow Airport, London";
constexpr char kPlanePrefix[] = "Your new airplane has been delivered. - ";
constexpr char kAirportText[] = "Airport construction has been completed. - Sokol Field, Magadan";
constexpr char kTurnText[] = "Turnover has been completed.";

// The panel's rows, as PushAlarm lays them out.
enum Row { kAll, kSlot, kAirplane, kAirport, kTurnover };

class NotificationJourney : public AirportJourneyFixture {
 protected:
  // The real start: the language choice reads the stored switches, so a fresh installation has
  // every kind on.
  void SetUp() override {
    JourneyFixture::SetUp();
    p.hub = 397;
    // 1970: a new airline starts with the price of the dearest airliner on sale, enough for an
    // aircraft and an airport both.
    ASSERT_EQ(tokensOf(control("set_turn", "channel=1&turn=120"))[0], "120");
    join(p);
    ASSERT_TRUE(launch());
    ASSERT_TRUE(logIn(p));
    passTheMonthsCard();
  }

  DateTime now() { return global().serverNow; }
  // The server's due time of a countdown just begun: its whole length from now, less what the
  // fast game clock has run ahead of the server's.
  static void expectDueIn(DateTime due, DateTime from, int seconds) {
    EXPECT_NEAR(static_cast<double>(getTimeInterval(from, due)), seconds, 60);
  }

  void requestSlotsAtTheHub() {
    ASSERT_TRUE(viewAirport(p.hub, 0));
    ASSERT_TRUE(open("Image/Airport/icon_bg_slot.png", "Request Slots"));
    ASSERT_TRUE(taps("Image/Button/+_btn.png", 2));
    ASSERT_TRUE(player.tapCaption("Request"));
    ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
    expectDueIn(global().slotRequestDoneTimes[0], now(), kSlotSeconds);
    ASSERT_TRUE(player.tap(airport()->backButton));
    ASSERT_TRUE(player.waitFor([&] { return airport() == nullptr; }));
  }

  void foundAnAirport() {
    ASSERT_TRUE(foundAirport(kMagadan, 1, "Sokol Field", "SKF"));
    expectDueIn(global().airportWorkDoneTime, now(), kBuildSeconds);
    ASSERT_TRUE(player.waitFor([&] { return airport() == nullptr; })) << "back on the map";
  }

  // The first model of the first family, cabin as offered, a normal order.
  void orderAnAircraft() {
    ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4plane.png"));
    player.play(0.5f);
    ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4_1.png"));
    ASSERT_TRUE(onScreen("USED PLANE"));
    ASSERT_TRUE(player.tapPicture("Image/Button/buy_btn.png"));
    ASSERT_TRUE(player.waitFor([] { return OrderPlane::running()->buyPlane() != nullptr; }));
    player.play(1);
    BuyPlane& catalogue = *OrderPlane::running()->buyPlane();
    ASSERT_TRUE(player.tap(catalogue.familyButtons[0]));
    player.play(0.5f);
    ASSERT_TRUE(player.tap(catalogue.modelButtons[0]));
    player.play(0.3f);
    planeText_ = kPlanePrefix + global().aircraftModelNames[global().selectedModel];
    ASSERT_TRUE(player.tap(catalogue.buyButton));
    ASSERT_TRUE(onScreen("Seat Configuration"));
    for (int screen = 0; screen < 3; ++screen) {
      ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
      player.play(0.4f);
    }
    ASSERT_TRUE(onScreen("Purchase Order"));
    ASSERT_TRUE(player.tapCaption("Normal Order"));
    ASSERT_EQ(boxNow(), MSG_ORDER_SUBMITTED);
    ASSERT_TRUE(closeTheBox());
    expectDueIn(global().planeDeliveryTimes[0], now(), kDeliverySeconds);
    ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
    ASSERT_TRUE(player.waitFor([] { return OrderPlane::running() == nullptr; }));
  }

  // The settings fan's notification item, the given switches touched in order, and Back.
  void touchSwitches(std::initializer_list<Row> rows) {
    GameMain& h = hub();
    // The fan stays open after the panel closes.
    if (!h.settingFanOpen()) {
      ASSERT_TRUE(player.tap(h.settingButton()));
      player.play(0.6f);
    }
    ASSERT_TRUE(player.tap(h.settingItem(2)));
    PushAlarm* panel = nullptr;
    ASSERT_TRUE(player.waitFor([&] {
      panel = h.subScreen<PushAlarm>(SubScreen::PushAlarm);
      return panel != nullptr;
    }));
    player.play(0.5f);
    for (Row row : rows) {
      ASSERT_TRUE(player.tap(panel->switchAt(row))) << "row " << row;
      player.play(0.2f);
    }
    ASSERT_TRUE(player.tapPicture("Image/Button/back2_btn.png"));
    ASSERT_TRUE(player.waitFor([&] { return h.subScreen(SubScreen::PushAlarm) == nullptr; }));
  }

  // The seconds from the moment of minimising to each due time the server gave, in the order
  // the desktop is told them; the turn notice comes its lag after the turn.
  std::vector<std::pair<std::string, int>> expectedFor(bool slot, bool plane, bool airport,
                                                       bool turn) {
    const Global& g = global();
    auto until = [&](DateTime due) { return static_cast<int>(getTimeInterval(now(), due)); };
    std::vector<std::pair<std::string, int>> due;
    if (slot) due.emplace_back(kSlotText, until(g.slotRequestDoneTimes[0]));
    if (plane) due.emplace_back(planeText_, until(g.planeDeliveryTimes[0]));
    if (airport) due.emplace_back(kAirportText, until(g.airportWorkDoneTime));
    if (turn) due.emplace_back(kTurnText, until(g.nextTurnTime) + kTurnLag);
    return due;
  }

  std::string planeText_;
};

TEST_F(NotificationJourney, MinimisingPostsTheRunningCountdownsOfTheKindsSwitchedOn) {
  ASSERT_NO_FATAL_FAILURE(requestSlotsAtTheHub());
  ASSERT_NO_FATAL_FAILURE(foundAnAirport());
  ASSERT_NO_FATAL_FAILURE(orderAnAircraft());
  player.play(2);
  ASSERT_GT(getTimeInterval(now(), global().nextTurnTime), 0) << "the month still runs";

  const struct Case {
    const char* what;
    std::initializer_list<Row> touched;
    bool slot, plane, airport, turn;
  } cases[] = {
      {"a fresh installation: every kind", {}, true, true, true, true},
      {"the airport and the turn off", {kAirport, kTurnover}, true, true, false, false},
      {"all on again, then the slots off", {kAll, kSlot}, false, true, true, true},
      // Not all on: the first press turns all four on, the second all four off.
      {"all off", {kAll, kAll}, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(touchSwitches(c.touched));
    const int cancels = host.cancels;
    minimiseTheWindow();
    // A countdown counts whole seconds from the due time: one more, or one less mid-second.
    const auto expected = expectedFor(c.slot, c.plane, c.airport, c.turn);
    ASSERT_EQ(host.posted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(host.posted[i].first, expected[i].first);
      EXPECT_LE(std::abs(host.posted[i].second - expected[i].second), 2)
          << expected[i].first << ": " << host.posted[i].second << " for " << expected[i].second;
    }
    restoreTheWindow();
    EXPECT_EQ(host.cancels, cancels + 1);
    EXPECT_TRUE(host.posted.empty()) << "the return takes them back";
    // The return's version check, turn and server time run the clock again.
    ASSERT_TRUE(player.waitFor([&] { return root->dateTimerRunning(); }, 30));
    player.play(1);
  }
}

}  // namespace
}  // namespace vantorra::test
