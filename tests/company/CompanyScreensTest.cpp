// The report, the statement and the graphs, staff, investment and the fuel purchase under a
// recording hub, the purchase against a scripted server.
#include <fmt/printf.h>

#include <memory>
#include <string>

#include "../main/HubScreenFixture.h"
#include "company/Financial.h"
#include "company/GraphVC.h"
#include "company/GraphView.h"
#include "company/Human.h"
#include "company/Investment.h"
#include "company/PurchaseOil.h"
#include "company/Report.h"
#include "core/rules/GraphScale.h"
#include "core/rules/Money.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Touch.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestAddress.h"

namespace vantorra {
namespace {

constexpr char kBuyFuel[] = "RU_Dodove/invest/buy_fuel_2.php";
constexpr int kJet = 3;

// Clears the parts of the shared Global these screens read, so that each test sees only the
// figures it sets itself.
class CompanyScreensTest : public test::HubScreenFixture {
 protected:
  void SetUp() override {
    HubScreenFixture::SetUp();
    Global& g = global();
    g.viewedCompany = 0;
    // Position 0 belongs to company 11. Fleet and routes are looked up by the position, airport
    // ownership by the id.
    g.companyIds = {11, 0};
    g.userId = "mina";
    g.userPassword = "pw";
    // Turn 1 is January 1960, so turn 18 is June 1961, the newest month on the graphs.
    g.currentTurn = 18;
    g.cash = 1234;
    g.planeCount[0] = 0;
    g.routeCount[0] = 0;
    for (auto& city : g.myAirports) city = {};
    for (auto& airport : g.airports) airport = {};
    g.graphSeries = {};
    g.travelerIndexHistory = {};
    g.fuelPriceHistory = {};
    g.aircraftModels[kJet] = {.classCount = 2, .maxSeats = 180, .crew = 6};
  }

