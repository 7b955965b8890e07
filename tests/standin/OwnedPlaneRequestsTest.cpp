// The requests about the company's own aircraft: returning a lease and selling, withdrawing from
// the used market, the captain, and renovating many aircraft with their present cabins.
#include <gtest/gtest.h>

#include "StandinFixture.h"
#include "core/rules/Cabin.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

constexpr std::size_t kCash = 9;  // of reply 101
// Each aircraft of reply 103: 24 tokens after the count.
constexpr std::size_t kPlaneTokens = 24;
// Positions within one aircraft's own 24 tokens, counted from 0. In the whole reply the first
// aircraft's fields lie one further on, behind the count.
constexpr std::size_t kId = 0, kStatus = 2, kValue = 3, kSatisfaction = 5, kFace = 21, kName = 22;
constexpr int kA320 = 96;       // a two-class passenger model
constexpr int kFreighter = 90;  // the A300F4-200

// One line of the planes table. A status of 0 is in service, 1 on order and -12 on the used
// market; a value of 0 marks a lease, and a route of -1 means none.
struct Row {
  int id, model, status, value, lifespan, satisfaction, route;
};

class OwnedPlaneRequestsTest : public StandinTest {
 protected:
  void SetUp() override {
    StandinTest::SetUp();
    join(player);
  }

  // The extra fields are joined straight onto the login, so they must begin with an ampersand.
  std::string ask(const std::string& script, const std::string& more) {
    return post(player.server(), "plane/" + script, player.login() + more);
  }
  std::int64_t cash() { return std::stoll(downloadTokens(player, 101)[kCash]); }
  // The fleet as the download gives it: each aircraft's tokens.
  std::vector<Tokens> fleet() {
    const Tokens all = downloadTokens(player, 103);
    std::vector<Tokens> planes;
    // Starts behind the count and steps one aircraft at a time: 1, 25, 49. Tokens left over that
    // do not fill a whole aircraft, such as a closing word, are dropped.
    for (std::size_t at = 1; at + kPlaneTokens <= all.size(); at += kPlaneTokens) {
      planes.emplace_back(all.begin() + static_cast<long>(at),
                          all.begin() + static_cast<long>(at + kPlaneTokens));
    }
    return planes;
  }
  // Adds aircraft and, when asked, sets the cash, with the server stopped around the edit. An
  // empty list changes the cash alone. Rows are added to those already there, so an id may be used
  // once per company.
  void writePlanes(const std::vector<Row>& rows, std::int64_t cashLeft = -1) {
    ASSERT_EQ(standin.stop(), 0);
    {
      standin::Database db(data.file("standin.sqlite"));
      const auto company = db.single("SELECT id FROM companies WHERE name = ?", player.company);
      // Ends the helper before the empty result would be dereferenced below.
      ASSERT_TRUE(company);
      for (const Row& r : rows) {
        // Every row gets the same cabin, freighters too: 120 and 12 seats at pitches 33 and 55
        // with seat code 9. The renovation test builds its expected prices from exactly these
        // figures.
        db.run(
            "INSERT INTO planes (company_id, id, model, status, value, lifespan, satisfaction, "
            "seats0, seats1, seats2, pitch0, pitch1, pitch2, seat_code0, route_id) VALUES "
            "(?, ?, ?, ?, ?, ?, ?, 120, 12, 0, 33, 55, 0, 9, ?)",
            *company, r.id, r.model, r.status, r.value, r.lifespan, r.satisfaction, r.route);
      }
      // Zero is a real amount to set; only a negative one leaves the cash alone.
      if (cashLeft >= 0) db.run("UPDATE companies SET cash = ? WHERE id = ?", cashLeft, *company);
    }
    ASSERT_TRUE(standin.start());
  }
  static std::string plane(int id) { return "&plane_idx=" + std::to_string(id); }

  TestPlayer player;
};

