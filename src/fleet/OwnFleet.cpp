#include "fleet/OwnFleet.h"

#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr std::int32_t kOnOrder = 1;

}  // namespace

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

}  // namespace vantorra
