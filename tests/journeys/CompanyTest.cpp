// A player runs the company's desk: raises the employee rate and the advertising, buys fuel,
// plays three months, and finds the report, the statement, the graphs and the staff and
// investment screens agreeing with each other and with what the server holds; then scrolls the
// three rankings of a full channel and writes to the owner of one of the last rows.
#include <fmt/format.h>

#include "JourneyFixture.h"
#include "company/Financial.h"
#include "company/GraphVC.h"
#include "company/GraphView.h"
#include "company/Human.h"
#include "company/Investment.h"
#include "company/PurchaseOil.h"
#include "company/Rank.h"
#include "company/Report.h"
#include "core/rules/Money.h"
#include "core/state/MessageIds.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "main/GameMain.h"
#include "main/Money.h"
#include "main/TurnOver.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

// Both the staff and the investment items are reached through this fan; the report and ranking
// pictures are tapped on the hub directly.
constexpr char kInvestFan[] = "Image/GameMain/icon_bottom_1invest.png";
constexpr char kInvestmentItem[] = "Image/GameMain/icon_bottom_1_1.png";
constexpr char kStaffItem[] = "Image/GameMain/icon_bottom_1_2.png";
constexpr char kReportItem[] = "Image/GameMain/icon_bottom_6report.png";
constexpr char kRankingItem[] = "Image/GameMain/icon_bottom_ranking.png";
constexpr char kBack[] = "Image/Button/back_btn.png";

class CompanyJourney : public JourneyFixture {
 protected:
  // False as soon as either picture cannot be tapped. The half second of play between the two taps
  // gives the fan time to open before its item is looked for.
  bool openFanItem(const char* item) {
    if (!player.tapPicture(kInvestFan)) return false;
    player.play(0.5f);
    return player.tapPicture(item);
  }
};

