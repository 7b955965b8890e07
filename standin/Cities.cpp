/*
 * Runs one grouped query per channel and spreads its rows over a vector indexed by city. Both
 * public functions supply only the SQL, whose first column must be the city and second its value;
 * perCity does the rest.
 */
#include "standin/Cities.h"

#include "standin/Database.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

std::vector<std::int32_t> perCity(Database& db, const World& world, std::string_view sql,
                                  std::int32_t channel) {
  std::vector<std::int32_t> values(world.cities().size(), 0);
  Statement rows = db.query(sql, channel);
  while (rows.step()) {
    // The city becomes an index, so a row that isCity rejects is skipped; cities without a row
    // keep 0.
    if (world.isCity(rows.integer(0)))
      values[static_cast<std::size_t>(rows.integer(0))] = rows.int32(1);
  }
  return values;
}

}  // namespace

std::vector<std::int32_t> citiesWithAirport(Database& db, const World& world,
                                            std::int32_t channel) {
  return perCity(db, world,
                 "SELECT city, 1 FROM airports WHERE channel = ? AND level >= 0 GROUP BY city",
                 channel);
}

std::vector<std::int32_t> playersByHub(Database& db, const World& world, std::int32_t channel) {
  // The inner join drops companies without a user row.
  return perCity(db, world,
                 "SELECT c.hub_city, count(*) FROM companies c JOIN users u ON u.id = c.user_id "
                 "WHERE c.channel = ? AND c.hub_city IS NOT NULL AND u.userid IS NOT NULL "
                 "GROUP BY c.hub_city",
                 channel);
}

}  // namespace vantorra::standin
