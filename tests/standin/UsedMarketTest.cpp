// Selling and the used market: a sale at once and a lease returned, an offer registered within
// its price range, listed to another player of the channel and bought, withdrawn, and what is
// refused; an offer that nobody buys comes back after twelve months.
#include <gtest/gtest.h>

#include <algorithm>

#include "StandinFixture.h"
#include "core/protocol/UsedPlaneOffers.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

using Tokens = std::vector<std::string>;

// Fields of reply 101.
constexpr std::size_t kCash = 9;
constexpr std::size_t kValue = 10;
// Reply 103: the count, then 24 tokens an aircraft, its status the third.
constexpr std::size_t kPlaneTokens = 24;
// The index counts the leading count token, 1 + 2 = 3, and so points at the first aircraft of the
// reply. A later one lies a further kPlaneTokens along for each aircraft before it.
constexpr std::size_t kStatus = 3;
// The last of the first aircraft's 24 tokens, at 1 + 23.
constexpr std::size_t kDelivery = 24;
// An offer of the list: 11 tokens.
constexpr std::size_t kOfferTokens = 11;

// Seller and buyer are two companies in the same channel, which an offer needs to pass between
// them. Aircraft are put straight into the database, and the requests under test then work on
// them.
class UsedMarketTest : public StandinTest {
 protected:
  UsedMarketTest() : StandinTest({"--control"}) {}

  void SetUp() override {
    StandinTest::SetUp();
    join(seller);
    join(buyer);
  }

  // The extra fields are appended to the login as they stand, so they must begin with an
  // ampersand.
  std::string ask(const TestPlayer& p, const std::string& path, const std::string& more = "") {
    return post(p.server(), path, p.login() + more);
  }
  // The figure is downloaded afresh at each call, so a value to compare with has to be saved
  // before the request that changes it.
  std::int64_t figure(const TestPlayer& p, std::size_t field) {
    return std::stoll(downloadTokens(p, 101)[field]);
  }
  // Aircraft written while the stand-in is stopped, until the order screens exist.
  void planes(const TestPlayer& p, const std::string& values) {
    // The values are a SELECT giving id, value, lifespan and route. In a UNION ALL the first
    // SELECT names the columns, so the later ones need no aliases. A value of 0 makes a leased
    // aircraft and a route of -1 one that flies nowhere. Model, satisfaction and seats are fixed
    // here, and the listing test expects them back.
    writeForCompany(p, [&](standin::Database& db, std::int64_t company) {
      db.run(
          "INSERT INTO planes (company_id, id, model, value, lifespan, satisfaction, seats0, "
          "seats1, seats2, pitch0, pitch1, pitch2, route_id) SELECT ?, id, 96, value, lifespan, "
          "700, 150, 12, 0, 33, 55, 0, route FROM (" +
              values + ")",
          company);
    });
  }
  // The offers of the list with their eleven tokens, the seller's name second.
  std::vector<Tokens> offers(const TestPlayer& p) {
    const Tokens t = tokensOf(ask(p, "plane/get_used_plane_list.php"));
    EXPECT_EQ(t.back(), "used_plane_list_ok");
    const auto count = static_cast<std::size_t>(std::stoi(t.at(0)));
    // The two extra tokens are the count in front and the reply word at the end.
    EXPECT_EQ(t.size(), 2 + count * kOfferTokens);
    std::vector<Tokens> list;
    for (std::size_t i = 0; i < count; ++i) {
      // Offer i begins after the count, at 1 + 11 * i: the first takes tokens 1 to 11, the second
      // 12 to 22.
      list.emplace_back(t.begin() + 1 + i * kOfferTokens, t.begin() + 1 + (i + 1) * kOfferTokens);
    }
    return list;
  }
  // Seeded airlines have offers in the list as well, so a test picks out those of one company by
  // name.
  std::vector<Tokens> offersOf(const TestPlayer& p, const std::string& company) {
    std::vector<Tokens> all = offers(p);
    std::erase_if(all, [&](const Tokens& o) { return o[1] != company; });
    return all;
  }

  TestPlayer seller;
  TestPlayer buyer{.id = "pilot02", .nickname = "Pilot Two", .company = "Orla Jet", .code = "ORJ"};
};

