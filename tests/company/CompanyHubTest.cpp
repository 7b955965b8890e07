// The hub's side of the company screens: opening and closing them from its buttons, the levels
// sent when the staff or investment screen closes, and the leader board's music and bar.
#include <string>
#include <vector>

#include "company/Human.h"
#include "company/Investment.h"
#include "company/Rank.h"
#include "company/Report.h"
#include "core/state/Global.h"
#include "engine/Label.h"
#include "main/GameMain.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

// Without a leading slash; bodiesTo adds it to match the path the server saw.
constexpr char kChangeHuman[] = "RU_Dodove/invest/change_human.php";
constexpr char kChangeInvest[] = "RU_Dodove/invest/change_invest.php";

// Runs the real hub against a scripted server. The levels are written before enterHub, and
// customerServiceLevel starts at its top, 4, so that a plus on it has nowhere to go.
class CompanyHubTest : public test::RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "pw", 0);
    Global& g = global();
    g.salaryLevel = 1;
    g.employeeLevel = 2;
    g.adLevel = 0;
    g.customerServiceLevel = 4;
    server->answer(kChangeHuman, "change_human_ok");
    server->answer(kChangeInvest, "change_invest_ok");
    enterHub();
  }
  // Needed before looking at what was sent: a request still on its way would make an empty list
  // mean nothing.
  bool settled() {
    return waitFor([&] { return hub->pendingRequests() == 0; });
  }
  // Keeps repeats, so comparing the whole list also catches a request sent twice.
  std::vector<std::string> bodiesTo(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const auto& seen : server->seen())
      if (seen.path == "/" + path) bodies.push_back(seen.body);
    return bodies;
  }
};

TEST_F(CompanyHubTest, TheStaffAndInvestmentScreensSendTheirLevelsOnlyWhenChanged) {
  hub->HumanAction();
  auto* staff = hub->subScreen<Human>(SubScreen::Human);
  ASSERT_NE(staff, nullptr);
  EXPECT_FALSE(global().mapInputEnabled);
  hub->CloseHuman();
  ASSERT_TRUE(settled());
  EXPECT_TRUE(bodiesTo(kChangeHuman).empty());
  // Map input is back as soon as the screen is told to close; its removal is checked only after
  // half a second.
  EXPECT_TRUE(global().mapInputEnabled);
  runFor(0.5f);
  EXPECT_EQ(hub->subScreen(SubScreen::Human), nullptr);

  // A plus and a minus send the levels unchanged, as they stand.
  hub->HumanAction();
  staff = hub->subScreen<Human>(SubScreen::Human);
  // The level goes 2, 3, 2. Pressing is what counts as a change, not a comparison with the level
  // at opening.
  staff->PlusEmpRate(nullptr);
  staff->MinusEmpRate(nullptr);
  hub->CloseHuman();
  ASSERT_TRUE(settled());
  // Both levels travel together, although the salary was never touched.
  EXPECT_EQ(bodiesTo(kChangeHuman),
            std::vector<std::string>{"userid=mina&passwd=pw&salary_rate=1&employee_rate=2"});
  runFor(0.5f);

  hub->InvestmentAction();
  auto* investment = hub->subScreen<Investment>(SubScreen::Investment);
  ASSERT_NE(investment, nullptr);
  // Raises adLevel from 0 to 1, which alone is reason enough to send.
  investment->AdLevelPlus(nullptr);
  investment->ServiceLevelPlus(nullptr);  // at 4 already: nothing
  hub->CloseInvestment();
  ASSERT_TRUE(settled());
  EXPECT_EQ(bodiesTo(kChangeInvest),
            std::vector<std::string>{"userid=mina&passwd=pw&invest_adv=1&invest_svc=4"});
}

TEST_F(CompanyHubTest, TheReportFollowsADownloadAndTheLeaderBoardComesOverTheBar) {
  global().cash = 500;
  hub->ReportAction();
  auto* report = hub->subScreen<Report>(SubScreen::Report);
  ASSERT_NE(report, nullptr);
  EXPECT_EQ(report->tag(), TAG_SCREEN_1);
  global().cash = 900;
  // The open report picks up the new cash without being built again.
  hub->updateAllScreen();
  EXPECT_EQ(report->values[Report::kCash]->string(), "$ 900K");
  hub->CloseReport();
  runFor(0.5f);
  EXPECT_EQ(hub->subScreen(SubScreen::Report), nullptr);

  hub->RankAction();
  VTLayer* board = hub->subScreen(SubScreen::Rank);
  ASSERT_NE(board, nullptr);
  // While the board is up the money bar is hidden and the music changes; closing undoes both at
  // once, with no frames run in between.
  EXPECT_EQ(board->zOrder(), 10001);
  EXPECT_FALSE(hub->childByTag(TAG_MONEY_BAR)->isVisible());
  EXPECT_EQ(root->music().kind, BackgroundMusic::kLeaderBoard);
  hub->CloseRank();
  EXPECT_TRUE(hub->childByTag(TAG_MONEY_BAR)->isVisible());
  EXPECT_EQ(root->music().kind, BackgroundMusic::kInGame);
  EXPECT_TRUE(global().mapInputEnabled);
}

}  // namespace
}  // namespace vantorra
