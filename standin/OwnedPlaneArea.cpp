// The plane area's requests about aircraft the company has: renovating many at once with their
// present cabins, selling or returning one, taking one off the used market, and its captain.
#include <limits>
#include <string>
#include <vector>

#include "core/rules/Cabin.h"
#include "core/rules/CaptainFace.h"
#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Players.h"
#include "standin/RequestError.h"
#include "standin/Router.h"
#include "standin/Validation.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

constexpr std::size_t kCaptainNameCharacters = 15;
// What the game pays for an aircraft it buys back, and what the company's value loses with it.
constexpr double kSaleShare = 0.6;
constexpr double kValueLost = 0.4;

std::string path(const char* script) {
  return std::string(kPathPrefix) + "plane/" + script;
}

std::int64_t company(const Call& call) {
  return *requirePlayer(call, Needs::kHub).company;
}

struct OwnedPlane {
  std::int32_t id, status, value, routeId;
};

// The aircraft named by "plane_idx", which must be the company's.
OwnedPlane ownedPlane(const Call& call, std::int64_t companyId) {
  const std::int32_t id = call.form.int32("plane_idx", 0, std::numeric_limits<std::int32_t>::max());
  Statement row = call.db.query(
      "SELECT status, value, route_id FROM planes WHERE company_id = ? AND id = ?", companyId, id);
  if (!row.step()) throw RequestError("no_plane");
  return {id, row.int32(0), row.int32(1), row.int32(2)};
}

bool validCaptainFace(std::int32_t code) {
  if (code == CaptainFace::kNone) return true;
  const std::int32_t sex = code / 10000000;
  if (sex != CaptainFace::kMale && sex != CaptainFace::kFemale) return false;
  const CaptainFace face = unpackCaptainFace(code);
  for (int part = 0; part < CaptainFace::kPartCount; ++part) {
    if (face.parts[part] > captainPartMaximum(sex, part)) return false;
  }
  return packCaptainFace(face) == code;
}

Answer setCaptain(Call& call) {
  const std::int64_t id = company(call);
  const OwnedPlane plane = ownedPlane(call, id);
  const std::int32_t face = call.form.int32("captain_face_idx", -1, 29999999);
  if (!validCaptainFace(face)) throw RequestError("bad_value:captain_face_idx");
  const std::string& name = call.form.text("captain_name");
  const auto length = utf8Length(name);
  if (!length || *length > kCaptainNameCharacters || name.find_first_of("&+`") != std::string::npos)
    throw RequestError("bad_value:captain_name");
  call.db.run(
      "UPDATE planes SET captain_face = ?, captain_name = ? WHERE company_id = ? AND id = ?", face,
      name, id, plane.id);
  return {"set_captain_face_ok"};
}

// A leased aircraft goes back for nothing; an owned one is bought back at 60 % of its value.
// One on a route or on order stays; one on the market is withdrawn first.
Answer sellPlane(Call& call) {
  const std::int64_t id = company(call);
  const OwnedPlane plane = ownedPlane(call, id);
  if (plane.status > 0) throw RequestError("plane_on_order");
  if (plane.status < 0) throw RequestError("plane_on_market");
  if (plane.routeId != -1) throw RequestError("plane_on_route");
  if (plane.value > 0) {
    call.db.run(
        "UPDATE companies SET cash = CAST(cash + ? AS INTEGER), value = CAST(value - ? AS INTEGER) "
        "WHERE id = ?",
        plane.value * kSaleShare, plane.value * kValueLost, id);
  }
  call.db.run("DELETE FROM planes WHERE company_id = ? AND id = ?", id, plane.id);
  return {"sell_plane_ok"};
}

Answer withdrawUsedPlane(Call& call) {
  const std::int64_t id = company(call);
  const OwnedPlane plane = ownedPlane(call, id);
  if (plane.status >= 0) throw RequestError("not_on_market");
  call.db.run("UPDATE planes SET status = 0, asking_price = 0 WHERE company_id = ? AND id = ?", id,
              plane.id);
  return {"withdraw_used_plane_ok"};
}

// Every passenger aircraft in service, owned and with life left, of the model (-1 any) at or under
// the threshold (tenths of a percent) is renovated with the cabin it has, at the price the cabin
// model gives; the client's own total is not taken on trust.
Answer renovateMulti(Call& call) {
  const std::int64_t id = company(call);
  const World& world = call.services.world;
  const std::int32_t model =
      call.form.int32("model_idx", -1, static_cast<std::int32_t>(world.models().size()) - 1);
  // Tenths of a percent, a whole percent as the game offers it.
  const std::int32_t threshold = call.form.int32("satisfaction_th", 0, 1000);
  if (threshold % 10 != 0) throw RequestError("bad_value:satisfaction_th");
  call.form.int32("upgrade_price", 0, std::numeric_limits<std::int32_t>::max());

  struct Renovated {
    std::int32_t id, satisfaction, valueGain;
  };
  std::vector<Renovated> renovated;
  std::int64_t total = 0;
  Statement rows = call.db.query(
      "SELECT id, model, status, value, lifespan, satisfaction, seats0, seats1, seats2, pitch0, "
      "pitch1, pitch2, seat_code0, seat_code1, seat_code2 FROM planes WHERE company_id = ? "
      "ORDER BY id",
      id);
  while (rows.step()) {
    PlaneRecord p;
    p.id = rows.int32(0);
    p.model = rows.int32(1);
    p.status = rows.int32(2);
    p.value = rows.int32(3);
    p.lifespan = rows.int32(4);
    p.satisfaction = rows.int32(5);
    for (int c = 0; c < 3; ++c) {
      p.seats[c] = rows.int32(6 + c);
      p.seatPitches[c] = rows.int32(9 + c);
      p.seatCodes[c] = rows.int32(12 + c);
    }
    if (!world.isModel(p.model) || (model != -1 && p.model != model)) continue;
    const AircraftModel& m = world.model(p.model).values;
    if (!passesRenovationFilter(p, p.model, threshold / 10, m.classCount)) continue;
    const CabinQuote quote =
        presentCabinRenovation(CabinModel{m.makerIndex, m.classCount, m.price, m.maxSeats}, p);
    total += quote.price;
    renovated.push_back({p.id, static_cast<std::int32_t>(quote.satisfaction), quote.price / 2});
  }
  if (renovated.empty()) throw RequestError("nothing_to_renovate");
  if (call.db.count("SELECT cash FROM companies WHERE id = ?", id) < total) {
    throw RequestError("not_enough_cash");
  }
  for (const Renovated& r : renovated) {
    call.db.run(
        "UPDATE planes SET satisfaction = ?, value = value + ? WHERE company_id = ? AND id = ?",
        r.satisfaction, r.valueGain, id, r.id);
  }
  call.db.run("UPDATE companies SET cash = cash - ? WHERE id = ?", total, id);
  return {"renovate_multi_ok"};
}

}  // namespace

void addOwnedPlaneArea(Router& router) {
  router.add(path("set_captain.php"), Access::kPassword, setCaptain);
  router.add(path("sell_plane.php"), Access::kPassword, sellPlane);
  router.add(path("withdraw_used_plane.php"), Access::kPassword, withdrawUsedPlane);
  router.add(path("renovate_plane_multi.php"), Access::kPassword, renovateMulti);
}

}  // namespace vantorra::standin
