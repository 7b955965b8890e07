// The leader board under a recording hub: its rows by display row, the own row's highlight and
// the medals of the list shown, logos, and scrolling the hundred rows of each list.
#include "company/Rank.h"

#include <string>

#include "../main/HubScreenFixture.h"
#include "account/SendMail.h"
#include "account/SentMailArchive.h"
#include "core/protocol/LogoCache.h"
#include "core/state/MessageIds.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/RecycledList.h"
#include "engine/EditBox.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "support/AppFixture.h"
#include "support/LoopbackServer.h"
#include "support/TestAddress.h"

namespace vantorra {
namespace {

// Checks the leader board from the texts of a single row up to a mail sent to a listed owner. The
// first test calls the text functions directly; the others write the ranking tables into Global,
// build the screen under the hub, and then read its nodes or tap at screen coordinates. The tables
// are filled before the screen is opened, and a list changed afterwards is shown by switching to
// it. Where an action needs time to take effect, frames are run before the result is read.
TEST(RankTextTest, ChangesStarsAndScores) {
  struct Case {
    std::int32_t change;
    const char* arrow;
    const char* number;
  } cases[] = {{30001, " ", "N"}, {-3, "▼", "3"},        {0, " ", " -"},
               {5, "▲", "5"},     {30000, "▲", "30000"}, {INT32_MIN, "▼", "2147483648"}};
  // 30000 is still written as a number, while 30001 turns into N without an arrow. INT32_MIN is
  // included because its magnitude, 2147483648, does not fit a signed 32-bit value, so negating it
  // in that type would not give the number expected here.
  for (const Case& c : cases) {
    EXPECT_EQ(rankChangeText(c.change).arrow, c.arrow) << c.change;
    EXPECT_EQ(rankChangeText(c.change).number, c.number) << c.change;
  }
  EXPECT_EQ(rankStarsText(0), "");
  EXPECT_EQ(rankStarsText(2), "★★");
  EXPECT_EQ(rankStarsText(12), "★12");
  EXPECT_EQ(rankScoreText(0, 999'999'999), "999,999,999K");
  // 5,000,000,000 is divided by 1000 and its unit moves from K to M, whereas the nine digits above
  // stay whole.
  EXPECT_EQ(rankScoreText(0, 5'000'000'000), "5,000,000M");
  // Passengers and cargo are 32-bit figures.
  EXPECT_EQ(rankScoreText(1, 4'294'967'296 + 1'234), "1,234");
}

class RankTest : public test::HubScreenFixture {
 protected:
  // `count` entries in every list, stored from the last display row to the first, so that an
  // entry's index is never its row.
  void fill(int count) {
    Global& g = global();
    g.channel = 2;
    g.companyNames[0] = "Polaris Air";
    g.alliances = {};
    g.allianceCount = 1;
    g.alliances[0] = {.id = 4, .logoIndex = 3};
    for (int list = 0; list < 3; ++list) {
      g.rankingCounts[list] = count;
      for (int i = 0; i < count; ++i) {
        // With a count of 100 the entry of row 2 sits at index 97, so code that took the index for
        // the row would show another company.
        const int row = count - 1 - i;
        g.rankings[list][i] = {.row = row, .rank = row + 1, .score = 1000 - row, .logoIndex = 5};
        g.rankingCompanyNames[list][i] = "Company " + std::to_string(row);
        g.rankingNicknames[list][i] = "owner" + std::to_string(row);
      }
    }
  }
  Rank& open() { return underHub(Rank::create(), 0, TAG_SCREEN_1); }
  std::string place(Rank& rank, int row) {
    return rank.slotOfRow(row).labels[Rank::kPlace]->string();
  }
  std::string company(Rank& rank, int row) {
    return rank.slotOfRow(row).labels[Rank::kCompany]->string();
  }
  // Scrolls the list so that its top shows `row`.
  void scrollTo(Rank& rank, float row) {
    CustomScrollView* view = rank.scrollList->scrollView();
    // The smallest offset puts row 0 at the top, and each row further down adds one row height.
    // The row is a float, so 3.5 stops halfway through a row.
    view->setContentOffset(view->minContainerOffset() + Vec2(0, row * Rank::kRowHeight));
    frames(1);
  }
};

TEST_F(RankTest, EveryRowShowsTheEntryOfItsDisplayRowWhileScrollingAHundred) {
  fill(100);
  global().myRanks = {30001, 30001, 30001};
  Rank& rank = open();
  for (int list = 0; list < 3; ++list) {
    if (list == 1) rank.Passenger(nullptr);
    if (list == 2) rank.Cargo(nullptr);
    scrollTo(rank, 0);
    // Steps of 3.5 are exact in binary, so the walk reaches 98 itself at its 29th position, and
    // every second position stops between two rows.
    for (float top = 0; top <= 98; top += 3.5f) {
      scrollTo(rank, top);  // beyond the end the view stops at the last rows
      for (int row = rank.scrollList->firstRow();
           row < rank.scrollList->firstRow() + Rank::kRowSlots; ++row) {
        ASSERT_EQ(place(rank, row), std::to_string(row + 1)) << "list " << list << " row " << row;
        ASSERT_EQ(company(rank, row), "Company " + std::to_string(row));
      }
    }
    EXPECT_EQ(rank.scrollList->firstRow(), 100 - Rank::kRowSlots);
  }
  // An own rank of 30001 is no place in the list: the place becomes a dash, the change stays blank
  // and no row is highlighted.
  EXPECT_EQ(rank.myPlace->string(), " -");
  EXPECT_EQ(rank.myChange->string(), "");
  EXPECT_FALSE(rank.ownRowHighlight->isVisible());
}

TEST_F(RankTest, AShortListEndsOnBlankRows) {
  fill(40);
  Rank& rank = open();
  // The container is one row taller than the list, so 40 entries give 41 * 56 = 2296.
  EXPECT_EQ(rank.scrollList->scrollView()->container()->contentSize().height, 41 * 56);
  global().rankingCounts[1] = 5;
  // Only the first five entries are rewritten. Those at 5 to 39 remain from fill(40), with row 7
  // still at index 32, so the blank row checked below shows that reading stops at the new count.
  for (int i = 0; i < 5; ++i) global().rankings[1][i] = {.row = i, .rank = i + 1};
  rank.Passenger(nullptr);
  EXPECT_EQ(rank.scrollList->scrollView()->container()->contentSize().height, 6 * 56);
  EXPECT_EQ(place(rank, 4), "5");
  const Rank::RowSlot& blank = rank.slotOfRow(7);
  EXPECT_EQ(blank.labels[Rank::kPlace]->string(), "");
  EXPECT_FALSE(blank.logo->isVisible());
  EXPECT_FALSE(blank.viewButton->isVisible());
  EXPECT_FALSE(blank.mailButton->isVisible());
}

TEST_F(RankTest, TheHighlightAndTheMedalsFollowTheListShown) {
  fill(100);
  Global& g = global();
  // Ranks start at 1 and display rows at 0: the own company is on row 2 of the first list, row 0
  // of the passenger list and row 1 of the cargo list.
  g.myRanks = {3, 1, 2};
  g.myRankChanges = {-2, 30001, 0};
  // The cargo list has two entries only.
  g.rankingCounts[2] = 2;
  g.rankings[2][0] = {.row = 1, .rank = 2};
  g.rankings[2][1] = {.row = 0, .rank = 1};
  Rank& rank = open();
  // The own row is display row 2, whose entry is stored at index 97.
  ASSERT_TRUE(rank.ownRowHighlight->isVisible());
  EXPECT_EQ(rank.ownRowHighlight->position(), rank.scrollList->rowOrigin(2) + Vec2(0, 56));
  EXPECT_EQ(rank.myPlace->string(), "3");
  EXPECT_EQ(rank.myArrow->string(), "▼");
  EXPECT_EQ(rank.myChange->string(), "2");
  EXPECT_FALSE(rank.slotOfRow(2).buttonsEnabled);
  EXPECT_TRUE(rank.slotOfRow(1).buttonsEnabled);

  rank.Cargo(nullptr);
  EXPECT_EQ(rank.ownRowHighlight->position(), rank.scrollList->rowOrigin(1) + Vec2(0, 56));
  // Two cargo entries leave nothing for a third medal to mark, so it is hidden. The switch to the
  // full passenger list below has to bring it back.
  EXPECT_TRUE(rank.medals[1]->isVisible());
  EXPECT_FALSE(rank.medals[2]->isVisible());
  EXPECT_EQ(rank.medals[0]->position().y, rank.scrollList->rowOrigin(0).y + 45);
  EXPECT_EQ(rank.myChange->string(), " -");
  EXPECT_EQ(rank.scoreCaption->string(), "Cargo");
  rank.Passenger(nullptr);
  // The passenger change is 30001, so the text has to be read again for the list shown and not
  // kept from the cargo list's 0.
  EXPECT_EQ(rank.myChange->string(), "N");
  EXPECT_TRUE(rank.medals[2]->isVisible());
}

TEST_F(RankTest, LogosComeFromTheCacheByItsFileNameAndAnUnknownAllianceShowsNone) {
  fill(3);
  Global& g = global();
  // A name that is no file name as it stands.
  g.rankingCompanyNames[0][2] = "Sky/Line ../Air";
  // With three entries, index 2 is row 0 and index 1 is row 1. The negative logo index makes row 0
  // take its picture from the cache, while row 2 keeps the index 5 that fill gave it.
  g.rankings[0][2].logoIndex = -1;
  g.rankings[0][2].allianceId = 4;
  g.rankings[0][1].allianceId = 77;  // not among the channel's alliances
  Image picture(100, 100, std::vector<uint8_t>(100 * 100 * 4, 200));
  // The picture goes under channel 2, the channel set by fill, and has to be there before the
  // screen opens and looks for it.
  ASSERT_TRUE(LogoCache::inWritableFolder().store(2, "Sky/Line ../Air", picture));
  Rank& rank = open();
  const Rank::RowSlot& custom = rank.slotOfRow(0);
  EXPECT_TRUE(custom.logo->isVisible());
  // The stored picture is 100 pixels wide, so 0.48 shows it at 48; the built-in logo of row 2 gets
  // twice that scale.
  EXPECT_FLOAT_EQ(custom.logo->scale(), 0.48f);
  EXPECT_TRUE(custom.allianceLogo->isVisible());
  EXPECT_FALSE(rank.slotOfRow(1).allianceLogo->isVisible());
  EXPECT_TRUE(rank.slotOfRow(2).logo->isVisible());
  EXPECT_FLOAT_EQ(rank.slotOfRow(2).logo->scale(), 0.96f);
}

TEST_F(RankTest, TheViewButtonShowsThatCompanyAndTheOwnRowsDoesNothing) {
  fill(10);
  global().myRanks = {1, 1, 1};
  open();
  // This is the top left corner of row 0 on the screen, (112, 496). Since y grows upwards, row n
  // starts n * 56 lower, and the tap on row 2 lands at (926, 364).
  const Vec2 rowTop = Vec2(112, 80 + 416);
  // Row 2's view button, then the own row 0's.
  tap(rowTop + Vec2(794 + 20, -2 * 56 - 20));
  EXPECT_EQ(global().companyNames[1], "Company 2");
  EXPECT_EQ(global().viewId, VIEW_COMPETITOR);
  EXPECT_EQ(hub->count("changeView"), 1);
  tap(rowTop + Vec2(794 + 20, -20));
  // The count is still 1 from the tap on row 2, so the own row's button asked for no second change
  // of view.
  EXPECT_EQ(hub->count("changeView"), 1);
  tap(Vec2(64, 44));
  EXPECT_EQ(hub->count("CloseRank"), 1);
}

TEST_F(RankTest, AMailToARowsOwnerIsConfirmedSentArchivedAndAFailureKeepsThePanel) {
  const std::string address = test::testAddress(4);
  test::LoopbackServer server(address, test::kFirstServerPort);
  ASSERT_TRUE(server.ok());
  Global& g = global();
  // The request's path takes the place of %s, which is why the answers below are registered under
  // the path alone.
  g.serverUrlFormat = "http://" + address + ":" + std::to_string(test::kFirstServerPort) + "/%s";
  g.userId = "mina";
  g.userPassword = "pw";
  g.nickname = "Mina";
  g.serverNow = 20240612235959;
  fill(10);
  g.myRanks = {1, 1, 1};
  Rank& rank = open();
  const Vec2 rowTop = Vec2(112, 80 + 416);
  tap(rowTop + Vec2(852 + 20, -3 * 56 - 20));  // row 3's mail button
  frames(10);
  SendMail* panel = rank.composePanel();
  ASSERT_NE(panel, nullptr);
  // Row 3 is stored at index 6 of the ten, and the recipient is that entry's nickname, not its
  // company name.
  EXPECT_EQ(panel->outgoing().recipient, "owner3");
  panel->contentBox->setText("a&b+c`d");

  // Runs one whole sending: Send asks for confirmation, the stored handler is called in place of a
  // tap on Yes, and the wait ends once no request is pending and a box reports the outcome. The
  // mail panel must be open beforehand.
  const auto confirmAndWait = [&] {
    rank.Send();
    ASSERT_NE(sceneMessageBox(), nullptr);
    EXPECT_EQ(sceneMessageBox()->id(), MSG_CONFIRM_SEND_MAIL);
    g.messageYesHandler();
    ASSERT_TRUE(waitFor([&] { return rank.pendingRequests() == 0 && sceneMessageBox(); }));
  };
  server.answer("RU_Dodove/message/send_message_2.php", "Sorry. Now the turn is changing");
  confirmAndWait();
  EXPECT_EQ(sceneMessageBox()->id(), MSG_COMMUNICATION_ERROR);
  EXPECT_NE(rank.composePanel(), nullptr);
  // The error box is taken down so that the second round starts without it and finds its own
  // confirmation box.
  showMessageVC(false, false);

  server.answer("RU_Dodove/message/send_message_2.php", "message_send_ok");
  confirmAndWait();
  EXPECT_EQ(sceneMessageBox()->id(), MSG_MAIL_SENT);
  const std::string body = server.seen().back().body;
  EXPECT_NE(body.find("to_nickname=owner3"), std::string::npos) << body;
  // The ampersand and the plus are escaped, while the backquote, which separates the tokens of a
  // reply, is dropped from the text.
  EXPECT_NE(body.find("content=a%26b%2bcd"), std::string::npos) << body;
  frames(10);
  EXPECT_EQ(rank.composePanel(), nullptr);
  const std::vector<SentMailEntry> sent = SentMailArchive::playerMail(g).read();
  // Two sendings were tried and one entry is stored, so the refused one left nothing in the
  // archive.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].recipient, "owner3");
}

}  // namespace
}  // namespace vantorra
