// The order of new aircraft: what it takes, what joins the fleet and when it arrives, and what
// is refused without a change.
#include <gtest/gtest.h>

#include <ctime>

#include "StandinFixture.h"
#include "core/rules/OrderRules.h"
#include "standin/Database.h"
#include "standin/World.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101; of reply 103 the count, then per aircraft from its id on.
constexpr std::size_t kCredits = 11;
constexpr std::size_t kCash = 9;

// On sale in January 1960: a two-class jet that can be leased, a three-class one that cannot,
// a freighter.
constexpr int kLeasableJet = 0;
constexpr int kThreeClassJet = 3;
constexpr int kFreighter = 136;
// The refusal case sends this model with a made-up price of 200'000 and still gets not_on_sale, so
// being on sale is answered ahead of the price.
constexpr int kNotYetOnSale = 96;

class OrderRequestTest : public StandinTest {
 protected:
  OrderRequestTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(player);
  }

  // The price is the figure for one aircraft even when the quantity is larger. Types 0 and 2 buy
  // at the list price, and types 1 and 3 lease at the monthly cost; 2 and 3 take one credit more
  // for urgent delivery. The cabin is the same in every order, 139 economy and 13 business seats,
  // so a test reading seats back should expect these numbers.
  std::string order(int model, int quantity, int type, int price, int engine = 0, int coating = 0) {
    return post(player.server(), "plane/order_plane_3.php",
                player.login() + "&model_idx=" + std::to_string(model) +
                    "&plane_num=" + std::to_string(quantity) +
                    "&order_type=" + std::to_string(type) + "&price=" + std::to_string(price) +
                    "&satisfaction=990&engine=" + std::to_string(engine) +
                    "&coating=" + std::to_string(coating) +
                    "&e_seat_num=139&b_seat_num=13&f_seat_num=0&e_seat_pitch=33&b_seat_pitch=55"
                    "&f_seat_pitch=74&e_seat=8&b_seat=0&f_seat=0");
  }
  std::int64_t cash() { return std::stoll(downloadTokens(player, 101)[kCash]); }
  int credits() { return std::stoi(downloadTokens(player, 101)[kCredits]); }
  // Loads the built resources anew, so the expected price follows the data and is not a number
  // copied into the test.
  int listPrice(int model) {
    return standin::World::load(VANTORRA_BUILT_RESOURCES).model(model).values.price;
  }
  // id, status, value, seats0, pitch0, seat code 0, delivery due of the company's aircraft.
  std::vector<std::array<std::int64_t, 7>> planes() {
    // Read beside the running stand-in, as the journeys read the server's side.
    std::vector<std::array<std::int64_t, 7>> rows;
    {
      // The inner block closes the connection before the rows go back. The statement is declared
      // after the database and so is destroyed before it.
      standin::Database db(data.file("standin.sqlite"));
      // One read transaction; nothing is written, so it needs no commit and ends with the
      // connection.
      db.execute("BEGIN");
      standin::Statement s = db.query(
          "SELECT p.id, p.status, p.value, p.seats0, p.pitch0, p.seat_code0, p.delivery_due "
          "FROM planes p JOIN companies c ON c.id = p.company_id WHERE c.name = ? ORDER BY p.id",
          player.company);
      while (s.step()) {
        std::array<std::int64_t, 7> row{};
        // Columns land in the order of the SELECT, so index 1 is the status, 2 the value, 3 the
        // economy seats and 6 the delivery time.
        for (int k = 0; k < 7; ++k) row[k] = s.integer(k);
        rows.push_back(row);
      }
    }
    return rows;
  }

  // The server is down while its table is edited and comes up again on the changed row. A failed
  // ASSERT here leaves only this helper, not the test that called it.
  void writeCredits(int credits) {
    ASSERT_EQ(standin.stop(), 0);
    {
      standin::Database db(data.file("standin.sqlite"));
      db.run("UPDATE companies SET credits = ? WHERE name = ?", credits, player.company);
    }
    ASSERT_TRUE(standin.start());
  }

  TestPlayer player;
};