  std::string text(Label* label) { return label->string(); }
  // Gives -1 when no box is up, so a comparison with a message id fails instead of reading through
  // null.
  int shownBox() { return sceneMessageBox() ? sceneMessageBox()->id() : -1; }
  // Draws whatever graphSeries holds, so the series must be filled first, and the style must be
  // set before drawGraph. A fixedMaximum of 0 lets the data decide the top.
  GraphView& graphOf(std::int32_t points, std::int64_t fixedMaximum = 0) {
    GraphStyle style;
    style.pointCount = points;
    style.xCaption = "Month";
    style.fixedMaximum = fixedMaximum;
    auto graph = GraphView::create();
    graph->style = style;
    graph->drawGraph(Size(700, 400));
    return underHub(graph);
  }
  // Label 4 is the top of the axis and 3 is half of it. The lower ones stay empty unless the data
  // go below zero.
  std::array<std::string, 5> valueTexts(const GraphView& graph) {
    std::array<std::string, 5> texts;
    for (int j = 0; j < 5; ++j) texts[j] = graph.valueLabels[j]->string();
    return texts;
  }
};

TEST_F(CompanyScreensTest, TheReportWritesItsFiguresAndKeepsItsCountsAfterADownload) {
  Global& g = global();
  // Entry 0 is the current month and entry 1 the one before. Equal values give the dash, while
  // fuel going from 1.3 to 1.1 gives a green fall.
  g.travelerIndexHistory[0] = g.travelerIndexHistory[1] = 104.5f;
  g.fuelPriceHistory[0] = 1.1f;
  g.fuelPriceHistory[1] = 1.3f;
  g.cargoHistory[0] = 2500;
  g.routeCount[0] = 1;
  g.routes[0][0] = {.classify = 0};
  Report& report = underHub(Report::create(), 0, TAG_SCREEN_1);
  EXPECT_EQ(text(report.values[Report::kCash]), "$ 1,234K");
  EXPECT_EQ(text(report.values[Report::kAirplaneValue]), "$ 0K");
  EXPECT_EQ(text(report.values[Report::kPassengerPlanes]), "0");
  EXPECT_EQ(text(report.values[Report::kCargo]), "2,500 ton");
  EXPECT_EQ(text(report.values[Report::kFuelPrice]), "$1.1K");
  EXPECT_EQ(text(report.fuelChange), "▼0.2");
  EXPECT_EQ(report.fuelChange->color(), kRiseGreen);
  EXPECT_EQ(text(report.travelerChange), "-");
  EXPECT_EQ(text(report.values[Report::kPassengerRoutes]), "1");

  // A new month: money and world figures follow, the counts stay as built.
  g.cash = -70;
  g.routeCount[0] = 0;
  g.fuelPriceHistory[0] = 1.3f;
  // Fuel is now 1.3 in both months, so its mark turns into a dash. The route count still reads 1
  // although routeCount is 0.
  report.updateView();
  EXPECT_EQ(text(report.values[Report::kCash]), "-$ 70K");
  EXPECT_EQ(text(report.fuelChange), "   -");
  EXPECT_EQ(text(report.values[Report::kPassengerRoutes]), "1");

  // Each graph opening builds its screen anew; a second tap while one is shown builds none.
  report.Value(nullptr);
  GraphVC* first = report.graph();
  ASSERT_NE(first, nullptr);
  report.Passenger(nullptr);
  // The screen stays the first one, yet graphKind ends up at the passenger graph's 1.
  EXPECT_EQ(report.graph(), first);
  EXPECT_EQ(g.graphKind, 1);
  report.CloseGraph(nullptr);
  // The closed graph goes away over the next frames, here 0.3 s, and until then it would keep a
  // new one from opening.
  frames(6, 0.05f);
  EXPECT_EQ(report.graph(), nullptr);
  report.Cargo(nullptr);
  EXPECT_NE(report.graph(), nullptr);
  EXPECT_EQ(text(report.graph()->title), "Cargo");
  // While the graph is up it takes the touches; then the back button closes the report.
  tap(Vec2(64, 44));
  EXPECT_EQ(hub->count("CloseReport"), 0);
  report.CloseGraph(nullptr);
  frames(6, 0.05f);
  tap(Vec2(64, 44));
  EXPECT_EQ(hub->count("CloseReport"), 1);
}

// Each statement line holds its value and then its change from the month before. The sign of the
// change picks the arrow, and the side of the statement picks the colour.
TEST_F(CompanyScreensTest, TheStatementMarksIncomeAndExpensesTheirOwnWay) {
  Global& g = global();
  g.lastMonthStatement = {};
  g.lastMonthStatement[0] = {5000, 120};  // passenger income up 120
  g.lastMonthStatement[5] = {-300, 200};  // fuel up 200, shown with its sign
  g.aircraftSalesIncome = 0;
  g.aircraftPurchaseCost = 0;
  g.currentTurn = 13;
  Report& report = underHub(Report::create());
  report.FinancialAction(nullptr);
  Financial& statement = *report.financial();
  EXPECT_EQ(text(statement.dateLabel), "1961.01");
  EXPECT_EQ(text(statement.lineChanges[0]), "▲120");
  EXPECT_EQ(statement.lineChanges[0]->color(), kRiseGreen);
  EXPECT_EQ(text(statement.lineChanges[5]), "▲200");
  EXPECT_EQ(statement.lineChanges[5]->color(), kFallRed);
  EXPECT_EQ(text(statement.lineValues[5]), "-$ 300K");
  EXPECT_EQ(text(statement.lineChanges[1]), "    -");
  EXPECT_EQ(statement.lineChanges[1]->color(), kNoChangeWhite);
  EXPECT_EQ(text(statement.totalChanges[0]), "▲120");
  EXPECT_EQ(statement.totalChanges[1]->color(), kFallRed);
  // Profit changes by 120 - 200 = -80: income rose by less than expenses did.
  EXPECT_EQ(text(statement.totalChanges[2]), "▼80");
  EXPECT_EQ(statement.totalChanges[2]->color(), kFallRed);
  // Income minus expenses is 5,000 - (-300) = 5,300, so a negative expense adds to the profit.
  EXPECT_EQ(text(statement.totalValues[2]), "$ 5,300K");
  EXPECT_EQ(text(statement.aircraftValues[0]), "    -");
  EXPECT_EQ(text(statement.aircraftValues[1]), "    -");

  EXPECT_EQ(statementDateText(1), "1960.01");
  EXPECT_EQ(statementDateText(12), "1960.12");
  // Turn 0 closes December 1959, not a month of 1960.
  EXPECT_EQ(statementDateText(0), "1959.12");
  EXPECT_EQ(statementDateText(-12), "1958.12");
}

TEST_F(CompanyScreensTest, GraphsOfNoHistoryOneMonthSixtyMonthsAndLosses) {
  Global& g = global();
  // No history: the axes and the labels of 200, no line, no month.
  g.passengerHistory = {};
  g.graphKind = 1;
  // The return value is the number of months to draw, and the graph takes it as its pointCount.
  EXPECT_EQ(fillHistorySeries(g, 1), 0);
  GraphView& none = graphOf(0);
  EXPECT_EQ(none.axisMaximum, 200);
  EXPECT_EQ(valueTexts(none), (std::array<std::string, 5>{"", "", "", "100", "200"}));
  EXPECT_EQ(none.dataLines, 0);
  EXPECT_EQ(none.ticks, 0);

  // One month: its point and no line or tick.
  g.passengerHistory[0] = 7300;
  EXPECT_EQ(fillHistorySeries(g, 1), 1);
  GraphView& one = graphOf(1);
  // 7,300 is rounded up to a top of 8,000, and half of that is the 4K label.
  EXPECT_EQ(one.axisMaximum, 8000);
  EXPECT_EQ(valueTexts(one)[3], "4K");
  EXPECT_EQ(one.dataLines, 0);
  EXPECT_EQ(one.ticks, 0);

  // Sixty months: 59 lines, ten ticks named back from June 1961.
  for (std::size_t i = 0; i < kHistoryMonths; ++i) g.passengerHistory[i] = 1000 + 10 * i;
  // The count must not stop at the first zero, or the graph would lose the 29 months behind it.
  g.passengerHistory[30] = 0;  // an empty month inside stays, on the zero line
  EXPECT_EQ(fillHistorySeries(g, 1), 60);
  GraphView& sixty = graphOf(60);
  EXPECT_EQ(sixty.dataLines, 59);
  // One tick for each six months, 60 / 6 = 10. The last belongs to the current month; June labels
  // carry the year and December ones only the month.
  EXPECT_EQ(sixty.ticks, 10);
  EXPECT_EQ(sixty.monthLabels[9]->string(), "6/1961");
  EXPECT_EQ(sixty.monthLabels[8]->string(), "12");
  EXPECT_EQ(sixty.monthLabels[7]->string(), "6/1960");
  // This is a height, not the number of months: the losses below have the same sixty points and a
  // higher zero line.
  EXPECT_EQ(sixty.zeroLine, 60);

  // Losses lower the axis, lift the zero line and add the labels still above the bottom.
  for (std::size_t i = 0; i < kHistoryMonths; ++i) {
    // Written straight into the series, past fillHistorySeries, which would overwrite it from a
    // history.
    g.graphSeries[0][i] = i % 2 ? 7300 : -7000;
  }
  GraphView& losses = graphOf(60);
  EXPECT_EQ(losses.axisMinimum, -7000);
  EXPECT_GT(losses.zeroLine, 60);
  // Labels are 4K apart. The next one down would be -8K, below the axis minimum of -7,000, so
  // label 0 stays empty.
  EXPECT_EQ(valueTexts(losses), (std::array<std::string, 5>{"", "-4K", "0", "4K", "8K"}));

  // A fixed top holds whatever the data.
  EXPECT_EQ(graphOf(60, 100).axisMaximum, 100);

  // The company value's screen shows dollars: 2,500,000 K$ tops out at 3T.
  g.companyValueHistory = {};
  g.companyValueHistory[0] = 2'500'000;
  g.graphKind = 0;
  auto screen = GraphVC::create();
  // The K$ are multiplied by 1,000 before scaling, and the result is past what 32 bits hold, so
  // axisMaximum has to be wider.
  EXPECT_EQ(screen->graph->axisMaximum, 3'000'000'000);
  EXPECT_EQ(screen->graph->valueLabels[3]->string(), "1T");
}

TEST_F(CompanyScreensTest, StaffLevelsStopAtTheirEndsAndARaiseBeyondExpectationIsAsked) {
  Global& g = global();
  g.employeeLevel = 4;
  g.salaryLevel = 2;
  g.expectedSalaryLevel = 2;
  // Set beforehand to show that opening the screen clears it; from then on only a real change of
  // level sets it.
  g.staffInvestChanged = true;
  Human& staff = underHub(Human::create());
  EXPECT_FALSE(g.staffInvestChanged);
  EXPECT_EQ(g.helpTopic, 0);
  EXPECT_FALSE(staff.employeePlus->isEnabled());
  // Nothing at all but ten ground staff, 14 at level 4, one office employee among them.
  EXPECT_EQ(g.staffCounts, (std::array<std::int32_t, 5>{0, 14, 0, 1, 0}));
  EXPECT_EQ(text(staff.salaryLabels[0]), "$9,840/mo");
  EXPECT_EQ(text(staff.satisfactionLabel), "Satisfied");

  // At the top level a press changes neither the level nor the flag.
  staff.PlusEmpRate(nullptr);
  EXPECT_EQ(g.employeeLevel, 4);
  EXPECT_FALSE(g.staffInvestChanged);

  // Going from 2 to 3 would pass the expected 2, so the level waits for the answer. Calling
  // messageYesHandler stands for pressing yes.
  staff.PlusEmpSalary(nullptr);
  EXPECT_EQ(shownBox(), MSG_CONFIRM_RAISE_SALARY);
  EXPECT_EQ(g.salaryLevel, 2);
  g.messageYesHandler();
  EXPECT_EQ(g.salaryLevel, 3);
  EXPECT_TRUE(g.staffInvestChanged);
  EXPECT_TRUE(staff.salaryMinus->isEnabled());

  // Below the staff's expectation the raise needs no question; level 4 ends the plus button.
  g.expectedSalaryLevel = 4;
  // Back to 2, now below the expected 4, which makes the staff unsatisfied. The two raises that
  // follow reach 4 and take effect without a question.
  staff.MinusEmpSalary(nullptr);
  staff.UpdateView();
  EXPECT_EQ(text(staff.satisfactionLabel), "Unsatisfied");
  staff.PlusEmpSalary(nullptr);
  staff.PlusEmpSalary(nullptr);
  EXPECT_EQ(g.salaryLevel, 4);
  EXPECT_FALSE(staff.salaryPlus->isEnabled());
  // Four presses bring the level from 4 to 0, and the fifth must leave it there.
  for (int i = 0; i < 5; ++i) staff.MinusEmpRate(nullptr);
  EXPECT_EQ(g.employeeLevel, 0);
  EXPECT_FALSE(staff.employeeMinus->isEnabled());

  tap(Vec2(64, 44));
  EXPECT_EQ(hub->count("CloseHuman"), 1);
}

TEST_F(CompanyScreensTest, TheCostOfALargeFleetPassesThirtyTwoBits) {
  Global& g = global();
  g.aircraftModels[kJet].crew = 400;
  g.planeCount[0] = 8000;
  for (int i = 0; i < 8000; ++i) g.planes[0][i] = {.id = i + 1, .model = kJet};
  g.employeeLevel = 4;
  g.salaryLevel = 4;
  Human& staff = underHub(Human::create());
  // Held in 64 bits so that the product with the salary is computed in 64 bits too. The assertion
  // then proves the fleet is large enough for the case to mean something.
  const std::int64_t crew = g.staffCounts[0];
  ASSERT_GT(crew * g.staffSalaries[0], std::int64_t{INT32_MAX});
  // The salary is in dollars and the label in thousands, so the division comes after the
  // multiplication.
  EXPECT_EQ(text(staff.costLabels[0]),
            fmt::sprintf("%sK", SignCurrencyLDollor(crew * g.staffSalaries[0] / 1000)));
}

TEST_F(CompanyScreensTest, InvestmentCostsGrowWithTheNetworkWhileTheCurrentLinesStay) {
  Global& g = global();
  g.adLevel = 3;
  g.customerServiceLevel = 0;
  g.routeCount[0] = 10;
  // -1 in all five places leaves the routes without aircraft, so they add to the network but bring
  // no seats.
  for (int i = 0; i < 10; ++i) g.routes[0][i] = {.planeIds = {-1, -1, -1, -1, -1}};
  for (int c = 0; c < 4; ++c) g.myAirports[c][1].slotsHeld = 5;
  // Owned by this company because 11 is the id in companyIds[0].
  g.airports[30].ownerCompanyId = 11;
  Investment& investment = underHub(Investment::create());
  EXPECT_EQ(g.helpTopic, 1);
  // The cost is 256 for each level on this network: 3 x 256 = 768 here, and 4 x 256 = 1,024 after
  // the plus below.
  EXPECT_EQ(investment.advertisingCostShown, 768);
  EXPECT_EQ(text(investment.costLabels[0]), "$ 768K/mo");
  EXPECT_EQ(text(investment.costLabels[1]), "$ 0K/mo");
  // Without tanks the fuel block says so and cannot buy.
  EXPECT_TRUE(investment.noTankNotice->isVisible());
  EXPECT_FALSE(investment.purchaseButton->isEnabled());
  EXPECT_FALSE(investment.averagePriceLabel->isVisible());

  investment.AdLevelPlus(nullptr);
  EXPECT_EQ(text(investment.levelNames[0]), "Extra High");
  EXPECT_EQ(investment.advertisingCostShown, 1024);
  EXPECT_FALSE(investment.plusButtons[0]->isEnabled());
  EXPECT_TRUE(g.staffInvestChanged);
  // Cleared so that the next two presses can be judged: advertising is at its top and service at
  // 0, so neither may set it again.
  g.staffInvestChanged = false;
  investment.AdLevelPlus(nullptr);
  investment.ServiceLevelMinus(nullptr);
  EXPECT_FALSE(g.staffInvestChanged);
  EXPECT_EQ(g.adLevel, 4);

  tap(Vec2(64, 44));
  EXPECT_EQ(hub->count("CloseInvestment"), 1);
}

// Adds a server of its own, so a purchase goes through a real request and answer. The base SetUp
// must run first, because it clears the airports that get their tanks here.
class FuelPurchaseTest : public CompanyScreensTest {
 protected:
  void SetUp() override {
    CompanyScreensTest::SetUp();
    const std::string address = test::testAddress(3);
    server = std::make_unique<test::LoopbackServer>(address, test::kFirstServerPort);
    // A failed assertion in SetUp keeps the test body from running, so no test goes on without a
    // server.
    ASSERT_TRUE(server->ok());
    Global& g = global();
    g.serverUrlFormat = "http://" + address + ":" + std::to_string(test::kFirstServerPort) + "/%s";
    g.myAirports[5][0].fuelTanks = 2;
    g.myAirports[9][2].fuelTanks = 1;
    // The 3 tanks hold 60, which leaves room for 14.5. Cash is the tighter limit, at 13.
    g.fuelHeld = 45.5f;
    g.fuelAvgPrice = 800;
    g.cash = 10'000;
    g.fuelPriceHistory[0] = 1000;
    g.fuelPriceHistory[1] = 1000;
  }
  // Goes through the investment screen, as a player would, and runs half a second of frames before
  // the panel is used.
  PurchaseOil& open() {
    Investment& investment = underHub(Investment::create());
    investment.Purchase(nullptr);
    frames(10, 0.05f);
    return *investment.purchaseOil();
  }
  std::unique_ptr<test::LoopbackServer> server;
};

TEST_F(FuelPurchaseTest, PlusStopsAtTheCashAndAHeldPlusRepeats) {
  PurchaseOil& panel = open();
  EXPECT_EQ(text(panel.tankLabel), "3");
  EXPECT_EQ(text(panel.capacityLabel), "60Mℓ");
  EXPECT_EQ(text(panel.storedLabel), "45.50Mℓ");
  EXPECT_EQ(text(panel.changeLabel), "   -");
  EXPECT_FALSE(panel.purchaseButton->isEnabled());

  // Held: one at the press, one after half a second, then one each 0.05 s until the cash ends it.
  const Vec2 plus = panel.plusPicture->position();
  Touch finger;
  finger.location = plus;
  panel.touchBegan(finger);
  EXPECT_EQ(panel.amount, 1);
  frames(1, 0.45f);
  EXPECT_EQ(panel.amount, 1);
  frames(1, 0.1f);
  EXPECT_EQ(panel.amount, 2);
  // Thirty frames leave time for far more than the 11 steps still possible, so it is the cash that
  // stops the count and not the clock.
  for (int i = 0; i < 30; ++i) frames(1, 0.05f);
  EXPECT_EQ(panel.amount, 13);  // 13 x 750 = 9,750; a 14th would pass the cash
  EXPECT_EQ(text(panel.totalLabel), "$ 9,750K");
  panel.touchEnded(finger);
  // Letting go has to end the repeat, or the amount would keep climbing by itself.
  EXPECT_EQ(panel.repeatMode, PurchaseOil::kNoRepeat);
  EXPECT_TRUE(panel.purchaseButton->isEnabled());
}

TEST_F(FuelPurchaseTest, APurchaseIsConfirmedSentAndBooked) {
  server->answer(kBuyFuel, "buy_fuel_ok");
  PurchaseOil& panel = open();
  // Picks the largest amount that both the cash and the tanks allow, and asks at once without a
  // press on the purchase button.
  panel.Full(nullptr);
  EXPECT_EQ(panel.amount, 13);
  ASSERT_EQ(shownBox(), MSG_CONFIRM_BUY_FUEL);
  global().messageYesHandler();
  // The amount returns to 0 only once the answer has been booked, so the figures below can be read
  // after this.
  ASSERT_TRUE(waitFor([&] { return panel.amount == 0; }));
  EXPECT_EQ(server->seen().back().body, "userid=mina&passwd=pw&fuel_buy_amount=13");
  Global& g = global();
  EXPECT_EQ(g.fuelHeld, 58.5f);
  // 10,000 - 13 x 750 = 250.
  EXPECT_EQ(g.cash, 250);
  EXPECT_EQ(g.fuelAvgPrice, 788);  // (36,400 + 9,750 + 0.5) / 58.5
  EXPECT_EQ(hub->count("updateMoneyView"), 1);
  frames(12, 0.05f);
  EXPECT_EQ(shownBox(), MSG_ORDER_PROCESSED);
}

TEST_F(FuelPurchaseTest, ARefusedPurchaseChangesNothingAndFullTanksBuyNothing) {
  server->answer(kBuyFuel, "not_enough_cash");
  PurchaseOil& panel = open();
  panel.amount = 4;
  // The amount was set from outside, so the labels and buttons must be brought in line with it.
  panel.updateView();
  panel.Purchase(nullptr);
  global().messageYesHandler();
  // Both parts are needed: the server sees the request before the panel has dealt with the answer,
  // and the panel may not be connecting before the request goes out.
  ASSERT_TRUE(waitFor([&] { return server->seen().size() == 1 && !panel.connecting(); }));
  frames(12, 0.05f);
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  EXPECT_EQ(global().cash, 10'000);
  EXPECT_EQ(global().fuelHeld, 45.5f);
  // The chosen amount survives a refusal, along with cash and fuel.
  EXPECT_EQ(panel.amount, 4);
  showMessageVC(false, false);

  // Exactly the capacity of the three tanks. The cash is still there, so the full tanks alone
  // switch the buttons off.
  global().fuelHeld = 60;
  panel.amount = 0;
  panel.updateView();
  EXPECT_EQ(text(panel.amountLabel), "Full");
  EXPECT_FALSE(panel.plusEnabled);
  EXPECT_FALSE(panel.minusEnabled);
  EXPECT_FALSE(panel.purchaseButton->isEnabled());
  EXPECT_FALSE(panel.fullButton->isEnabled());
}

}  // namespace
}  // namespace vantorra
