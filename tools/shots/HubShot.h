#pragma once

#include <memory>
#include <string>

namespace vantorra {

class Scene;

// The whole hub of the shots' airline, the map at a scale with a city in the middle.
std::shared_ptr<Scene> hubAt(float scale, const std::string& city);

}  // namespace vantorra