TEST_F(OwnedPlaneRequestsTest, ALeaseGoesBackForNothingAnOwnedAircraftSellsAtSixtyPercent) {
  // One aircraft for each outcome: leased, owned, on the used market, on route 7 and on order.
  writePlanes({{1, kA320, 0, 0, 200, 800, -1},
               {2, kA320, 0, 50000, 200, 800, -1},
               {3, kA320, -12, 40000, 100, 800, -1},
               {4, kA320, 0, 45000, 200, 800, 7},
               {5, kA320, 1, 60000, 240, 800, -1}});
  const std::int64_t before = cash();
  EXPECT_EQ(ask("sell_plane.php", plane(1)), "sell_plane_ok");
  EXPECT_EQ(cash(), before) << "a lease costs nothing to return";
  EXPECT_EQ(ask("sell_plane.php", plane(2)), "sell_plane_ok");
  // 60 % of the value of 50000 is 30000. The lease before it left the cash alone, so the first
  // reading still serves.
  EXPECT_EQ(cash(), before + 30000);
  EXPECT_EQ(ask("sell_plane.php", plane(3)), "plane_on_market");
  EXPECT_EQ(ask("sell_plane.php", plane(4)), "plane_on_route");
  EXPECT_EQ(ask("sell_plane.php", plane(5)), "plane_on_order");
  EXPECT_EQ(ask("sell_plane.php", plane(99)), "no_plane");

  EXPECT_EQ(ask("withdraw_used_plane.php", plane(3)), "withdraw_used_plane_ok");
  EXPECT_EQ(ask("withdraw_used_plane.php", plane(3)), "not_on_market") << "asked again";
  // Five aircraft less the two that went leave 3, 4 and 5, in the order of their ids; the three
  // refused sales removed nothing.
  const std::vector<Tokens> left = fleet();
  ASSERT_EQ(left.size(), 3u);
  EXPECT_EQ(left[0][kId], "3");
  EXPECT_EQ(left[0][kStatus], "0") << "back from the market";
  EXPECT_EQ(left[1][kId], "4");
  EXPECT_EQ(left[2][kId], "5");
}

TEST_F(OwnedPlaneRequestsTest, ACaptainIsKeptWithTheAircraftAndABadOneIsRefused) {
  writePlanes({{1, kA320, 0, 50000, 200, 800, -1}});
  EXPECT_EQ(ask("set_captain.php", plane(1) + "&captain_face_idx=23210576&captain_name=Ann Lee"),
            "set_captain_face_ok");
  Tokens kept = fleet()[0];
  EXPECT_EQ(kept[kFace], "23210576");
  EXPECT_EQ(kept[kName], "Ann Lee");

  struct Refused {
    std::string face, name, reply;
  };
  // Each case spoils one field. The name cases send face -1, which is accepted further down, so
  // the name must be the reason; %26 arrives as an ampersand inside the name instead of splitting
  // the form.
  const Refused refused[] = {
      {"10000090", "Bo", "bad_value:captain_face_idx"},  // a man's hat runs to 8
      {"30000000", "Bo", "bad_value:captain_face_idx"},  // no such sex
      {"20000007", "Bo", "bad_value:captain_face_idx"},  // a woman's body runs to 6
      {"-1", "Bo %26 Co", "bad_value:captain_name"},
      {"-1", "A name of sixteen", "bad_value:captain_name"},
  };
  for (const Refused& r : refused) {
    EXPECT_EQ(ask("set_captain.php",
                  plane(1) + "&captain_face_idx=" + r.face + "&captain_name=" + r.name),
              r.reply)
        << r.face << " " << r.name;
  }
  kept = fleet()[0];
  EXPECT_EQ(kept[kFace], "23210576") << "unchanged by the refusals";
  EXPECT_EQ(ask("set_captain.php", plane(1) + "&captain_face_idx=-1&captain_name="),
            "set_captain_face_ok")
      << "no captain and no name";
  EXPECT_EQ(fleet()[0][kFace], "-1");
}

