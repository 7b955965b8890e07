/*
 * Checks how the balance reply is parsed and how the credit screen limits, sends and books an
 * exchange. The screen opens under the hub and keeps its plus button hidden until the first
 * balance arrives, so the tests wait for that button before they select credits. Up and Down
 * change the selection, Exchange sends it, and a success updates the global cash and credits
 * before a fresh balance confirms the count for this turn. Failures appear in the screen's own
 * box.
 */
#include "account/InAppVC.h"

#include "SettingsFixture.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr char kBalance[] = "RU_Dodove/in-app/get_cash_credit_1.php";
constexpr char kExchange[] = "RU_Dodove/in-app/exchange_credit.php";

TEST(CreditBalanceTest, TheBalanceReplyIsReadWholeOrNotAtAll) {
  auto balance = readCreditBalance("5000000000` 30` 12` 2` 1000` 10` 0` get_cash_credit_ok");
  ASSERT_TRUE(balance);
  // Five thousand million does not fit in 32 bits, so cash has to be read as a 64-bit number.
  EXPECT_EQ(balance->cash, 5'000'000'000LL);
  EXPECT_EQ(balance->credits, 30);
  EXPECT_EQ(balance->exchangeable, 12);
  EXPECT_EQ(balance->exchangedThisTurn, 2);
  EXPECT_EQ(balance->rate, 1000);
  EXPECT_EQ(balance->maxPerTurn, 10);
  // In turn: a wrong closing word, too few fields, a negative credit count, an empty reply and
  // plain server text. None may give a partly filled balance.
  for (const char* bad : {"5000` 30` 12` 2` 1000` 10` 0` wrong", "5000` 30` 12` get_cash_credit_ok",
                          "5000` -3` 12` 2` 1000` 10` 0` get_cash_credit_ok", "", "Sorry. Now"}) {
    EXPECT_FALSE(readCreditBalance(bad)) << bad;
  }
}

class InAppVCTest : public test::SettingsFixture {
 protected:
  InAppVC& openScreen() {
    screen_ = &underHub(InAppVC::create());
    return *screen_;
  }
  InAppVC* screen_ = nullptr;
};

TEST_F(InAppVCTest, ChoosesWithinTheLimitsAndExchangesIntoCash) {
  // Five credits are exchangeable, but with 7 of 10 used this turn only 10 - 7 = 3 may be chosen.
  // The last two of the five Up calls below must change nothing.
  server.answer(kBalance, "1000` 20` 5` 7` 1000000000` 10` 0` get_cash_credit_ok");
  InAppVC& screen = openScreen();
  EXPECT_FALSE(screen.plusButton()->isVisible()) << "hidden until the balance comes";
  ASSERT_TRUE(waitFor([&] { return screen.plusButton()->isVisible(); }));
  EXPECT_EQ(hub->count("updateMoneyView"), 1);
  EXPECT_FALSE(screen.minusButton()->isEnabled());
  EXPECT_FALSE(screen.exchangeButton()->isEnabled());
  // Three more this turn fit under the limit of ten with seven exchanged.
  for (int i = 0; i < 5; ++i) screen.Up();
  EXPECT_EQ(screen.selectedCredits(), 3);
  EXPECT_FALSE(screen.plusButton()->isEnabled());
  // The label counts what would remain after the selection: 5 - 3 = 2.
  EXPECT_EQ(screen.exchangeableLabel()->string(), "Exchangeable Credits : 2");
  // A thousand million thousand dollars a credit: three pass the 32-bit range.
  EXPECT_EQ(screen.yieldLabel()->string(), "$ 3,000,000M");
  for (int i = 0; i < 4; ++i) screen.Down();
  EXPECT_EQ(screen.selectedCredits(), 0) << "never below 0";
  for (int i = 0; i < 3; ++i) screen.Up();

  server.answer(kExchange, "exchange_ok");
  // This agrees with the exchange: 1000 + 3 x 1000000000 in cash, 20 - 3 = 17 credits, 5 - 3 = 2
  // exchangeable and 7 + 3 = 10 used this turn.
  server.answer(kBalance, "3000001000` 17` 2` 10` 1000000000` 10` 0` get_cash_credit_ok");
  screen.Exchange();
  ASSERT_TRUE(waitFor([&] { return privateBox(screen) == MSG_CREDITS_EXCHANGED; }));
  EXPECT_EQ(global().cash, 1000 + 3'000'000'000LL);
  EXPECT_EQ(global().credits, 17);
  EXPECT_EQ(global().exchangeableCredits, 2);
  EXPECT_EQ(screen.selectedCredits(), 0);
  EXPECT_EQ(bodiesTo(kExchange),
            std::vector<std::string>{"userid=mina&passwd=secret1&credit_use=3"});
  // The fresh balance brings the server's count of this turn.
  ASSERT_TRUE(waitFor([&] { return screen.exchangedThisTurn() == 10; }));
}

TEST_F(InAppVCTest, UnexpectedRepliesAndFailedTransfersShowInTheScreensOwnBox) {
  server.answer(kBalance, "1000` 20` 5` 0` 1000` 10` 0` get_cash_credit_ok");
  InAppVC& screen = openScreen();
  ASSERT_TRUE(waitFor([&] { return screen.plusButton()->isVisible(); }));
  screen.Up();
  server.answer(kExchange, "Sorry. Now the turn over process is on going.");
  screen.Exchange();
  ASSERT_TRUE(waitFor([&] { return privateBox(screen) == MSG_COMMUNICATION_ERROR; }));
  EXPECT_NE(screen.messageBox()->textLabel()->string().find("check your cash and credit"),
            std::string::npos)
      << "the fixed advice, never the reply";
  // A refused exchange must leave both amounts as the first balance gave them, even though one
  // credit was selected.
  EXPECT_EQ(global().credits, 20);
  EXPECT_EQ(global().cash, 1000);
  screen.showMessageVC(false, false);

  // The server is gone: alert 69 in the screen's own box, whose OK closes it.
  global().serverUrlFormat = "http://127.0.0.1:1/%s";
  screen.Exchange();
  ASSERT_TRUE(waitFor([&] { return privateBox(screen) == MSG_CONNECTION_FAILED; }));
  frames(20);
  tapNode(*screen.messageBox()->closeButton());
  ASSERT_TRUE(waitFor([&] { return screen.messageBox() == nullptr; }));
}

}  // namespace
}  // namespace vantorra
