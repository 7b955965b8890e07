// Replies 103 (the aircraft) and 104 (the routes).
#include <string_view>
#include <vector>

#include "core/protocol/UserDataReplies.h"
#include "core/state/Global.h"

namespace vantorra::userdata {

namespace {

// The array's length decides how many tokens are taken, so resizing one of the record's arrays
// shifts every token read after it.
template <typename Array>
void readInts(ReplyReader& reader, Array& values) {
  for (auto& v : values) v = reader.int32();
}

}  // namespace

// Reads in token order, so the statements cannot be rearranged. The 13 single values and the three
// arrays together make the 22 tokens that applyPlanes counts on.
void readPlaneRecord(ReplyReader& r, PlaneRecord& p) {
  p.id = r.int32();
  p.model = r.index(kModelCount);
  p.status = r.int32();
  p.value = r.int32();
  p.lifespan = r.int32();
  p.satisfaction = r.int32();
  p.engine = r.int32();
  p.coating = r.int32();
  p.speed = r.speed();
  p.range = r.int32();
  p.fuelEfficiency = r.real();
  readInts(r, p.seats);
  readInts(r, p.seatPitches);
  readInts(r, p.seatCodes);
  p.routeId = r.int32();
  p.captainFace = r.int32();
}

void readRouteBody(ReplyReader& r, RouteRecord& route, PrevTurnRoute& previous) {
  // Origin city, origin airport, destination city, destination airport.
  route.city0 = r.index(kCityCount);
  route.airport0 = r.index(kPlacesPerCity);
  route.city1 = r.index(kCityCount);
  route.airport1 = r.index(kPlacesPerCity);
  readInts(r, route.planeIds);
  readInts(r, route.fares);
  route.schedule = r.int32();
  route.cabinService = r.int32();
  route.meal = r.int32();
  // The previous turn's fares and schedule sit in the middle of the run, so both records have to
  // be filled in one pass.
  readInts(r, previous.fares);
  previous.schedule = r.int32();
  previous.extra1 = r.int32();
  previous.extra2 = r.int32();
  route.serviceCost = r.int32();
  route.serviceLevel = r.int32();
  route.satisfaction = r.int32();
  readInts(r, route.classOccupancy);
  readInts(r, route.recentOccupancy);
  readInts(r, route.recentPassengers);
  readInts(r, route.recentProfits);
}

namespace {

// The name and the delivery time stand apart because Global keeps them in arrays of their own,
// under the same index as the aircraft.
struct PlaneStage {
  PlaneRecord plane;
  std::string_view captainName;
  DateTime deliveryTime = 0;
};

void readPlane(ReplyReader& r, PlaneStage& s) {
  readPlaneRecord(r, s.plane);
  s.captainName = r.text();
  s.deliveryTime = r.dateTimeOrNone();
}

struct RouteStage {
  RouteRecord route;
  PrevTurnRoute previous;
  std::string_view codeShareText;
};

// The head is 3 tokens, or 6 with the code-share fields when the status is 1 or more.
constexpr std::size_t kShortestRoute = 3 + 43;

void readRoute(ReplyReader& r, RouteStage& s) {
  RouteRecord& route = s.route;
  route.id = r.int32();
  route.classify = r.index(kTransportKinds);
  route.status = r.int32();
  // The three code-share tokens are read only for a status of 1 or more; taking them otherwise
  // would eat the start of the route body.
  if (route.status >= 1) {
    route.codeShareInfo1 = r.int32();
    route.codeShareInfo2 = r.int32();
    s.codeShareText = r.text();
  } else {
    route.codeShareInfo1 = 0;
    route.codeShareInfo2 = 0;
    s.codeShareText = " ";
  }
  readRouteBody(r, route, s.previous);
  // With the 42 of the body this makes the 43 tokens after the head, so a route takes 46 or 49 in
  // all.
  route.openedTurn = r.int32();
}

}  // namespace

bool applyPlanes(Global& global, ReplyReader& reader) {
  // The 22 tokens of readPlaneRecord, the captain's name and the delivery time.
  constexpr std::size_t kTokensPerPlane = 24;
  std::int32_t count = reader.count(kMaxPlanes, kTokensPerPlane);
  std::vector<PlaneStage> staged(static_cast<std::size_t>(count));
  for (PlaneStage& s : staged) {
    readPlane(reader, s);
    if (!reader.ok()) return false;
  }
  // Tokens left over also fail the reply; up to here Global is unchanged.
  if (!reader.finished()) return false;

  auto& planes = global.planes[0];
  global.planeDeliverySecondsLeft = 0;
  // Every slot is emptied, not just those in use: going from 5 aircraft to 3 leaves slots 3 and 4
  // with id 0 and route -1.
  for (std::size_t i = 0; i < kMaxPlanes; ++i) {
    planes[i].id = 0;
    planes[i].routeId = -1;
    global.planeDeliveryTimes[i] = 0;
  }
  global.planeCount[0] = count;
  for (std::size_t i = 0; i < staged.size(); ++i) {
    planes[i] = staged[i].plane;
    global.captainNames[i] = staged[i].captainName;
    if (staged[i].deliveryTime != 0) global.planeDeliveryTimes[i] = staged[i].deliveryTime;
  }
  return true;
}

bool applyRoutes(Global& global, ReplyReader& reader) {
  std::int32_t count = reader.count(kMaxRoutes, kShortestRoute);
  std::vector<RouteStage> staged(static_cast<std::size_t>(count));
  for (RouteStage& s : staged) {
    readRoute(reader, s);
    if (!reader.ok()) return false;
  }
  if (!reader.finished()) return false;

  auto& routes = global.routes[0];
  for (RouteRecord& route : routes) route.id = 0;
  global.routeCount[0] = count;
  for (std::size_t i = 0; i < staged.size(); ++i) {
    // The seats per month are not sent; the client works them out.
    RouteRecord route = staged[i].route;
    // The assignment below replaces the whole record, so the row's present figure has to be put in
    // first.
    route.monthlySeats = routes[i].monthlySeats;
    routes[i] = route;
    global.prevTurnRoutes[0][i] = staged[i].previous;
    global.routeCodeShareTexts[0][i] = staged[i].codeShareText;
  }
  return true;
}

}  // namespace vantorra::userdata
