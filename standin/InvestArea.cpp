// The invest area: the staff and investment levels the game's screens set, which the monthly
// settlement then pays and counts.
#include <string>

#include "standin/Areas.h"
#include "standin/Database.h"
#include "standin/Economy.h"
#include "standin/Players.h"
#include "standin/Router.h"

namespace vantorra::standin {

namespace {

std::string path(const char* script) {
  return std::string(kPathPrefix) + "invest/" + script;
}

Answer changeHuman(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int32_t salary = call.form.int32("salary_rate", 0, economy::kTopInvestLevel);
  const std::int32_t employees = call.form.int32("employee_rate", 0, economy::kTopInvestLevel);
  call.db.run("UPDATE companies SET salary_level = ?, employee_level = ? WHERE id = ?", salary,
              employees, *player.company);
  return {"change_human_ok"};
}

Answer changeInvest(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int32_t advertising = call.form.int32("invest_adv", 0, economy::kTopInvestLevel);
  const std::int32_t service = call.form.int32("invest_svc", 0, economy::kTopInvestLevel);
  call.db.run("UPDATE companies SET ad_level = ?, customer_service_level = ? WHERE id = ?",
              advertising, service, *player.company);
  return {"change_invest_ok"};
}

}  // namespace

void addInvestArea(Router& router) {
  router.add(path("change_human.php"), Access::kPassword, changeHuman);
  router.add(path("change_invest.php"), Access::kPassword, changeInvest);
}

}  // namespace vantorra::standin
