#pragma once

#include <memory>

#include "engine/Node.h"

namespace vantorra {

// The root of what is on screen: the size of the design screen.
class Scene : public Node {
 public:
  Scene();
  static std::shared_ptr<Scene> create() { return std::make_shared<Scene>(); }
};

}  // namespace vantorra
