// The invest area: the staff and investment levels the game's screens set, which the monthly
// settlement then pays and counts, and fuel bought into the tanks at the month's price.
#include <string>

#include "core/rules/Fuel.h"
#include "standin/RequestError.h"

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

// Whole megalitres at three quarters of the month's world price, into the room the company's
// tanks have left, paid from its cash; the average price and the cash move as the game's own
// panel works them out.
Answer buyFuel(Call& call) {
  const Player player = requirePlayer(call, Needs::kCompany);
  const std::int32_t amount = call.form.int32("fuel_buy_amount", 1, 1'000'000);
  const std::int64_t company = *player.company;
  const std::int64_t tanks = call.db.count(
      "SELECT ifnull(sum(fuel_tanks), 0) FROM presence WHERE company_id = ?", company);
  Statement world = call.db.query(
      "SELECT fuel_price FROM world_months WHERE channel = ? AND turn <= ? ORDER BY turn DESC "
      "LIMIT 1",
      player.channel->number, player.channel->currentTurn);
  if (!world.step()) throw RequestError("no_fuel_price");
  const auto price = static_cast<float>(world.real(0));
  Statement row =
      call.db.query("SELECT cash, fuel_held, fuel_avg_price FROM companies WHERE id = ?", company);
  row.step();
  const FuelStock before{static_cast<float>(row.real(1)), row.int32(2), row.integer(0)};
  const auto capacity = static_cast<std::int32_t>(tanks * kMegalitresPerTank);
  // As much as the panel's plus and fill-up can choose, a fraction stored topped up whole.
  if (amount > fuelRoomToBuy(before, capacity)) throw RequestError("no_room");
  if (before.cash < fuelTotalPrice(price, amount)) throw RequestError("not_enough_cash");
  const FuelStock after = fuelAfterPurchase(before, amount, price);
  call.db.run("UPDATE companies SET cash = ?, fuel_held = ?, fuel_avg_price = ? WHERE id = ?",
              after.cash, static_cast<double>(after.held), after.avgPrice, company);
  return {"buy_fuel_ok"};
}

}  // namespace

void addInvestArea(Router& router) {
  router.add(path("change_human.php"), Access::kPassword, changeHuman);
  router.add(path("change_invest.php"), Access::kPassword, changeInvest);
  router.add(path("buy_fuel_2.php"), Access::kPassword, buyFuel);
}

}  // namespace vantorra::standin