// The order carries the test: the levels go up before the months are played, so the last month's
// statement is paid at the raised levels and can be compared with what the staff and investment
// screens show afterwards.
TEST_F(CompanyJourney, LevelsFuelAndThreeMonthsAgreeOnEveryScreenAndWithTheServer) {
  TestPlayer p;
  p.hub = 397;  // London
  join(p);
  // The reply repeats the planes and routes that were made. The three routes and two tanks come
  // back later as the figures expected on the report.
  ASSERT_EQ(control("fill", "userid=pilot01&planes=6&routes=3&fuel_tanks=2"), "6` 3` fill_ok");
  ASSERT_TRUE(logIn(p));
  dismissTheCard();
  Global& g = global();
  // These are copies, while g is a reference to the live state; each later check for one step up
  // compares against the starting levels.
  const std::int32_t employees = g.employeeLevel, advertising = g.adLevel;

  // Staff: one step up the employee rate.
  ASSERT_TRUE(openFanItem(kStaffItem));
  ASSERT_TRUE(player.waitFor([&] { return shown<Human>(SubScreen::Human) != nullptr; }));
  Human& staff = *shown<Human>(SubScreen::Human);
  ASSERT_TRUE(player.tap(staff.employeePlus));
  EXPECT_EQ(g.employeeLevel, employees + 1);
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::Human) == nullptr; }));
  // The screen is gone before its traffic need be, so the hub's pending requests must drain too
  // before the next screen opens.
  ASSERT_TRUE(player.waitFor([&] { return hub().pendingRequests() == 0; }));

  // Investment: more advertising, and 12 Mℓ of fuel into the two tanks.
  ASSERT_TRUE(openFanItem(kInvestmentItem));
  ASSERT_TRUE(player.waitFor([&] { return shown<Investment>(SubScreen::Investment) != nullptr; }));
  Investment& investment = *shown<Investment>(SubScreen::Investment);
  EXPECT_EQ(investment.capacityLabel->string(), "40Mℓ");
  ASSERT_TRUE(player.tap(investment.plusButtons[0]));
  EXPECT_EQ(g.adLevel, advertising + 1);
  ASSERT_TRUE(player.tapCaption("Purchase"));
  // The panel can exist before it is fully shown, so its opacity is awaited as well as the
  // pointer; the taps on its plus picture follow at once.
  ASSERT_TRUE(player.waitFor(
      [&] { return investment.purchaseOil() && investment.purchaseOil()->opacity() == 150; }));
  PurchaseOil& fuel = *investment.purchaseOil();
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(player.tap(fuel.plusPicture));
  EXPECT_EQ(fuel.amount, 12);
  // Cash and price are taken after the last plus tap and before the order, as g.cash changes with
  // the purchase. The price shown for 12 must be exactly what leaves the account.
  const std::int64_t cashBefore = g.cash;
  const std::int32_t price = fuel.totalPrice;
  ASSERT_TRUE(player.tap(fuel.purchaseButton));
  ASSERT_TRUE(answer(MSG_CONFIRM_BUY_FUEL));
  ASSERT_TRUE(answer(MSG_ORDER_PROCESSED));
  EXPECT_EQ(g.fuelHeld, 12);
  EXPECT_EQ(g.cash, cashBefore - price);
  EXPECT_EQ(hub().money()->cashLabel->string(), CurrencyL(g.cash));
  // Found by position: the back button has to stay the last child of the panel's menu, or this tap
  // lands on another item.
  ASSERT_TRUE(player.tap(fuel.menu->children().back().get()));  // its back button
  ASSERT_TRUE(player.waitFor([&] { return investment.purchaseOil() == nullptr; }));
  EXPECT_EQ(investment.holdingLabel->string(), "12.0Mℓ");
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::Investment) == nullptr; }));
  ASSERT_TRUE(player.waitFor([&] { return hub().pendingRequests() == 0; }));

  for (int turn = 1; turn <= 3; ++turn) playATurn(turn);
  expectClientHoldsWhatServerHolds(p);
  EXPECT_EQ(g.employeeLevel, employees + 1) << "the server kept the staff level";
  EXPECT_EQ(g.adLevel, advertising + 1) << "and the advertising";

  // The staff and investment screens count what the statement paid for the month.
  ASSERT_TRUE(openFanItem(kStaffItem));
  ASSERT_TRUE(player.waitFor([&] { return shown<Human>(SubScreen::Human) != nullptr; }));
  EXPECT_EQ(shown<Human>(SubScreen::Human)->totalLabel->string(),
            fmt::format("{}K", SignCurrencyLDollor(g.lastMonthStatement[4].value)));
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::Human) == nullptr; }));
  ASSERT_TRUE(openFanItem(kInvestmentItem));
  ASSERT_TRUE(player.waitFor([&] { return shown<Investment>(SubScreen::Investment) != nullptr; }));
  Investment& again = *shown<Investment>(SubScreen::Investment);
  EXPECT_EQ(again.advertisingCostShown + again.serviceCostShown, g.lastMonthStatement[6].value);
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::Investment) == nullptr; }));

  // The report, its statement and its value graph tell the same month.
  ASSERT_TRUE(player.tapPicture(kReportItem));
  ASSERT_TRUE(player.waitFor([&] { return shown<Report>(SubScreen::Report) != nullptr; }));
  Report& report = *shown<Report>(SubScreen::Report);
  EXPECT_EQ(report.values[Report::kCompanyValue]->string(),
            fmt::format("{}K", SignCurrencyLDollor(g.companyValue[0])));
  EXPECT_EQ(report.values[Report::kPassengerRoutes]->string(), "3");
  EXPECT_EQ(report.values[Report::kFuelTanks]->string(), "2");
  ASSERT_TRUE(player.tapCaption("Financial Report"));
  ASSERT_TRUE(player.waitFor([&] { return report.financial() != nullptr; }));
  Financial& statement = *report.financial();
  EXPECT_EQ(statement.dateLabel->string(), "1960.03");
  std::int64_t net = 0;
  // Statement values carry no sign for their kind: the first kIncomeLines add to the net and the
  // rest are subtracted. Income of 500 and costs of 300 give 200. The sum runs in 64 bits and is
  // narrowed only for the caption.
  for (std::size_t k = 0; k < kStatementLines; ++k) {
    net += k < Financial::kIncomeLines ? g.lastMonthStatement[k].value
                                       : -g.lastMonthStatement[k].value;
  }
  EXPECT_EQ(statement.totalValues[2]->string(),
            fmt::format("{}K", SignCurrencyDollor(static_cast<std::int32_t>(net))));
  ASSERT_TRUE(player.tap(statement.menu->children().back().get()));
  ASSERT_TRUE(player.waitFor([&] { return report.financial() == nullptr; }));
  ASSERT_TRUE(player.tapCaption("Value"));
  ASSERT_TRUE(player.waitFor([&] { return report.graph() != nullptr; }));
  GraphView& graph = *report.graph()->graph;
  // Three months of the company, its last the value the report shows, in dollars.
  EXPECT_EQ(graph.style.pointCount, 3);
  // The two arrays run in opposite directions: companyValue has the newest month at 0, the graph
  // series has it last, at index 2 of three points. A company value of 1234 thousand is 1234000 on
  // the graph.
  EXPECT_EQ(g.graphSeries[0][2], g.companyValue[0] * 1000);
  EXPECT_EQ(graph.ticks, 0);
  // The graph has a back picture of its own, which tells it apart from the report's back button
  // beneath it.
  ASSERT_TRUE(player.tapPicture("Image/Button/back0_btn.png"));
  ASSERT_TRUE(player.waitFor([&] { return report.graph() == nullptr; }));
  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::Report) == nullptr; }));
}

