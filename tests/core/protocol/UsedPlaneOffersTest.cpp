/*
 * Builds used-plane replies from text pieces and checks that readUsedPlaneList returns the offers
 * in order, cuts a long list to its table and refuses a malformed reply as a whole. The result is
 * optional, so an empty list and a refused reply stay distinct.
 */
#include "core/protocol/UsedPlaneOffers.h"

#include <gtest/gtest.h>

#include <string>

namespace vantorra {
namespace {

// An offer's eleven tokens.
std::string offerTokens(int seller, const std::string& name, int plane, int model, int price) {
  // Begins with the separator, so offers can be appended directly to the count or to one another.
  return "` " + std::to_string(seller) + "` " + name + "` " + std::to_string(plane) + "` " +
         std::to_string(model) + "` 30000` 150` 612` 120` 12` 0` " + std::to_string(price);
}

// Plane ids run from 1 to count, so an id tells an offer's place in the list.
std::string listOf(int count) {
  std::string reply = std::to_string(count);
  for (int i = 0; i < count; ++i) reply += offerTokens(7, "Veltrin Air", i + 1, 3, 20000 + i);
  return reply + "` used_plane_list_ok";
}

TEST(UsedPlaneReplyTest, ReadsTheOffersAndDropsThosePastTheTable) {
  auto offers = readUsedPlaneList("2" + offerTokens(7, "Veltrin Air", 4, 3, 24000) +
                                  offerTokens(9, "Orla", 12, 130, 9100) + "` used_plane_list_ok");
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->size(), 2u);
  const UsedPlaneOffer expected{.sellerId = 7,
                                .planeId = 4,
                                .model = 3,
                                .value = 30000,
                                .lifespan = 150,
                                .satisfaction = 612,
                                .seats = {120, 12, 0},
                                .price = 24000,
                                .sellerName = "Veltrin Air"};
  EXPECT_EQ((*offers)[0], expected);
  EXPECT_EQ((*offers)[1].sellerName, "Orla");
  EXPECT_EQ((*offers)[1].model, 130);

  // Three more than the hundred that are kept; the surplus is dropped and the reply still counts
  // as good.
  auto many = readUsedPlaneList(listOf(103));
  ASSERT_TRUE(many);
  ASSERT_EQ(many->size(), kMaxUsedOffers);
  EXPECT_EQ(many->back().planeId, 100) << "the first hundred, in the server's order";

  EXPECT_EQ(readUsedPlaneList("0` used_plane_list_ok"), std::vector<UsedPlaneOffer>{});
  // Each reply breaks one rule. Appending "x" to a good list turns its last token into
  // "used_plane_list_okx", and a count of 2 with a single offer is refused without returning that
  // offer.
  for (const std::string& bad : {
           std::string("1` used_plane_list_ok"),                           // the offer is missing
           listOf(1) + "x",                                                // another status word
           "1" + offerTokens(7, "A", 1, 138, 5) + "` used_plane_list_ok",  // no such model
           "2" + offerTokens(7, "A", 1, 3, 5) + "` used_plane_list_ok",    // fewer than told
           std::string("Sorry. Now the turn over process is on going."),
       }) {
    EXPECT_FALSE(readUsedPlaneList(bad)) << bad;
  }
}

}  // namespace
}  // namespace vantorra
