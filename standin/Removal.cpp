/*
 * Deletes a company or a whole account one table at a time, in an order that keeps the rows later
 * steps still read. removeAccount runs removeCompany for each of the user's companies before
 * clearing its own tables, and alliances change hands while the company's row still exists.
 */
#include "standin/Removal.h"

#include <string>
#include <vector>

#include "standin/Database.h"
#include "standin/World.h"

namespace vantorra::standin {

namespace {

// Reads all the ids before returning, so callers can change the same table without a query still
// stepping through it.
std::vector<std::int64_t> ids(Statement rows) {
  std::vector<std::int64_t> found;
  while (rows.step()) found.push_back(rows.integer(0));
  return found;
}

// The master leaves: the best of the other members leads on, as the ranking orders companies.
void handOverAlliances(Database& db, std::int64_t company) {
  for (std::int64_t alliance :
       ids(db.query("SELECT id FROM alliances WHERE master_company_id = ?", company))) {
    // Applicants hold a negative alliance_id, so only real members can match here.
    const std::optional<std::int64_t> next = db.single(
        "SELECT id FROM companies WHERE alliance_id = ? AND id <> ? ORDER BY value DESC, "
        "founded_turn, id LIMIT 1",
        alliance, company);
    if (next) {
      db.run("UPDATE alliances SET master_company_id = ? WHERE id = ?", *next, alliance);
      continue;
    }
    // Applicants to alliance 7 are stored with -7; they go back to 0 before the alliance's row is
    // deleted.
    db.run("UPDATE companies SET alliance_id = 0 WHERE alliance_id = ?", -alliance);
    db.run("DELETE FROM alliances WHERE id = ?", alliance);
  }
}

}  // namespace

void removeCompany(Database& db, const World& world, std::int64_t company) {
  for (const char* table : {"planes", "routes", "route_months", "presence", "statement_lines",
                            "company_months", "company_ranks", "alarms"}) {
    db.run(std::string("DELETE FROM ") + table + " WHERE company_id = ?", company);
  }
  db.run("DELETE FROM airports WHERE owner_company_id = ? AND place > 0", company);
  for (std::int64_t city : ids(db.query(
           "SELECT city FROM airports WHERE owner_company_id = ? AND place = 0", company))) {
    // A state airport's row stays and gets back its own city's label, so this runs city by city.
    db.run(
        "UPDATE airports SET owner_company_id = NULL, owner_label = ?, banner = '' WHERE "
        "owner_company_id = ? AND city = ? AND place = 0",
        world.city(static_cast<std::int32_t>(city)).airportOwnerLabel, company, city);
  }
  handOverAlliances(db, company);
  // Its mailbox goes; what it sent stays with its recipients.
  db.run("DELETE FROM mails WHERE to_company_id = ?", company);
  db.run("UPDATE mails SET from_company_id = NULL WHERE from_company_id = ?", company);
  db.run("DELETE FROM companies WHERE id = ?", company);
}

void removeAccount(Database& db, const World& world, std::int64_t user) {
  for (std::int64_t company : ids(db.query("SELECT id FROM companies WHERE user_id = ?", user))) {
    removeCompany(db, world, company);
  }
  db.run("DELETE FROM logo_uploads WHERE user_id = ?", user);
  // Must come before the users row goes, as the subquery finds the userid there.
  db.run("DELETE FROM reset_requests WHERE userid = (SELECT userid FROM users WHERE id = ?)", user);
  db.run("DELETE FROM users WHERE id = ?", user);
}

}  // namespace vantorra::standin
