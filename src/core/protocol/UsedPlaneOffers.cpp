/*
 * Parses the used market's list into offers that own their texts, or yields nothing if any part of
 * the layout is off.
 */
#include "core/protocol/UsedPlaneOffers.h"

#include <span>
#include <string>

#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/state/Capacities.h"

namespace vantorra {
namespace {

constexpr std::string_view kListOk = "used_plane_list_ok";
// Must equal what readOffer consumes, as the surplus is skipped by this number.
constexpr std::size_t kTokensPerOffer = 11;

UsedPlaneOffer readOffer(ReplyReader& in) {
  UsedPlaneOffer o;
  o.sellerId = in.int32();
  // Copied because the offers are returned and may outlive the reply.
  o.sellerName = std::string(in.text());
  o.planeId = in.int32();
  o.model = in.index(kModelCount);
  o.value = in.int32();
  o.lifespan = in.int32();
  o.satisfaction = in.int32();
  for (std::int32_t& seats : o.seats) seats = in.int32();
  o.price = in.int32();
  return o;
}

}  // namespace

std::optional<std::vector<UsedPlaneOffer>> readUsedPlaneList(std::string_view reply) {
  const std::vector<std::string_view> tokens = splitReply(reply);
  if (tokens.size() < 2 || tokens.back() != kListOk) return std::nullopt;
  ReplyReader in(std::span<const std::string_view>(tokens).first(tokens.size() - 1));
  std::int32_t surplus = 0;
  const std::int32_t count = in.countCutTo(kMaxUsedOffers, kTokensPerOffer, surplus);
  std::vector<UsedPlaneOffer> offers;
  for (std::int32_t i = 0; i < count && in.ok(); ++i) offers.push_back(readOffer(in));
  // Of 120 offers, 100 are read and 20 * 11 = 220 tokens are skipped here, which finished() needs.
  // After a failure the skip does nothing.
  in.skip(static_cast<std::size_t>(surplus) * kTokensPerOffer);
  if (!in.finished()) return std::nullopt;
  return offers;
}

}  // namespace vantorra
