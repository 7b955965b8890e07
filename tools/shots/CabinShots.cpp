// The cabin wizard and the upgrade centre over an order of a three-class widebody late in a
// channel, when every seat type and option is on offer.
#include <memory>

#include "ShotCatalogue.h"
#include "core/state/Global.h"
#include "engine/Scene.h"
#include "fleet/CabinWorkspace.h"
#include "fleet/SelectSeat.h"
#include "fleet/SetClass.h"
#include "fleet/UpgradePlane.h"

namespace vantorra {
namespace {

// The first model of that many classes with at least that many seats.
int modelWith(const Global& g, int classCount, int seats) {
  // The first match in catalogue order wins. When none matches, index 0 keeps the result usable as
  // an array index, but that model may have other classes or fewer seats.
  for (int i = 0; i < static_cast<int>(kModelCount); ++i) {
    const AircraftModel& m = g.aircraftModels[i];
    if (m.classCount == classCount && m.maxSeats >= seats) return i;
  }
  return 0;
}

// Every shot here starts from this order, and callers change the returned state afterwards. The
// model is selected before setInitialPlaneConfiguration, which receives only g and so has to find
// the choice there.
Global& order(int classCount, int seats) {
  Global& g = useShotWorld();
  g.currentTurn = 500;
  g.credits = 140;
  g.cash = 2'345'678;
  g.tutorialMode = false;
  g.renovationMode = false;
  g.singlePlaneMode = false;
  g.orderIsPurchase = true;
  g.orderEngine = 0;
  g.orderCoating = 0;
  g.selectedModel = modelWith(g, classCount, seats);
  setInitialPlaneConfiguration(g);
  return g;
}

// The screen goes in under its own tag. A null screen gives a scene without children.
template <class Screen>
std::shared_ptr<Scene> shown(std::shared_ptr<Screen> screen) {
  auto scene = Scene::create();
  if (screen) scene->addChild(screen, 0, screen->tag());
  return scene;
}

std::shared_ptr<Scene> partition(bool pitch) {
  order(3, 250);
  auto screen = SetClass::create();
  if (pitch) screen->BusinessPitch();
  return shown(screen);
}

std::shared_ptr<Scene> seats() {
  Global& g = order(3, 250);
  // The ratios come from the seats and pitches that order() has just left behind, so this has to
  // follow it.
  g.cabinClassRatios =
      ratiosFromSeats(g.cabinSeats, g.cabinPitches, g.aircraftModels[g.selectedModel].maxSeats);
  // The three classes turn on two, three and four options in turn, so the rows differ.
  g.cabinSeatTypes = {1, 3, 4};
  g.cabinSeatOptions[0] = {true, true, false, false};
  g.cabinSeatOptions[1] = {true, true, true, false};
  g.cabinSeatOptions[2] = {true, true, true, true};
  return shown(SelectSeat::create());
}

// An owned aircraft needs a record for currentPlaneIndex to point at. The purchase branch sets
// engine and coating on the order itself.
std::shared_ptr<Scene> upgrades(bool owned) {
  Global& g = order(3, 250);
  if (owned) {
    g.orderIsPurchase = false;
    g.planeCount[0] = 1;
    g.planes[0][0] = {.id = 1, .model = g.selectedModel, .engine = 1};
    g.currentPlaneIndex = 0;
  } else {
    g.orderEngine = 3;
    g.orderCoating = 1;
  }
  return shown(UpgradePlane::create());
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"SetClass", [] { return partition(false); }}},
    ShotRegistrar{Shot{"SetClass-pitch", [] { return partition(true); }, 0.8f}},
    ShotRegistrar{Shot{"SelectSeat", seats}},
    ShotRegistrar{Shot{"UpgradePlane", [] { return upgrades(false); }}},
    ShotRegistrar{Shot{"UpgradePlane-owned", [] { return upgrades(true); }}},
};

}  // namespace
}  // namespace vantorra