// Every airline joins before the login, because the ranking counts are checked as soon as the
// player is in.
TEST_F(CompanyJourney, TheThreeRankingsOfAFullChannelScrollAHundredRows) {
  TestPlayer p;
  p.hub = 397;
  join(p);
  // Enough airlines beside the stand-in's own for a hundred in every list.
  for (int i = 0; i < 100; ++i) {
    TestPlayer other;
    // The padding keeps names unique and codes three characters long: 7 gives flyer007, Airline
    // 007 and A07, and 99 still fits as A99. The nickname's start is what the mail search below
    // recognises.
    other.id = fmt::format("flyer{:03}", i);
    other.nickname = fmt::format("Flyer {:03}", i);
    other.company = fmt::format("Airline {:03}", i);
    other.code = fmt::format("A{:02}", i);
    join(other);
  }
  ASSERT_TRUE(logIn(p));
  dismissTheCard();
  const Global& g = global();
  ASSERT_EQ(g.rankingCounts, (std::array<std::int32_t, 3>{100, 100, 100}));

  ASSERT_TRUE(player.tapPicture(kRankingItem));
  ASSERT_TRUE(player.waitFor([&] { return shown<Rank>(SubScreen::Rank) != nullptr; }));
  Rank& board = *shown<Rank>(SubScreen::Rank);
  for (int list = 0; list < 3; ++list) {
    ASSERT_TRUE(player.tap(board.listButtons[list]));
    ASSERT_EQ(board.list, list);
    // One scroll list serves all three rankings; without this the second and third could begin at
    // the end the previous one reached, and no stroke would be made.
    board.scrollList->scrollToTop();
    // Finger strokes up the list until its last row shows.
    for (int stroke = 0; stroke < 40 && board.scrollList->firstRow() < 100 - Rank::kRowSlots;
         ++stroke) {
      // A stroke covers 320 points in eight steps, and the play after it lets the list move on
      // before firstRow is read again. The limit of 40 strokes makes a stuck list fail below
      // instead of looping forever.
      drag(Vec2(560, 120), Vec2(560, 440), 8);
      player.play(0.3f);
    }
    ASSERT_EQ(board.scrollList->firstRow(), 100 - Rank::kRowSlots) << list;
    for (int row = 88; row < 100; ++row) {
      // A slot is bound to whichever row it currently shows. Its entry indexes the ranking arrays
      // and is not the row number, so the record's own row must lead back to the row asked for; a
      // negative entry must never be used as an index.
      const Rank::RowSlot& slot = board.slotOfRow(row);
      ASSERT_GE(slot.entry, 0);
      EXPECT_EQ(g.rankings[board.list][slot.entry].row, row);
      EXPECT_EQ(slot.labels[Rank::kPlace]->string(),
                std::to_string(g.rankings[board.list][slot.entry].rank));
    }
  }
  // A mail to the owner of one of the last rows, through the compose panel.
  int to = -1;
  for (int row = 99; row >= 88 && to < 0; --row) {
    const Rank::RowSlot& slot = board.slotOfRow(row);
    const Size button = slot.mailButton->contentSize();
    const Vec2 middle =
        slot.mailButton->convertToWorldSpace(Vec2(button.width / 2, button.height / 2));
    // A bound row may still lie outside the visible area, where a tap would miss, so the middle of
    // its button must be in view. The rfind from position 0 is a prefix test: it accepts Flyer 042
    // and passes over owners who are not among the hundred joined above.
    if (board.scrollList->scrollView()->isWorldPointInView(middle) &&
        g.rankingNicknames[board.list][slot.entry].rfind("Flyer ", 0) == 0)
      to = row;
  }
  ASSERT_GE(to, 0);
  // The board is still on the third list from the loop above. The company name is copied now to
  // look the mail up by its addressee later.
  const int entry = board.slotOfRow(to).entry;
  const std::string company = g.rankingCompanyNames[board.list][entry];
  ASSERT_TRUE(player.tap(board.slotOfRow(to).mailButton));
  // The counter of the empty text doubles as the handle by which the compose field is found for
  // typing.
  ASSERT_TRUE(player.waitFor([&] { return player.caption("0 / 210") != nullptr; }));
  player.play(0.3f);
  ASSERT_TRUE(player.type("0 / 210", "Fancy an alliance?"));
  ASSERT_TRUE(player.tapCaption("Send"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_SEND_MAIL);
  ASSERT_TRUE(confirm());
  ASSERT_EQ(boxNow(), MSG_MAIL_SENT);
  ASSERT_TRUE(closeTheBox());
  {
    standin::Database db(data.file("standin.sqlite"));
    EXPECT_EQ(db.count("SELECT count(*) FROM mails WHERE content = 'Fancy an alliance?' AND "
                       "to_company_id = (SELECT id FROM companies WHERE name = ?)",
                       company),
              1);
  }

  ASSERT_TRUE(player.tapPicture(kBack));
  ASSERT_TRUE(player.waitFor([&] { return hub().subScreen(SubScreen::Rank) == nullptr; }));
  EXPECT_TRUE(hub().money()->isVisible());
}

}  // namespace
}  // namespace vantorra::test
