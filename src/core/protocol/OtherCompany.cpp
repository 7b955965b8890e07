/*
 * Fetches another airline's data and puts it into one company slot. applyOtherCompany splits the
 * reply, checks the status word, lets readOtherCompany parse the payload into an
 * OtherCompanyStage, and calls write only once that has succeeded. The stage holds a view into the
 * reply, so the reply must stay alive until write returns.
 */
#include "core/protocol/OtherCompany.h"

#include <vector>

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/protocol/UserData.h"
#include "core/protocol/UserDataReplies.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

constexpr std::size_t kSlot = 1;
// Lets count() refuse an impossible number before anything is allocated: with 90 tokens left, a
// count of 3 fails because 3 * 45 = 135.
constexpr std::size_t kTokensPerRoute = 45;
constexpr std::size_t kTokensPerPlane = 22;

struct RouteStage {
  RouteRecord route;
  PrevTurnRoute previous;
};

struct OtherCompanyStage {
  std::int32_t companyId = 0;
  std::int64_t value = 0;
  std::string_view code;
  std::int32_t logoId = 0;
  std::int32_t hubCity = 0;
  float nameValue = 0;
  float serviceIndex = 0;
  std::vector<RouteStage> routes;
  std::vector<PlaneRecord> planes;
};

bool readOtherCompany(ReplyReader& r, OtherCompanyStage& s) {
  s.companyId = r.int32();
  s.value = r.int64();
  s.code = r.text();
  // The layout has a token here that is not kept; without the skip every later field would read
  // its neighbour's token.
  r.skip(1);
  s.logoId = r.int32();
  s.hubCity = r.index(kCityCount);
  s.nameValue = r.real();
  s.serviceIndex = r.real();
  // A refused count reads as 0, so the vector stays empty and the loop is passed over.
  s.routes.resize(static_cast<std::size_t>(r.count(kMaxRoutes, kTokensPerRoute)));
  for (RouteStage& stage : s.routes) {
    RouteRecord& route = stage.route;
    route.id = r.int32();
    route.classify = r.index(kTransportKinds);
    route.status = r.int32();
    // Nothing of a code share, nor the month it opened, is sent for another airline.
    userdata::readRouteBody(r, route, stage.previous);
    if (!r.ok()) return false;
  }
  s.planes.resize(static_cast<std::size_t>(r.count(kMaxPlanes, kTokensPerPlane)));
  for (PlaneRecord& plane : s.planes) {
    userdata::readPlaneRecord(r, plane);
    if (!r.ok()) return false;
  }
  return r.finished();
}

void write(Global& g, std::string_view companyName, const OtherCompanyStage& s) {
  g.companyNames[kSlot] = companyName;
  g.companyIds[kSlot] = s.companyId;
  g.companyValue[kSlot] = s.value;
  g.companyCodes[kSlot] = s.code;
  g.logoIds[kSlot] = s.logoId;
  // The image held here belongs to the airline viewed before and must not stay beside the new logo
  // id.
  g.logoImages[kSlot].reset();
  g.hubCities[kSlot] = s.hubCity;
  g.nameValues[kSlot] = s.nameValue;
  g.serviceIndexes[kSlot] = s.serviceIndex;

  auto& routes = g.routes[kSlot];
  // Every row is cleared first, since the last airline may have had more routes: after 30 and then
  // 12, rows 12 to 29 are left with id 0.
  for (RouteRecord& route : routes) route.id = 0;
  g.routeCount[kSlot] = static_cast<std::int32_t>(s.routes.size());
  for (std::size_t i = 0; i < s.routes.size(); ++i) {
    routes[i] = s.routes[i].route;
    g.prevTurnRoutes[kSlot][i] = s.routes[i].previous;
    g.routeCodeShareTexts[kSlot][i].clear();
  }

  auto& planes = g.planes[kSlot];
  for (PlaneRecord& plane : planes) {
    plane.id = 0;
    plane.routeId = -1;
  }
  g.planeCount[kSlot] = static_cast<std::int32_t>(s.planes.size());
  for (std::size_t i = 0; i < s.planes.size(); ++i) planes[i] = s.planes[i];

  // Has to come after the routes are stored, because it works from this slot's routes.
  rebuildCityPairOthers(g, kSlot);
}

}  // namespace

Request otherCompanyRequest(const Global& global, std::string_view companyName) {
  return {.path = "RU_Dodove/info/get_other_company_data_4.php",
          .body = FormBody::login(global).add("company_name", companyName),
          .tag = kOtherCompanyTag};
}

bool applyOtherCompany(Global& global, std::string_view companyName, std::string_view reply) {
  std::vector<std::string_view> tokens;
  splitReply(tokens, reply);
  if (tokens.back() != kOtherCompanyStatusWord) return false;
  // The status word is cut off so that finished() measures the payload alone.
  ReplyReader reader(std::span<const std::string_view>(tokens).first(tokens.size() - 1));
  OtherCompanyStage staged;
  if (!readOtherCompany(reader, staged)) return false;
  write(global, companyName, staged);
  return true;
}

}  // namespace vantorra
