/*
 * Looks up the running scene afresh on each call, so no pointer to an old root is kept, and holds
 * one process-wide maker for new root scenes.
 */
#include "core/ui/Root.h"

#include "core/state/Ids.h"
#include "core/ui/Hub.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

RootSceneMaker& rootSceneMaker() {
  static RootSceneMaker maker;
  return maker;
}

}  // namespace

Root* runningRoot() {
  return dynamic_cast<Root*>(Director::instance().runningScene());
}

void installRootSceneMaker(RootSceneMaker maker) {
  rootSceneMaker() = std::move(maker);
}

std::shared_ptr<Scene> makeRootScene() {
  // Calling an empty std::function throws, so the maker is tested first.
  return rootSceneMaker() ? rootSceneMaker()() : nullptr;
}

Node* runningHubNode() {
  Scene* scene = Director::instance().runningScene();
  return scene ? scene->childByTag(TAG_MAIN_SCREEN) : nullptr;
}

Hub* runningHub() {
  return dynamic_cast<Hub*>(runningHubNode());
}

}  // namespace vantorra
