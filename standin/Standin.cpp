/*
 * Puts the server together: the members are built in the order the header declares them, each from
 * earlier ones, then the data is made ready and the request areas are added to the router.
 */
#include "standin/Standin.h"

#include <filesystem>

#include "standin/Areas.h"
#include "standin/Seed.h"
#include "standin/UsedMarket.h"

namespace vantorra::standin {

namespace {

// Runs inside the initializer list because SQLite creates a missing file but not a missing folder.
const std::string& preparedFolder(const std::string& folder) {
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

Standin::Standin(Options options)
    : options_(std::move(options)),
      world_(World::load(options_.resourceFolder)),
      store_(preparedFolder(options_.dataFolder)),
      accounts_(store_),
      turns_(store_, world_, clock_, options_),
      services_{store_, accounts_, world_, clock_, options_, turns_, spoiler_},
      router_(services_) {
  // The stored offset comes first, since seeding and settling both read the clock.
  store_.transaction([&](Database& db) {
    clock_.setOffset(db.single("SELECT value FROM meta WHERE key = 'clock_offset'").value_or(0));
    seedIfNew(db, world_, clock_.now());
  });
  // A transaction of its own, so a failed settlement does not undo the seeding.
  store_.transaction([&](Database& db) { turns_.settleDue(db); });
  addLoginArea(router_);
  addInitialSetArea(router_);
  addInfoArea(router_);
  addPlaneArea(router_);
  addOwnedPlaneArea(router_);
  addUsedMarket(router_);
  addAirportArea(router_);
  addMessageArea(router_);
  addAllianceMailArea(router_);
  addCodeShareArea(router_);
  addChangeUserInfoArea(router_);
  addInvestArea(router_);
  addInAppArea(router_);
  addRouteArea(router_);
  addRouteListArea(router_);
  addAllianceArea(router_);
  addControlArea(router_);
}

}  // namespace vantorra::standin
