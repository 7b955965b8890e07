#include "fleet/OwnFleet.h"

#include <span>

#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr std::string_view kListOk = "used_plane_list_ok";
constexpr std::size_t kTokensPerOffer = 11;
constexpr std::int32_t kOnOrder = 1;

UsedPlaneOffer readOffer(ReplyReader& in) {
  UsedPlaneOffer o;
  o.sellerId = in.int32();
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

void removeOwnPlane(Global& g, int index) {
  const int count = g.planeCount[0];
  if (index < 0 || index >= count) return;
  const auto at = static_cast<std::size_t>(index);
  const std::int32_t place = g.listOrder[at];
  for (int k = 0; k < count; ++k) {
    if (g.listOrder[static_cast<std::size_t>(k)] > place)
      --g.listOrder[static_cast<std::size_t>(k)];
  }
  for (std::size_t j = at; j + 1 < static_cast<std::size_t>(count); ++j) {
    g.planes[0][j] = g.planes[0][j + 1];
    g.captainNames[j] = g.captainNames[j + 1];
    g.planeDeliveryTimes[j] = g.planeDeliveryTimes[j + 1];
    g.listOrder[j] = g.listOrder[j + 1];
  }
  const auto last = static_cast<std::size_t>(count - 1);
  g.planes[0][last] = PlaneRecord{};
  g.captainNames[last].clear();
  g.planeDeliveryTimes[last] = 0;
  g.planeCount[0] = count - 1;
  if (g.listCount > 0) --g.listCount;
  if (g.listPosition >= g.listCount) g.listPosition = 0;
}

bool appendUsedPlane(Global& g, const UsedPlaneOffer& offer) {
  const int count = g.planeCount[0];
  if (count < 0 || static_cast<std::size_t>(count) >= kMaxPlanes) return false;
  const auto at = static_cast<std::size_t>(count);
  const AircraftModel& model = g.aircraftModels[static_cast<std::size_t>(offer.model)];
  PlaneRecord& p = g.planes[0][at];
  p = PlaneRecord{};
  p.id = count == 0 ? 1 : g.planes[0][at - 1].id + 1;
  p.status = kOnOrder;
  p.model = offer.model;
  p.value = offer.value;
  p.lifespan = offer.lifespan;
  p.satisfaction = offer.satisfaction;
  p.seats = offer.seats;
  p.routeId = -1;
  p.captainFace = -1;
  p.range = model.range;
  p.fuelEfficiency = model.fuelEfficiency;
  p.speed = model.cruiseSpeed;
  g.captainNames[at].clear();
  // It comes with the next turn's data; a delivery time left from an earlier aircraft at this
  // place would start the delivery countdown.
  g.planeDeliveryTimes[at] = 0;
  g.planeCount[0] = count + 1;
  return true;
}

std::optional<std::vector<UsedPlaneOffer>> readUsedPlaneList(std::string_view reply) {
  const std::vector<std::string_view> tokens = splitReply(reply);
  if (tokens.size() < 2 || tokens.back() != kListOk) return std::nullopt;
  ReplyReader in(std::span<const std::string_view>(tokens).first(tokens.size() - 1));
  std::int32_t surplus = 0;
  const std::int32_t count = in.countCutTo(kMaxUsedOffers, kTokensPerOffer, surplus);
  std::vector<UsedPlaneOffer> offers;
  for (std::int32_t i = 0; i < count && in.ok(); ++i) offers.push_back(readOffer(in));
  in.skip(static_cast<std::size_t>(surplus) * kTokensPerOffer);
  if (!in.finished()) return std::nullopt;
  return offers;
}

}  // namespace vantorra