TEST_F(UsedMarketTest, ASaleAtOnceCreditsSixtyPercentAndAReturnedLeaseNothing) {
  // Aircraft 1 is owned and idle, 2 is leased, and 3 is owned but assigned to route 7.
  planes(seller,
         "SELECT 1 AS id, 12345 AS value, 200 AS lifespan, -1 AS route UNION ALL "
         "SELECT 2, 0, 230, -1 UNION ALL SELECT 3, 20000, 200, 7");
  const std::int64_t cash = figure(seller, kCash);
  const std::int64_t value = figure(seller, kValue);
  EXPECT_EQ(ask(seller, "plane/sell_plane.php", "&plane_idx=1"), "sell_plane_ok");
  // Sixty percent of 12345 is 7407.
  EXPECT_EQ(figure(seller, kCash), cash + 7'407);
  // The company loses an aircraft worth 12345 and gains 7407 in cash, so its value falls by the
  // difference, 4938.
  EXPECT_EQ(figure(seller, kValue), value - 4'938);
  EXPECT_EQ(ask(seller, "plane/sell_plane.php", "&plane_idx=2"), "sell_plane_ok");
  EXPECT_EQ(figure(seller, kCash), cash + 7'407) << "a lease ends for nothing";
  EXPECT_EQ(ask(seller, "plane/sell_plane.php", "&plane_idx=3"), "plane_on_route");
  EXPECT_EQ(ask(seller, "plane/sell_plane.php", "&plane_idx=1"), "no_plane");
  EXPECT_EQ(ask(seller, "plane/sell_plane.php"), "missing_key:plane_idx");
  // Two of the three aircraft are gone; the one on a route was refused and stays.
  EXPECT_EQ(downloadTokens(seller, 103)[0], "1");
}

TEST_F(UsedMarketTest, AnOfferIsListedToTheChannelBoughtByAnotherAndArrivesWithTheMonth) {
  // Aircraft 4 can be offered, while each of the others has one reason against it: 5 has a
  // lifespan of 181, 6 one of 35, and 7 is leased, with the same lifespan as 4.
  planes(seller,
         "SELECT 4 AS id, 10000 AS value, 150 AS lifespan, -1 AS route UNION ALL "
         "SELECT 5, 10000, 181, -1 UNION ALL SELECT 6, 10000, 35, -1 UNION ALL "
         "SELECT 7, 0, 150, -1");
  const std::string four = "&plane_idx=4&sell_price=";
  // For an aircraft worth 10000 the highest price is 8000, which is accepted below, so 8001 is one
  // too many. At the low end 6000, what a sale at once would bring, is refused.
  EXPECT_EQ(ask(seller, "plane/register_used_plane.php", four + "8001"), "bad_value:sell_price");
  EXPECT_EQ(ask(seller, "plane/register_used_plane.php", four + "6000"), "bad_value:sell_price");
  EXPECT_EQ(ask(seller, "plane/register_used_plane.php", "&plane_idx=5&sell_price=7000"),
            "plane_too_new");
  EXPECT_EQ(ask(seller, "plane/register_used_plane.php", "&plane_idx=6&sell_price=7000"),
            "plane_too_old");
  EXPECT_EQ(ask(seller, "plane/register_used_plane.php", "&plane_idx=7&sell_price=7000"),
            "leased_plane");
  // None of the refused requests may have left an offer behind.
  EXPECT_EQ(offersOf(buyer, seller.company).size(), 0u);
  EXPECT_EQ(ask(seller, "plane/register_used_plane.php", four + "8000"), "register_used_plane_ok");
  // An aircraft already on offer cannot be registered again, even at another price within the
  // range.
  EXPECT_EQ(ask(seller, "plane/register_used_plane.php", four + "7000"), "plane_busy");
  // The negative status counts the months that the offer still has to run, here the full twelve.
  // Reading it at kStatus relies on aircraft 4 coming first in the reply.
  EXPECT_EQ(downloadTokens(seller, 103)[kStatus], "-12");
  EXPECT_EQ(ask(seller, "plane/sell_plane.php", "&plane_idx=4"), "plane_on_market");

  // The seeded airlines offer theirs beside it, as the game's own reader takes them.
  EXPECT_GE(offers(buyer).size(), 5u);
  const auto read = readUsedPlaneList(ask(buyer, "plane/get_used_plane_list.php"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size(), offers(buyer).size());
  const std::vector<Tokens> listed = offersOf(buyer, seller.company);
  ASSERT_EQ(listed.size(), 1u);
  const Tokens& o = listed[0];
  EXPECT_EQ(o[2], "4");
  EXPECT_EQ(o[3], "96");
  EXPECT_EQ(o[4], "10000");
  EXPECT_EQ(o[5], "150");
  EXPECT_EQ(o[6], "700");
  EXPECT_EQ((Tokens{o[7], o[8], o[9]}), (Tokens{"150", "12", "0"}));
  EXPECT_EQ(o[10], "8000");
  // An offer is named by its seller and the seller's own aircraft id, because ids are numbered
  // within a company and are not unique across the channel.
  const std::string offer = "&seller_id=" + o[0] + "&plane_idx=4";
  EXPECT_EQ(ask(seller, "plane/buy_used_plane.php", offer), "own_offer");

  const std::int64_t sellerCash = figure(seller, kCash);
  const std::int64_t buyerCash = figure(buyer, kCash);
  const std::int64_t buyerValue = figure(buyer, kValue);
  ASSERT_EQ(ask(buyer, "plane/buy_used_plane.php", offer), "buy_used_plane_ok");
  EXPECT_EQ(ask(buyer, "plane/buy_used_plane.php", offer), "no_offer") << "sold already";
  // The full price of 8000 passes from buyer to seller with nothing held back, and the buyer's
  // value stays as it was.
  EXPECT_EQ(figure(buyer, kCash), buyerCash - 8'000);
  EXPECT_EQ(figure(buyer, kValue), buyerValue);
  EXPECT_EQ(figure(seller, kCash), sellerCash + 8'000);
  EXPECT_EQ(downloadTokens(seller, 103)[0], "3");
  Tokens fleet = downloadTokens(buyer, 103);
  // The checks below use fixed positions, so the reply must first be known to hold one aircraft: 1
  // + 24 + 1 tokens.
  ASSERT_EQ(fleet.size(), 2 + kPlaneTokens);
  EXPECT_EQ(fleet[1], "1") << "the buyer's own next id";
  EXPECT_EQ(fleet[kStatus], "1") << "on order";
  EXPECT_EQ(fleet[4], "10000");
  EXPECT_EQ(fleet[kDelivery], "0") << "no delivery time: it comes with the month";

  // Settling the month delivers the aircraft: its status goes from 1, on order, to 0, in service.
  ASSERT_EQ(tokensOf(control("turn", "channel=1"))[0], "1");
  fleet = downloadTokens(buyer, 103);
  EXPECT_EQ(fleet[kStatus], "0");
}

TEST_F(UsedMarketTest, AnOfferIsWithdrawnAndTooLittleCashBuysNothing) {
  planes(seller, "SELECT 4 AS id, 10000 AS value, 150 AS lifespan, -1 AS route");
  ASSERT_EQ(ask(seller, "plane/register_used_plane.php", "&plane_idx=4&sell_price=7900"),
            "register_used_plane_ok");
  const Tokens o = offersOf(buyer, seller.company).at(0);
  // The buyer is left one short of the price, 7899 against 7900, to test the limit itself.
  writeForCompany(buyer, [](standin::Database& db, std::int64_t company) {
    db.run("UPDATE companies SET cash = 7899 WHERE id = ?", company);
  });
  EXPECT_EQ(ask(buyer, "plane/buy_used_plane.php", "&seller_id=" + o[0] + "&plane_idx=4"),
            "not_enough_cash");
  // A refused purchase takes no money and adds no aircraft.
  EXPECT_EQ(figure(buyer, kCash), 7'899);
  EXPECT_EQ(downloadTokens(buyer, 103)[0], "0");

  EXPECT_EQ(ask(seller, "plane/withdraw_used_plane.php", "&plane_idx=4"), "withdraw_used_plane_ok");
  EXPECT_EQ(ask(seller, "plane/withdraw_used_plane.php", "&plane_idx=4"), "not_on_market");
  EXPECT_EQ(offersOf(buyer, seller.company).size(), 0u);
  EXPECT_EQ(downloadTokens(seller, 103)[kStatus], "0");
  // The seller's id was saved while the offer stood; a buyer who still holds it after the
  // withdrawal gets no_offer.
  EXPECT_EQ(ask(buyer, "plane/buy_used_plane.php", "&seller_id=" + o[0] + "&plane_idx=4"),
            "no_offer");

  // Offered again, it comes back into service by itself after twelve months.
  ASSERT_EQ(ask(seller, "plane/register_used_plane.php", "&plane_idx=4&sell_price=7900"),
            "register_used_plane_ok");
  for (int month = 1; month <= 12; ++month) {
    ASSERT_EQ(tokensOf(control("turn", "channel=1")).back(), "turn_ok");
    // The status rises by one a month: -11 after the first, -1 after the eleventh and 0 after the
    // twelfth, when the aircraft is back in service.
    EXPECT_EQ(downloadTokens(seller, 103)[kStatus], std::to_string(month - 12)) << month;
  }
  // The offer must leave the list as well, or a buyer could still ask for an aircraft that is back
  // in service.
  EXPECT_EQ(offersOf(buyer, seller.company).size(), 0u);
}

}  // namespace
}  // namespace vantorra::test