TEST_F(OwnedPlaneRequestsTest, RenovatingManyTakesOwnedPassengerAircraftAtOrUnderTheThreshold) {
  // Only aircraft 1 and 2 qualify. Each of the others misses one condition: satisfaction,
  // ownership, a passenger cabin, delivery, or life left.
  writePlanes({{1, kA320, 0, 50000, 200, 600, -1},  // at the threshold
               {2, kA320, 0, 50000, 100, 400, 7},   // under it, on a route
               {3, kA320, 0, 50000, 200, 610, -1},  // above it
               {4, kA320, 0, 0, 200, 300, -1},      // leased
               {5, kFreighter, 0, 50000, 200, 300, -1},
               {6, kA320, 1, 50000, 240, 300, -1},  // on order
               {7, kA320, 0, 50000, 0, 300, -1}});  // worn out
  // Its price is the cabin model's, whatever the client says it is.
  const CabinModel a320{2, 2, 101000, 180};
  // The same cabin as writePlanes stores, which is what a renovation with the present cabin is
  // priced on.
  PlaneRecord p;
  p.seats = {120, 12, 0};
  p.seatPitches = {33, 55, 0};
  p.seatCodes = {9, 0, 0};
  p.model = kA320;
  p.lifespan = 200;
  const CabinQuote first = presentCabinRenovation(a320, p);
  // Same cabin, shorter life: aircraft 2 has 100 where aircraft 1 has 200, so each gets a quote of
  // its own.
  p.lifespan = 100;
  const CabinQuote second = presentCabinRenovation(a320, p);
  const std::int64_t total = first.price + second.price;

  const std::int64_t before = cash();
  // One short of the two prices together. The order is refused as a whole and does not renovate as
  // many as the cash would cover.
  writePlanes({}, total - 1);
  // Model -1 takes in all models. The price of 1 matches no quote, so the charge checked below can
  // only come from the server's own figures.
  const std::string form = "&model_idx=-1&satisfaction_th=600&upgrade_price=1";
  EXPECT_EQ(ask("renovate_plane_multi.php", form), "not_enough_cash");
  EXPECT_EQ(fleet()[0][kSatisfaction], "600") << "nothing changed";

  // Puts the first balance back, so that the difference checked below is the renovation alone.
  writePlanes({}, before);
  EXPECT_EQ(ask("renovate_plane_multi.php", form), "renovate_multi_ok");
  EXPECT_EQ(cash(), before - total);
  const std::vector<Tokens> after = fleet();
  EXPECT_EQ(after[0][kSatisfaction], std::to_string(static_cast<int>(first.satisfaction)));
  // Half the price, rounded down, is added to the old value.
  EXPECT_EQ(after[0][kValue], std::to_string(50000 + first.price / 2));
  EXPECT_EQ(after[1][kSatisfaction], std::to_string(static_cast<int>(second.satisfaction)));
  // The index is one less than the id, so k == 3 is aircraft 4, the lease, whose value was 0 from
  // the start.
  for (std::size_t k = 2; k < after.size(); ++k) {
    EXPECT_EQ(after[k][kValue], k == 3 ? "0" : "50000") << "aircraft " << after[k][kId];
  }
  // Aircraft 5 is of this model and at 300 lies well under the threshold, so it is not the
  // satisfaction that rules it out.
  EXPECT_EQ(ask("renovate_plane_multi.php", "&model_idx=90&satisfaction_th=600&upgrade_price=0"),
            "nothing_to_renovate")
      << "a freighter model has no cabin";
  // 600 went through above and 605 does not, so the value of the threshold is itself checked.
  EXPECT_EQ(ask("renovate_plane_multi.php", "&model_idx=-1&satisfaction_th=605&upgrade_price=0"),
            "bad_value:satisfaction_th");
}

}  // namespace
}  // namespace vantorra::test
