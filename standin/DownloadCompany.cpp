// Replies 101 (the company head) and 102 (the presence at airports).
#include <array>

#include "core/state/Capacities.h"
#include "standin/CountedRows.h"
#include "standin/Database.h"
#include "standin/Download.h"
#include "standin/GameClock.h"
#include "standin/Players.h"
#include "standin/ReplyWriter.h"
#include "standin/Router.h"

namespace vantorra::standin {

namespace {

// The alliance member list hides Join from a top-ten company when this value is 81 or more;
// sent as 81 so that the help page's rule holds: the top ten may found an alliance, not join one.
constexpr std::int32_t kAllianceJoinValue = 81;

// The world's months, the current one first.
void addWorldMonths(ReplyWriter& reply, Database& db, const Channel& channel) {
  // The current month is included here, while addCompanyMonths stops before it. A young world has
  // fewer rows than the limit, and the count in front tells the reader how many follow.
  addCounted(reply,
             db.query("SELECT passengers, cargo, airlines, traveler_index, fuel_price FROM "
                      "world_months WHERE channel = ? AND turn <= ? ORDER BY turn DESC LIMIT ?",
                      channel.number, channel.currentTurn, kHistoryMonths),
             [](ReplyWriter& out, Statement& row) {
               out.add(row.integer(0)).add(row.integer(1)).add(row.integer(2));
               out.addReal(row.real(3)).addReal(row.real(4));
             });
}

// Sixty months each of the company's value, passengers and cargo, the last closed month first;
// 0 where the company did not exist yet.
void addCompanyMonths(ReplyWriter& reply, Database& db, std::int64_t company,
                      std::int32_t currentTurn) {
  // The zeros set here are what a month without a row sends. No count precedes these figures, so
  // the full 3 x 60 values must go out whatever the table holds.
  std::array<std::array<std::int64_t, kHistoryMonths>, 3> values{};
  // The two bounds on turn keep the index computed below inside the array: with currentTurn 100,
  // turns 40 to 99 are read.
  Statement months = db.query(
      "SELECT turn, value, passengers, cargo FROM company_months WHERE company_id = ? AND "
      "turn < ? AND turn >= ?",
      company, currentTurn, currentTurn - static_cast<std::int32_t>(kHistoryMonths));
  while (months.step()) {
    // The last closed month gets index 0. With currentTurn 100, turn 99 gives 0 and turn 40 gives
    // 59, so the rows may arrive in any order.
    const auto back = static_cast<std::size_t>(currentTurn - 1 - months.int32(0));
    for (std::size_t k = 0; k < values.size(); ++k) {
      // Column 0 holds the turn, so figure k sits in column k + 1.
      values[k][back] = months.integer(static_cast<int>(k) + 1);
    }
  }
  // The series follow one another whole: the sixty values, then the sixty passenger figures, then
  // the sixty cargo figures.
  for (const auto& figure : values) {
    for (std::int64_t value : figure) reply.add(value);
  }
}

}  // namespace

// Columns are read by their position in the SELECT, and the order of the add calls is the layout
// of the reply. A column inserted in the middle of the SELECT shifts the numbers after it, so new
// ones are easiest to append at the end. The player must already have a channel and a company.
std::string companyHeadReply(const Call& call, const Player& player) {
  Database& db = call.db;
  const Channel& channel = *player.channel;
  const std::int64_t company = *player.company;
  Statement c = db.query(
      "SELECT c.new_mail, c.new_alliance_mail, c.tutorial_done, u.nickname, c.cash, c.value, "
      "c.credits, c.exchangeable_credits, c.name, c.code, c.logo_index, c.hub_city, "
      "c.alliance_id, c.plane_style, c.color0, c.color1, c.color2, c.name_value, "
      "c.service_index, c.ad_level, c.customer_service_level, c.expected_salary_level, "
      "c.salary_level, c.employee_level, c.fuel_held, c.fuel_avg_price, "
      "c.aircraft_sales_income, c.aircraft_purchase_cost, c.fuel_savings, "
      "c.maintenance_savings, c.airport_value "
      "FROM companies c JOIN users u ON u.id = c.user_id WHERE c.id = ?",
      company);
  c.step();

  ReplyWriter reply;
  reply.add(channel.number).add(company).add(channel.currentTurn);
  reply.add(GameClock::toDateTime(channel.nextTurnAt(call.services.options.turnSeconds)));
  reply.add(0);  // the ending's divisor less one: nothing divides the bonus here
  reply.add(c.integer(0)).add(c.integer(1)).add(c.integer(2));
  reply.addText(c.text(3));
  for (int column = 4; column <= 7; ++column) reply.add(c.integer(column));
  reply.addText(c.text(8)).addText(c.text(9));
  for (int column = 10; column <= 16; ++column) reply.add(c.integer(column));
  // Columns 17 and 18 are written as reals and so interrupt the integer loops, as does column 24
  // below.
  reply.addReal(c.real(17)).addReal(c.real(18));
  for (int column = 19; column <= 23; ++column) reply.add(c.integer(column));
  reply.addReal(c.real(24)).add(c.integer(25));

  // A line without a row for this company stays at zero for both value and change, which keeps the
  // number of tokens fixed.
  std::array<std::array<std::int64_t, 2>, kStatementLines> statement{};
  Statement lines =
      db.query("SELECT line, value, change FROM statement_lines WHERE company_id = ?", company);
  while (lines.step()) {
    const auto line = static_cast<std::size_t>(lines.integer(0));
    // The cast to an unsigned type turns a negative line number into a huge one, so this single
    // test rejects both ends of the range.
    if (line < statement.size()) statement[line] = {lines.integer(1), lines.integer(2)};
  }
  // The values of the lines come first as a block, then their changes in the same order, not as
  // pairs.
  for (const auto& line : statement) reply.add(line[0]);
  for (const auto& line : statement) reply.add(line[1]);
  // The head query is still on its row, as the statement lines were read through a separate
  // statement. Its last five columns belong after those lines in the reply.
  for (int column = 26; column <= 30; ++column) reply.add(c.integer(column));

  addWorldMonths(reply, db, channel);
  addCompanyMonths(reply, db, company, channel.currentTurn);
  reply.add(channel.endTurn).add(kAllianceJoinValue);
  return reply.finish("load_ok");
}

// Writes one record per airport where the company is present. The subquery adds up the schedules
// of the company's own routes that touch the airport at either end: routes of 7 and 14 there give
// 21, and ifnull turns the sum over no routes into 0. The OR counts a route once per airport,
// whichever end matches.
std::string presenceReply(const Call& call, const Player& player) {
  ReplyWriter reply;
  addCounted(
      reply,
      call.db.query(
          "SELECT p.city, p.place, p.slots, "
          "(SELECT ifnull(sum(r.schedule), 0) FROM routes r WHERE r.company_id = p.company_id "
          "AND ((r.city0 = p.city AND r.airport0 = p.place) OR (r.city1 = p.city AND "
          "r.airport1 = p.place))), "
          "p.slots_requested, p.counters, p.counter_usage, p.offices, p.office_usage, p.lounge, "
          "p.fuel_tanks, p.maintenance_depot, p.cargo_storage, p.hotel, p.travel_agency, "
          "p.limousine, p.hotel_profit, p.travel_agency_profit, p.limousine_profit, "
          "p.slot_request_due FROM presence p WHERE p.company_id = ? ORDER BY p.city, p.place",
          *player.company),
      [](ReplyWriter& out, Statement& row) {
        for (int column = 0; column <= 5; ++column) out.add(row.integer(column));
        // The two usage columns, 6 and 8, are reals, which is why the integer columns are written
        // in separate runs.
        out.addReal(row.real(6)).add(row.integer(7)).addReal(row.real(8));
        for (int column = 9; column <= 18; ++column) out.add(row.integer(column));
        out.add(GameClock::toDateTimeOrNone(row.integer(19)));
      });
  return reply.finish("load_ok");
}

}  // namespace vantorra::standin
