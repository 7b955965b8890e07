// The plane area: the end of an order, its cancelling and its express delivery. An order is the
// company's aircraft with status 1 and a delivery time; only one is open at a time.
#include <string>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "plane/" + script;
}

constexpr char kOnOrder[] = "company_id = ? AND status = 1 AND delivery_due > 0";

std::int64_t company(const Call& call) {
  return *requirePlayer(call, Needs::kHub).company;
}

std::int64_t planesOnOrder(const Call& call, std::int64_t company) {
  return call.db.count(std::string("SELECT count(*) FROM planes WHERE ") + kOnOrder, company);
}

// What fell due has been delivered before the handler runs (a second early too), so the answer
// only tells whether anything is still on its way; asked again, it says the same.
Answer orderDone(Call& call) {
  if (planesOnOrder(call, company(call)) > 0) return {"order_not_due"};
  return {"order_done_ok"};
}

// The aircraft on order leave the fleet and what was paid for them comes back; a leased one
// cost nothing.
Answer cancelOrder(Call& call) {
  const std::int64_t id = company(call);
  if (planesOnOrder(call, id) == 0) throw RequestError("no_order");
  const std::int64_t refund = call.db.count(
      std::string("SELECT coalesce(sum(value), 0) FROM planes WHERE ") + kOnOrder, id);
  call.db.run(std::string("DELETE FROM planes WHERE ") + kOnOrder, id);
  call.db.run("UPDATE companies SET cash = cash + ? WHERE id = ?", refund, id);
  Statement row = call.db.query("SELECT cash, credits FROM companies WHERE id = ?", id);
  row.step();
  return {ReplyWriter().add(row.integer(0)).add(row.integer(1)).finish("cancel_order_ok")};
}

// The whole order arrives a second from now, for a credit or two.
Answer expressDelivery(Call& call) {
  const std::int64_t id = company(call);
  const std::int64_t planes = planesOnOrder(call, id);
  if (planes == 0) throw RequestError("no_order");
  const std::int32_t price = economy::expressCredits(planes);
  if (call.db.count("SELECT credits FROM companies WHERE id = ?", id) < price) {
    throw RequestError("not_enough_credits");
  }
  call.db.run("UPDATE companies SET credits = credits - ? WHERE id = ?", price, id);
  call.db.run(std::string("UPDATE planes SET delivery_due = ? WHERE ") + kOnOrder,
              call.services.clock.now() + 1, id);
  return {"order_change_express_ok"};
}

}  // namespace

void addPlaneArea(Router& router) {
  router.add(path("order_done.php"), Access::kPassword, orderDone);
  router.add(path("cancel_plane_order.php"), Access::kPassword, cancelOrder);
  router.add(path("order_change_express_2.php"), Access::kPassword, expressDelivery);
}

}  // namespace vantorra::standin
