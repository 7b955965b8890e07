#pragma once

#include "standin/Accounts.h"
#include "standin/GameClock.h"
#include "standin/Router.h"
#include "standin/Services.h"
#include "standin/Spoiler.h"
#include "standin/Store.h"
#include "standin/TurnKeeper.h"
#include "standin/World.h"

namespace vantorra::standin {

// The stand-in's parts, put together: the world read from the resources, the data file (seeded
// on the first start, and a turn that fell due while the stand-in was stopped settled), the
// accounts, the clock, the turns and every request area.
class Standin {
 public:
  // Throws std::runtime_error (or DatabaseError) when the resources or the data file cannot be
  // used.
  explicit Standin(Options options);

  Router& router() { return router_; }
  TurnKeeper& turns() { return turns_; }
  const Options& options() const { return options_; }

 private:
  Options options_;
  GameClock clock_;
  World world_;
  Store store_;
  Accounts accounts_;
  TurnKeeper turns_;
  Spoiler spoiler_;
  Services services_;
  Router router_;
};

}  // namespace vantorra::standin
