// The info area: the turn, another airline's data and logo, the unlock of its lists, and the
// removal of an alarm.
#include <string>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Download.h"
#include "standin/Economy.h"
#include "standin/Logos.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/RequestError.h"
#include "standin/Router.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "info/" + script;
}

Answer turn(Call& call) {
  const Channel channel = *requirePlayer(call, Needs::kChannel).channel;
  return {turnReply(channel, call.services.options.turnSeconds, "get_turn_ok")};
}

// Any airline of the player's channel that has its main hub, by its name: its head, routes and
// aircraft.
Answer otherCompanyData(Call& call) {
  const Channel channel = *requirePlayer(call, Needs::kChannel).channel;
  Statement c = call.db.query(
      "SELECT id, value, code, logo_index, hub_city, name_value, service_index FROM companies "
      "WHERE channel = ? AND name = ? AND hub_city IS NOT NULL",
      channel.number, call.form.text("company_name"));
  if (!c.step()) return {"no_company"};
  const std::int64_t company = c.integer(0);
  ReplyWriter reply;
  reply.add(company).add(c.integer(1)).addText(c.text(2));
  reply.add(0);  // a token the game does not read
  reply.add(c.integer(3)).add(c.integer(4)).addReal(c.real(5)).addReal(c.real(6));
  addRoutes(reply, call, company, FleetLayout::kViewed);
  addPlanes(reply, call, company, FleetLayout::kViewed);
  return {reply.finish("load_ok")};
}

// Any company of the player's channel, by its name.
Answer otherCompanyLogo(Call& call) {
  const Channel channel = *requirePlayer(call, Needs::kChannel).channel;
  const auto company = call.db.single("SELECT id FROM companies WHERE channel = ? AND name = ?",
                                      channel.number, call.form.text("company_name"));
  if (!company) return {"no_company"};
  return companyLogo(call.db, *company);
}

// Another airline's lists, for a credit.
Answer allowCompetitorDetail(Call& call) {
  const std::int64_t company = *requirePlayer(call, Needs::kCompany).company;
  if (call.db.count("SELECT credits FROM companies WHERE id = ?", company) <
      economy::kCompetitorDetailCredits) {
    throw RequestError("not_enough_credits");
  }
  call.db.run("UPDATE companies SET credits = credits - ? WHERE id = ?",
              economy::kCompetitorDetailCredits, company);
  return {"allow_competitor_detail_ok"};
}

// One of the company's own alarms; another company's, or one already gone, is refused.
Answer removeAlarm(Call& call) {
  const std::int64_t company = *requirePlayer(call, Needs::kCompany).company;
  const std::int64_t alarm = call.form.integer("db_index", 1, INT64_MAX);
  if (call.db.count("SELECT COUNT(*) FROM alarms WHERE id = ? AND company_id = ?", alarm,
                    company) == 0)
    throw RequestError("no_such_alarm");
  call.db.run("DELETE FROM alarms WHERE id = ?", alarm);
  return {"remove_alarm_ok"};
}

}  // namespace

void addInfoArea(Router& router) {
  router.add(path("get_turn.php"), Access::kPassword, turn);
  router.add(path("get_other_company_data_4.php"), Access::kPassword, otherCompanyData);
  router.add(path("get_other_company_logo.php"), Access::kPassword, otherCompanyLogo);
  router.add(path("allow_competitor_detail.php"), Access::kPassword, allowCompetitorDetail);
  router.add(path("remove_alarm.php"), Access::kPassword, removeAlarm);
}

}  // namespace vantorra::standin
