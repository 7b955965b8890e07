// The tutorial's panel over the hub at a few of its steps: the welcome under its cover, the
// pointer on the order item, the hub city's step, the choice of a destination, an airport's step
// at the top right, the route's destination, and the panel folded to its icon.
#include <functional>

#include "HubShot.h"
#include "ShotCatalogue.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "engine/Scene.h"
#include "main/GameMain.h"
#include "main/SubScreens.h"

namespace vantorra {
namespace {

std::shared_ptr<Scene> tutorialAt(int step,
                                  const std::function<void(GameMain&, Global&)>& then = {}) {
  auto scene = hubAt(2, "Frankfurt");
  auto* hub = dynamic_cast<GameMain*>(scene->childByTag(TAG_MAIN_SCREEN));
  Global& g = Global::sharedGlobal();
  g.tutorialMode = true;
  g.tutorialDone = 0;
  g.tutorialCity = g.hubCities[1];
  hub->open(SubScreen::TutorialVC);
  // Step 0 holds the hub; the later steps come as the player reaches them.
  g.tutorialStep = -1;
  hub->tutorialRun();
  g.tutorialStep = step - 1;
  if (step > 0) hub->tutorialRun();
  if (then) then(*hub, g);
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"TutorialVC", [] { return tutorialAt(0); }}},
    ShotRegistrar{Shot{"TutorialVC-Order", [] { return tutorialAt(6); }, 1.0f}},
    ShotRegistrar{Shot{"TutorialVC-HubCity", [] { return tutorialAt(33); }}},
    ShotRegistrar{Shot{"TutorialVC-Destination", [] { return tutorialAt(22); }}},
    ShotRegistrar{Shot{"TutorialVC-TopRight", [] { return tutorialAt(24); }}},
    ShotRegistrar{Shot{"TutorialVC-Route", [] { return tutorialAt(35); }}},
    ShotRegistrar{
        Shot{"TutorialVC-Folded",
             [] { return tutorialAt(22, [](GameMain& hub, Global&) { hub.TutorialViewOn(); }); }}},
    ShotRegistrar{Shot{"TutorialVC-Last", [] { return tutorialAt(45); }}},
};

}  // namespace
}  // namespace vantorra
