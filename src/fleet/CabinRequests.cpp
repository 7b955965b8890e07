/*
 * Turns the cabin and order choices kept in Global into request bodies. Each one starts from the
 * login fields, and the aircraft comes from currentPlaneIndex.
 */
#include "fleet/CabinRequests.h"

#include "core/rules/Arithmetic.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

// An index outside the table gives a blank record, so callers need no check of their own. The
// record is static because the returned reference has to outlive the call.
const PlaneRecord& currentPlane(const Global& g) {
  static const PlaneRecord kNone{};
  const std::int32_t i = g.currentPlaneIndex;
  if (i < 0 || i >= g.planeCount[0] || i >= static_cast<std::int32_t>(kMaxPlanes)) return kNone;
  return g.planes[0][i];
}

}  // namespace

// Returns the body it was given, so callers can chain further fields.
FormBody& addCabin(FormBody& body, const Global& g) {
  return body.add("e_seat_num", g.cabinSeats[0])
      .add("b_seat_num", g.cabinSeats[1])
      .add("f_seat_num", g.cabinSeats[2])
      .add("e_seat_pitch", g.cabinPitches[0])
      .add("b_seat_pitch", g.cabinPitches[1])
      .add("f_seat_pitch", g.cabinPitches[2])
      .add("e_seat", g.cabinSeatCodes[0])
      .add("b_seat", g.cabinSeatCodes[1])
      .add("f_seat", g.cabinSeatCodes[2]);
}

FormBody renovatePlaneBody(const Global& g) {
  const PlaneRecord& plane = currentPlane(g);
  FormBody body = FormBody::login(g);
  body.add("plane_idx", plane.id).add("model_idx", plane.model);
  addCabin(body, g)
      .add("satisfaction", truncateToInt(g.cabinSatisfaction))
      .add("upgrade_price", g.cabinPrice);
  return body;
}

FormBody renovateModelBody(const Global& g) {
  FormBody body = FormBody::login(g);
  body.add("model_idx", currentPlane(g).model);
  // The threshold goes out times ten: 7 is sent as 70.
  addCabin(body, g).add("satisfaction_th", g.renovationThreshold * 10);
  return body;
}

// Sends both choices together, even if only one has changed.
FormBody upgradePlaneBody(const Global& g) {
  return FormBody::login(g)
      .add("plane_idx", currentPlane(g).id)
      .add("engine", g.orderEngine)
      .add("coating", g.orderCoating);
}

}  // namespace vantorra
