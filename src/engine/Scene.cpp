/*
 * Takes its size from the Director once, when it is built.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace vantorra {

Scene::Scene() {
  setIgnoresAnchorForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::instance().winSize());
}

}  // namespace vantorra
