// Ordering new aircraft: the order hub, the catalogue's maker and model views, the lease list and
// the confirmation of a purchase and of a lease.
#include <memory>
#include <string>

#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "core/rules/OrderRules.h"
#include "core/state/Global.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "fleet/BuyPlane.h"
#include "fleet/CabinWorkspace.h"
#include "fleet/ConfirmBuyPlane.h"
#include "fleet/LeasePlane.h"
#include "fleet/OrderPlane.h"

namespace vantorra {
namespace {

// An airline of the early nineties with a dozen aircraft, two of them leased.
constexpr int kAirbusFamily = 2;
// This number serves as an aircraft model in the fleet and in the order, while kAirbusFamily is
// compared with a maker as well as with a family row's tag.
constexpr int kA320 = 96;

Global& airline() {
  Global& g = useShotWorld();
  g.cash = 1'845'000;
  g.credits = 42;
  g.currentTurn = 400;
  g.serverNow = 20240612205900;
  g.planeDeliverySecondsLeft = 0;
  g.tutorialMode = false;
  g.planeCount[0] = 12;
  for (int i = 0; i < 12; ++i) {
    // The ids run from 1 to 12 while the array index starts at 0. The first two aircraft have a
    // value of 0, which is what marks them as leased.
    g.planes[0][i] = PlaneRecord{.id = i + 1, .model = kA320, .value = i < 2 ? 0 : 60'000};
  }
  return g;
}

// The map goes in at the default level and the screen at 1, so the screen stays above the tiles
// whatever is added later at 0.
template <class Screen>
std::shared_ptr<Scene> over(std::shared_ptr<Screen> screen) {
  auto scene = Scene::create();
  addMapTiles(*scene, 0);
  screen->fadeIn(0.2f);
  scene->addChild(screen, 1);
  return scene;
}

std::shared_ptr<Scene> orderHub(bool delivering) {
  // airline() sets the countdown to 0 on each call, so the value for this shot has to be written
  // after it and before the screen is created.
  airline().planeDeliverySecondsLeft = delivering ? 1200 : 0;
  return over(OrderPlane::create());
}

std::shared_ptr<Scene> catalogue(bool model) {
  airline();
  auto screen = BuyPlane::create();
  if (model) {
    // The Airbus maker, its A320 family.
    while (screen->shownMaker != kAirbusFamily) screen->NextCompany();
    // Rows are matched by tag and must also be visible. The search stops at the first match, so
    // the list is not walked further once the selection has changed the screen.
    for (MenuItemSprite* row : screen->familyButtons) {
      if (row->isVisible() && row->tag() == kAirbusFamily) {
        screen->FamilySelect(row);
        break;
      }
    }
  }
  return over(screen);
}

std::shared_ptr<Scene> confirmation(bool purchase) {
  Global& g = airline();
  g.orderIsPurchase = purchase;
  g.selectedModel = kA320;
  // The configuration is worked out for selectedModel, so the model is set first. A lease then
  // replaces cabinPrice with the monthly cost derived from it, which must happen once and before
  // the screen is created.
  setInitialPlaneConfiguration(g);
  if (!purchase) g.cabinPrice = leaseMonthlyCost(g.cabinPrice);
  g.orderCreditsPerPlane = purchase ? 2 : 0;
  auto screen = ConfirmBuyPlane::create();
  if (purchase) {
    screen->Plus();
    screen->Plus();
  }
  return over(screen);
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"OrderPlane", [] { return orderHub(false); }}},
    ShotRegistrar{Shot{"OrderPlane-delivering", [] { return orderHub(true); }}},
    ShotRegistrar{Shot{"BuyPlane-maker", [] { return catalogue(false); }}},
    ShotRegistrar{Shot{"BuyPlane-model", [] { return catalogue(true); }, 0.8f}},
    ShotRegistrar{Shot{"LeasePlane",
                       [] {
                         airline();
                         return over(LeasePlane::create());
                       }}},
    ShotRegistrar{Shot{"ConfirmBuyPlane-purchase", [] { return confirmation(true); }}},
    ShotRegistrar{Shot{"ConfirmBuyPlane-lease", [] { return confirmation(false); }}},
};

}  // namespace
}  // namespace vantorra
