#pragma once

#include "core/state/Ids.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace vantorra {

// The running scene's main screen (TAG_MAIN_SCREEN) of class T, or null. While one start-up
// screen fades out beside the next, both carry the tag; this finds the one of that class.
template <class T>
T* runningMainScreen() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  for (const auto& child : scene->children()) {
    if (child->tag() != TAG_MAIN_SCREEN) continue;
    if (auto* screen = dynamic_cast<T*>(child.get())) return screen;
  }
  return nullptr;
}

}  // namespace vantorra