TEST_F(OrderRequestTest, APurchaseTakesItsPriceAndUpgradeCreditsAndArrivesInHalfAnHour) {
  const std::int64_t before = cash();
  const int price = listPrice(kLeasableJet);
  // Taken before the request, so the delivery time cannot fall below start + 1801 however slow the
  // reply is.
  const std::int64_t start = static_cast<std::int64_t>(std::time(nullptr));
  // The super engine and the coating: three credits an aircraft below 100,000 K$.
  ASSERT_EQ(order(kLeasableJet, 1, 0, price, 3, 1), "order_ok");
  EXPECT_EQ(cash(), before - price);
  EXPECT_EQ(credits(), 100 - 3);
  // Engine and coating are left at 0 here and the price is right, so the pending order is what
  // stands in the way.
  EXPECT_EQ(order(kLeasableJet, 1, 0, price), "now_ordering") << "one order at a time";
  const auto rows = planes();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][0], 1) << "the first id";
  EXPECT_EQ(rows[0][1], 1) << "on order";
  EXPECT_EQ(rows[0][2], price);
  EXPECT_EQ(rows[0][3], 139);
  EXPECT_EQ(rows[0][5], 8);
  EXPECT_GE(rows[0][6], start + 1801);
  // The five seconds allow for the time between reading the clock and the server booking the
  // order.
  EXPECT_LE(rows[0][6], start + 1801 + 5);

  ASSERT_EQ(tokensOf(control("clock", "seconds=1801")).back(), "clock_ok");
  // Moving the clock is followed by the client's own request, after which the status goes from 1
  // to 0.
  EXPECT_EQ(post(player.server(), "plane/order_done.php", player.login()), "order_done_ok");
  EXPECT_EQ(planes()[0][1], 0) << "delivered";
}

TEST_F(OrderRequestTest, AnUrgentLeaseTakesDownPaymentsAndADeliveryCreditAndContinuesTheIds) {
  const int price = listPrice(kLeasableJet);
  // A bought aircraft has to come first: with an empty fleet the same lease is answered
  // lease_limit, as the last test shows. Type 2 makes it an urgent purchase.
  ASSERT_EQ(order(kThreeClassJet, 1, 2, listPrice(kThreeClassJet)), "order_ok");
  // One aircraft, none leased: a lease of one stays under 40 %.
  const std::int64_t before = cash();
  // Two seconds are enough for the next order to be taken instead of answered now_ordering, where
  // an ordinary delivery needs 1801.
  ASSERT_EQ(tokensOf(control("clock", "seconds=2")).back(), "clock_ok");
  ASSERT_EQ(order(kLeasableJet, 1, 3, leaseMonthlyCost(price)), "order_ok");
  // The request carries the monthly cost, yet the cash falls by the down payment.
  EXPECT_EQ(cash(), before - leaseDownPayment(price));
  EXPECT_EQ(credits(), 100 - 1 - 1);
  const auto rows = planes();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0], 2);
  EXPECT_EQ(rows[1][2], 0) << "leased";
  // One leased of two: a second lease would reach 40 %.
  ASSERT_EQ(tokensOf(control("clock", "seconds=2")).back(), "clock_ok");
  EXPECT_EQ(order(kLeasableJet, 1, 1, leaseMonthlyCost(price)), "lease_limit");
  // The fleet has not changed since the line above, so lease_limit would fit here too; the bar on
  // the model is answered first.
  EXPECT_EQ(order(kThreeClassJet, 1, 1, leaseMonthlyCost(price)), "not_leasable");
}

TEST_F(OrderRequestTest, AFreighterCarriesItsPayloadAndNoSeats) {
  // Two aircraft for the price of one in the form. The checks below read the second row, so both
  // must have been written alike.
  ASSERT_EQ(order(kFreighter, 2, 0, listPrice(kFreighter)), "order_ok");
  const auto rows = planes();
  ASSERT_EQ(rows.size(), 2u);
  const int payload =
      standin::World::load(VANTORRA_BUILT_RESOURCES).model(kFreighter).values.maxSeats;
  EXPECT_EQ(rows[1][3], payload);
  // The form sent a pitch of 33 and a seat code of 8; a freighter stores neither.
  EXPECT_EQ(rows[1][4], 0);
  EXPECT_EQ(rows[1][5], 0);
}

TEST_F(OrderRequestTest, RefusedOrdersChangeNothing) {
  const std::int64_t before = cash();
  const int price = listPrice(kLeasableJet);
  struct Case {
    std::string reply;
    std::string expected;
  };
  // The orders run while this list is being built, from first to last, and the replies are
  // compared afterwards. Ten aircraft pass the quantity check and fail on cash, while eleven fail
  // on quantity; a lease of six is already too many.
  const std::vector<Case> cases{
      {order(kNotYetOnSale, 1, 0, 200'000), "not_on_sale"},
      {order(kLeasableJet, 11, 0, price), "bad_value:plane_num"},
      {order(kLeasableJet, 6, 1, price), "bad_value:plane_num"},
      {order(kLeasableJet, 1, 0, price / 2), "bad_value:price"},
      {order(kLeasableJet, 10, 0, price), "not_enough_cash"},
      {order(kLeasableJet, 1, 0, price, 4), "bad_value:engine"},
      {order(kLeasableJet, 1, 1, leaseMonthlyCost(price)), "lease_limit"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.reply, c.expected);
  writeCredits(0);
  // An urgent purchase without upgrades needs one credit, so a balance of zero is one short.
  EXPECT_EQ(order(kLeasableJet, 1, 2, price), "not_enough_credits");
  EXPECT_EQ(cash(), before);
  EXPECT_TRUE(planes().empty());
}

}  // namespace
}  // namespace vantorra::test
