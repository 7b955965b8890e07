// A player founds an airport in Magadan and, once it stands, upgrades it; another buys Magadan's
// state airport, renames it and sets its prices and banner, which a second player sees at the
// airport and answers by mail, and sells it back. After each the game holds what the server
// holds.
#include "AirportJourneyFixture.h"
#include "account/SendMail.h"
#include "airports/BuildAirportVC.h"
#include "airports/BuyAirportVC.h"
#include "airports/ManageAirportVC.h"
#include "airports/UpgradeAirportVC.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

// Business 1 and tourism 2: an airport of 55,000 K$ to found, a state airport of level 1.
constexpr int kMagadan = 333;

// Neither test opens an airport screen in SetUp, because the first one begins with a place that
// has no airport yet. Each test calls viewAirport itself once there is something to show.
class AirportOwnershipJourney : public AirportJourneyFixture {
 protected:
  // Each city takes three consecutive entries, so place runs from 0 to 2: Magadan's place 1 is
  // entry 333 * 3 + 1 = 1000. The index isn't checked.
  AirportRecord& record(int place) { return global().airports[kMagadan * 3 + place]; }
  // Opens a pop-up from the airport screen and waits until its main button can be pressed, since
  // the title alone may show before that. The button is looked up afresh on every poll and may be
  // null while its panel doesn't exist yet. The airport screen must already be open, because
  // airport() is dereferenced without a check.
  bool openedAndPriced(const std::string& picture, const std::string& title,
                       MenuItemSprite* (*button)(AirportVC&)) {
    if (!open(picture, title)) return false;
    return player.waitFor([&] {
      MenuItemSprite* b = button(*airport());
      return b && b->isEnabled();
    });
  }
};

