/*
 * Applies the answers about airlines on a city pair, and the outcome of opening a route, to the
 * tables in Global. Competitor rows come from a reply, and the partner count and the alliance
 * check then read that table, so it must be loaded for the pair in question first. A new route
 * goes from the edit buffer into a form, and after the server agrees, from the same buffer into a
 * record at the end of slot 0's routes; the buffer must stay unchanged in between. Global links
 * aircraft by array index in the buffer but by id in records and forms, so the code converts
 * between the two.
 */
#include "routes/RouteOpening.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/protocol/Reply.h"
#include "core/protocol/ReplyReader.h"
#include "core/rules/Formulas.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"

namespace vantorra {
namespace {

// Tokens of one airline: two names, alliance, status, the models, schedule, the fares and four
// closing figures. It has to match what the loop in readCompetitorReply takes per row.
constexpr std::size_t kCompetitorTokens = 17;
constexpr std::string_view kCompetitorsOk = "load_competitor_ok";

// A negative index would turn into a huge one here, so callers test for -1 before converting.
std::size_t at(std::int32_t index) {
  return static_cast<std::size_t>(index);
}

bool isCargo(const Global& g) {
  return g.classifyMode == kClassifyCargo;
}

}  // namespace

bool readCompetitorReply(Global& g, std::string_view reply, const CompetitorPair& shown,
                         std::int32_t firstRow) {
  std::vector<std::string_view> tokens = splitReply(reply);
  if (statusWord(tokens) != kCompetitorsOk) return false;
  // Drops the last token, so that only the count and the rows are left for in.finished() to
  // account for.
  tokens.pop_back();
  ReplyReader in(tokens);
  std::int32_t surplus = 0;
  // With firstRow 1 and 22 airlines in the reply, 19 are kept and 3 are surplus, because row 0 is
  // already taken.
  const std::int32_t kept = in.countCutTo(static_cast<std::int32_t>(kMaxCompetitors) - firstRow,
                                          kCompetitorTokens, surplus);
  const std::int32_t listed = kept + surplus;
  // Read whole before the tables change.
  std::vector<CompetitorRoute> rows(at(kept));
  std::vector<std::string> names(at(kept));
  std::vector<std::string> nicknames(at(kept));
  std::int32_t schedules = 0;
  // Surplus rows are read too: their tokens must be consumed for in.finished() to hold, and their
  // flights belong in the pair's schedule sum. Only the first `kept` rows are stored.
  for (std::int32_t k = 0; k < listed && in.ok(); ++k) {
    CompetitorRoute row;
    const std::string name(in.text());
    const std::string nickname(in.text());
    row.allianceId = in.int32();
    row.status = in.int32();
    for (std::int32_t& model : row.models)
      model = in.int32Within(-1, static_cast<std::int32_t>(kModelCount) - 1);
    row.schedule = in.int32();
    for (std::int32_t& fare : row.fares) fare = in.int32();
    row.satisfaction = in.int32();
    row.occupancy = in.int32();
    row.passengers = in.int32();
    row.profit = in.int32();
    schedules += row.schedule;
    if (k < kept) {
      rows[at(k)] = row;
      names[at(k)] = name;
      nicknames[at(k)] = nickname;
    }
  }
  // Nothing in Global has been written up to here, so a reply that fails leaves the former table
  // and its count intact.
  if (!in.finished()) return false;

  // Rows below firstRow stay as they are, and rows past the new end keep older data. Readers must
  // therefore stop at competitorCount.
  std::copy(rows.begin(), rows.end(), g.competitorRoutes.begin() + firstRow);
  std::move(names.begin(), names.end(), g.competitorNames.begin() + firstRow);
  std::move(nicknames.begin(), nicknames.end(), g.competitorNicknames.begin() + firstRow);
  g.competitorCount = kept + firstRow;
  const std::size_t a = at(shown.cityA);
  const std::size_t b = at(shown.cityB);
  const std::size_t kind = at(shown.classify);
  auto& pairs = g.cityPairOthers[at(g.viewedCompany)];
  // The pair can be looked up from either city, so both directions get the same totals. They cover
  // the surplus airlines too, so routeCounts may exceed the rows in the table.
  for (CityPairStat* pair : {&pairs[a][b], &pairs[b][a]}) {
    pair->routeCounts[kind] = listed;
    pair->scheduleSums[kind] = schedules;
  }
  return true;
}

CompetitorPair editedPair(const Global& g) {
  return {g.routeCities[0], g.routeCities[1], g.classifyMode};
}

// An alliance id of 0 or less means no alliance; without that test, airlines outside any alliance
// could match each other.
int countPartnerRoutes(const Global& g, std::int32_t firstRow) {
  int partners = 0;
  for (std::int32_t k = firstRow; k < g.competitorCount; ++k) {
    const CompetitorRoute& row = g.competitorRoutes[at(k)];
    if (g.myAllianceId > 0 && row.allianceId == g.myAllianceId && row.status == 0) ++partners;
  }
  return partners;
}

// Expects the table filled from row 0 for the edit buffer's pair, since a row holding the own
// route would itself match the own alliance. Unlike countPartnerRoutes, it takes a partner's row
// whatever its status.
bool alliancePartnerBlocks(const Global& g) {
  if (g.myAllianceId <= 0) return false;
  const CityPairStat& pair =
      g.cityPairOthers[at(g.viewedCompany)][at(g.routeCities[0])][at(g.routeCities[1])];
  // The pair may count 25 airlines while the table holds 20; the smaller number keeps the loop
  // inside the loaded rows.
  const std::int32_t listed = std::min(pair.routeCounts[at(g.classifyMode)], g.competitorCount);
  for (std::int32_t k = 0; k < listed; ++k) {
    if (g.competitorRoutes[at(k)].allianceId != g.myAllianceId) continue;
    const int alliance = getAllianceArrayIndex(g, g.myAllianceId);
    // The first partner found decides. An alliance missing from the table blocks as well; only
    // option0 equal to 1 lets the route through.
    return alliance < 0 || g.alliances[at(alliance)].option0 != 1;
  }
  return false;
}

FormBody addRouteBody(const Global& g) {
  FormBody body = FormBody::login(g);
  body.add("classify", g.classifyMode)
      .add("city0", g.routeCities[0])
      .add("city1", g.routeCities[1])
      .add("airport0", g.routeAirports[0])
      .add("airport1", g.routeAirports[1]);
  for (std::size_t k = 0; k < kPlanesPerRoute; ++k) {
    const std::int32_t index = g.routePlanes[k];
    // The buffer holds rows of the own aircraft table, while the form carries ids; an empty place
    // is sent as -1.
    body.add("plane" + std::to_string(k), index < 0 ? -1 : g.planes[0][at(index)].id);
  }
  const bool cargo = isCargo(g);
  // Cargo has a single fare. The other fields are still sent, as 0, and appendOpenedRoute zeroes
  // the same two fares so the local record agrees with the form.
  body.add("e_fare", g.routeFares[0])
      .add("b_fare", cargo ? 0 : g.routeFares[1])
      .add("f_fare", cargo ? 0 : g.routeFares[2])
      .add("schedule", g.routeSchedule)
      .add("cabin_service", cargo ? 0 : g.routeCabinService)
      .add("meal", cargo ? 0 : g.routeMeal)
      .add("service_cost", cargo ? 0 : g.routeServiceCost)
      .add("service_level", cargo ? 0 : g.routeServiceLevel);
  return body;
}

// Leaves competitorCount alone: the row is counted when readCompetitorReply runs with firstRow 1,
// which adds it to the kept airlines.
void showOwnRouteFirst(Global& g, const RouteRecord& r) {
  CompetitorRoute& own = g.competitorRoutes[0];
  own = CompetitorRoute{};
  g.competitorNames[0] = g.companyNames[0];
  g.competitorNicknames[0] = g.nickname;
  own.status = r.status;
  for (std::size_t k = 0; k < kPlanesPerRoute; ++k) {
    // An empty place or an id no longer found among the aircraft shows as model -1.
    const int plane = r.planeIds[k] > 0 ? getPlaneArrayIndex(g, r.planeIds[k]) : -1;
    own.models[k] = plane >= 0 ? g.planes[at(g.viewedCompany)][at(plane)].model : -1;
  }
  own.schedule = r.schedule;
  own.fares = r.fares;
  own.satisfaction = r.satisfaction;
  own.occupancy = r.recentOccupancy[0];
  own.passengers = r.recentPassengers[0];
  own.profit = r.recentProfits[0];
  own.allianceId = g.myAllianceId;
}

// Touches neither pair totals, airport slots nor currentRoute, as the pending route has no flights
// yet.
bool appendCodeShareRoute(Global& g) {
  const std::int32_t count = g.routeCount[0];
  if (count < 0 || count >= static_cast<std::int32_t>(kMaxRoutes)) return false;
  const std::size_t n = at(count);
  // A new record: nothing of a route that had this row before it stays.
  RouteRecord route{};
  // The id follows that of the last row, for example 42 after 41, and starts at 1 in an empty
  // table. It stays unique only while the last row has the highest id.
  route.id = n == 0 ? 1 : g.routes[0][n - 1].id + 1;
  route.classify = g.classifyMode;
  route.status = ROUTE_STATUS_CODESHARE_PENDING;
  route.city0 = g.routeCities[0];
  route.city1 = g.routeCities[1];
  route.airport0 = g.routeAirports[0];
  route.airport1 = g.routeAirports[1];
  route.planeIds.fill(-1);
  route.openedTurn = g.currentTurn;
  g.routes[0][n] = route;
  // These tables run parallel to the routes by row, so the new row must be reset in each of them.
  g.routeCodeShareTexts[0][n].clear();
  g.prevTurnRoutes[0][n] = PrevTurnRoute{};
  g.routeCount[0] = count + 1;
  return true;
}

void appendOpenedRoute(Global& g) {
  const std::size_t n =
      at(std::clamp<std::int32_t>(g.routeCount[0], 0, static_cast<std::int32_t>(kMaxRoutes) - 1));
  const bool cargo = isCargo(g);
  // A new record: nothing of a route that had this row before it stays.
  RouteRecord route{};
  route.id = n == 0 ? 1 : g.routes[0][n - 1].id + 1;
  route.classify = g.classifyMode;
  route.status = 0;
  route.city0 = g.routeCities[0];
  route.city1 = g.routeCities[1];
  route.airport0 = g.routeAirports[0];
  route.airport1 = g.routeAirports[1];
  for (std::size_t k = 0; k < kPlanesPerRoute; ++k) {
    const std::int32_t index = g.routePlanes[k];
    if (index < 0) {
      route.planeIds[k] = -1;
      continue;
    }
    // The link is kept on both sides, the route naming the plane and the plane the route, so
    // route.id must be set before this loop.
    PlaneRecord& plane = g.planes[0][at(index)];
    route.planeIds[k] = plane.id;
    plane.routeId = route.id;
  }
  route.schedule = g.routeSchedule;
  route.fares = {g.routeFares[0], cargo ? 0 : g.routeFares[1], cargo ? 0 : g.routeFares[2]};
  if (!cargo) {
    route.cabinService = g.routeCabinService;
    route.meal = g.routeMeal;
    route.serviceCost = g.routeServiceCost;
    route.serviceLevel = g.routeServiceLevel;
  }
  route.openedTurn = g.currentTurn;
  g.routes[0][n] = route;
  g.routeCodeShareTexts[0][n].clear();
  g.prevTurnRoutes[0][n] = PrevTurnRoute{};
  g.routeCount[0] = static_cast<std::int32_t>(n) + 1;
  g.currentRoute = static_cast<std::int32_t>(n);

  const std::size_t a = at(route.city0);
  const std::size_t b = at(route.city1);
  const std::size_t kind = at(route.classify);
  // Adds to the totals, where readCompetitorReply replaces them, so this function must run just
  // once per opened route.
  for (CityPairStat* pair : {&g.cityPairAll[a][b], &g.cityPairAll[b][a]}) {
    pair->routeCounts[kind] += 1;
    pair->scheduleSums[kind] += route.schedule;
  }
  // Each flight uses a slot at both ends: a schedule of 7 raises both airports by 7.
  g.myAirports[a][at(route.airport0)].slotsUsed += route.schedule;
  g.myAirports[b][at(route.airport1)].slotsUsed += route.schedule;
}

}  // namespace vantorra