// Follows one airport through its levels: -2 while it is being built, 0 once it stands. Building
// and upgrading share the same countdown field, so it has to be back at 0 before the upgrade's own
// time can be checked.
TEST_F(AirportOwnershipJourney, AnAirportIsFoundedAndOnceItStandsUpgraded) {
  Global& g = global();
  const std::int64_t cash = g.cash;
  const std::int32_t credits = g.credits;
  ASSERT_TRUE(foundAirport(kMagadan, 1, "Sokol Field", "SKF"));
  EXPECT_EQ(g.cash, cash - 55'000);
  EXPECT_EQ(g.credits, credits - 5);
  EXPECT_EQ(record(1).level, -2);
  // The countdown has begun.
  EXPECT_NEAR(g.airportWorkSecondsLeft, 43'200, 10);
  expectClientHoldsWhatServerHolds(p);

  // Twelve hours on, the month has turned and the airport stands.
  ASSERT_EQ(tokensOf(control("clock", "seconds=43201")).back(), "clock_ok");
  // The clock was moved one second past the 43,200 of the building time. The new level reaches the
  // game with the turn, so the turn number must have changed and the download must have ended
  // before the record is read.
  playUntilTheTurnIsAsked();
  ASSERT_TRUE(player.waitFor([&] { return g.currentTurn == 1 && !root->downloadRunning(); }));
  passTheMonthsCard();
  EXPECT_EQ(record(1).level, 0);
  EXPECT_EQ(g.airportWorkSecondsLeft, 0);

  ASSERT_TRUE(viewAirport(kMagadan, 1));
  // Cash is read again here, after the turn, so that the 20,000 checked below is the upgrade's
  // price alone and nothing the month itself changed.
  const std::int64_t before = g.cash;
  ASSERT_TRUE(openedAndPriced("Image/Airport/airport_upgrade_btn.png", "Upgrade Airport",
                              [](AirportVC& a) -> MenuItemSprite* {
                                return a.upgradePanel() ? a.upgradePanel()->upgradeButton : nullptr;
                              }));
  ASSERT_TRUE(player.tapPicture("Image/Button/arrow_r_btn.png"));
  ASSERT_TRUE(player.tapCaption("Upgrade"));
  ASSERT_TRUE(closeBox(MSG_CONFIRM_UPGRADE_AIRPORT));
  ASSERT_TRUE(closeBox(MSG_AIRPORT_UPGRADE_STARTED));
  EXPECT_EQ(g.cash, before - 20'000);
  EXPECT_EQ(g.airportWorkCity, kMagadan);
  EXPECT_EQ(g.airportWorkAirport, 1);
  // Two hours, with ten seconds of tolerance because the countdown goes on while the boxes are
  // being closed.
  EXPECT_NEAR(g.airportWorkSecondsLeft, 7'200, 10);
  expectClientHoldsWhatServerHolds(p);
}

// The steps build on each other: the purchase makes the player the owner, which the renaming, the
// pricing and the sale rely on, and the banner set here is what the second player reads later. Two
// players log in by turns on the same game, so g holds whichever of them is logged in.
TEST_F(AirportOwnershipJourney, AStateAirportIsBoughtRenamedPricedAnsweredAndSold) {
  Global& g = global();
  const std::int64_t cash = g.cash;
  ASSERT_TRUE(viewAirport(kMagadan, 0));
  ASSERT_TRUE(openedAndPriced("Image/Airport/buy_airport_btn.png", "Buy Airport",
                              [](AirportVC& a) -> MenuItemSprite* {
                                return a.buyPanel() ? a.buyPanel()->buyButton : nullptr;
                              }));
  ASSERT_TRUE(player.tapCaption("Buy"));
  ASSERT_TRUE(closeBox(MSG_CONFIRM_BUY_AIRPORT));
  ASSERT_TRUE(closeBox(MSG_AIRPORT_BOUGHT));
  EXPECT_EQ(g.cash, cash - 75'000);
  EXPECT_EQ(record(0).ownerCompanyId, g.companyIds[0]);
  expectClientHoldsWhatServerHolds(p);

  ASSERT_TRUE(open("Image/Button/edit_btn.png", "Change Airport Name"));
  ASSERT_TRUE(player.type("New Airport Name", "Sokol Gate"));
  ASSERT_TRUE(player.type("New Airport Code", "SKG"));
  ASSERT_TRUE(player.tapCaption("OK"));
  // Renaming ends without a notice, so the closing of its panel is the sign that the new name can
  // be read.
  ASSERT_TRUE(player.waitFor([&] { return airport()->renamePanel() == nullptr; }));
  EXPECT_EQ(g.airportNames[kMagadan * 3], "Sokol Gate");

  ASSERT_TRUE(open("Image/Airport/airport_manage_btn.png", "Airport Management"));
  ManageAirportVC* panel = airport()->managePanel();
  ASSERT_NE(panel, nullptr);
  // Read once the panel is open and before any tap, as the starting point for the check of the
  // slot price below.
  const std::int32_t slotPrice = g.airportPriceEdits[0];
  ASSERT_TRUE(player.tap(panel->rows[0].plus));
  ASSERT_TRUE(player.tap(panel->rows[2].minus));
  ASSERT_TRUE(player.type("Banner", "Fly Sokol: best transfers in the east"));
  // Leaving the panel is what submits the edits: the notice follows the back button, with no
  // separate confirmation. The panel pointer isn't used after this tap.
  ASSERT_TRUE(player.tapPicture("Image/Button/back_btn.png"));
  ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
  // One tap on plus raises the price by 1, and the result is looked for in the record's
  // slotCostNext.
  EXPECT_EQ(record(0).slotCostNext, slotPrice + 1);
  expectClientHoldsWhatServerHolds(p);

  // A second player sees the banner at the airport and writes to its owner.
  TestPlayer theo{.id = "theo01",
                  .password = "hidden9",
                  .nickname = "Theo",
                  .company = "Theo Jet",
                  .code = "THE",
                  .hub = 157};
  join(theo);
  // The first player has to leave before the second can log in; the same is done in reverse before
  // the sale.
  root->Exit();
  ASSERT_TRUE(logIn(theo));
  passTheMonthsCard();
  ASSERT_TRUE(viewAirport(kMagadan, 0));
  EXPECT_EQ(airport()->bannerLabel->string(), "Fly Sokol: best transfers in the east");
  ASSERT_TRUE(player.tap(airport()->mailButton));
  ASSERT_TRUE(player.waitFor([&] { return airport()->sendMailPanel() != nullptr; }));
  player.play(0.5f);
  EXPECT_EQ(airport()->sendMailPanel()->recipientBox->text(), p.company);
  // The recipient comes filled in with the owner's company and can't be edited, so only the
  // content is typed.
  EXPECT_FALSE(airport()->sendMailPanel()->recipientBox->isEnabled());
  EditBox* content = airport()->sendMailPanel()->contentBox;
  ASSERT_TRUE(player.tap(content));
  content->insertText("Room for `my` flights & yours?");
  content->endEditing();
  player.play(0.2f);
  ASSERT_TRUE(player.tap(airport()->sendMailPanel()->sendButton));
  ASSERT_TRUE(closeBox(MSG_CONFIRM_SEND_MAIL));
  ASSERT_TRUE(closeBox(MSG_MAIL_SENT));
  EXPECT_EQ(airport()->sendMailPanel(), nullptr);
  {
    // The mail is read straight from the server's database, because the game is logged in as its
    // sender and not its recipient. The braces end the statement and the connection before the
    // journey goes on.
    standin::Database db(data.path() + "/standin.sqlite");
    standin::Statement mail = db.query(
        "SELECT m.from_nickname, m.content FROM mails m JOIN companies c ON c.id = "
        "m.to_company_id WHERE c.name = ?",
        p.company);
    ASSERT_TRUE(mail.step());
    EXPECT_EQ(mail.text(0), "Theo");
    // The backticks typed above are gone from the stored text, while the ampersand and the
    // question mark arrive unchanged.
    EXPECT_EQ(mail.text(1), "Room for my flights & yours?");
  }
  expectClientHoldsWhatServerHolds(theo);

  // The owner sells it back for 90 % of its price.
  root->Exit();
  ASSERT_TRUE(logIn(p));
  passTheMonthsCard();
  ASSERT_TRUE(viewAirport(kMagadan, 0));
  // Taken after the owner is back in the game; until then g.cash was the other player's.
  const std::int64_t before = g.cash;
  ASSERT_TRUE(open("Image/Airport/airport_manage_btn.png", "Airport Management"));
  ASSERT_TRUE(player.tapCaption("Sell Airport"));
  ASSERT_TRUE(closeBox(MSG_CONFIRM_SELL_AIRPORT));
  ASSERT_TRUE(closeBox(MSG_REQUEST_SUBMITTED));
  // The sale closes the airport screen too, so airport() is null from here on and must not be
  // dereferenced.
  EXPECT_EQ(airport(), nullptr);
  // 90 % of the 75,000 paid above is 67,500.
  EXPECT_EQ(g.cash, before + 67'500);
  // An owner id of 0 means that no company owns the airport, as before the purchase.
  EXPECT_EQ(record(0).ownerCompanyId, 0);
  expectClientHoldsWhatServerHolds(p);
}

}  // namespace
}  // namespace vantorra::test
