#pragma once

#include <memory>
#include <string>

#include "engine/ControlSlider.h"

namespace vantorra {

// A slider at its creator's touch priority that never swallows.
class CustomControlSlider : public ControlSlider {
 public:
  static std::shared_ptr<CustomControlSlider> create(const std::string& trackFile,
                                                     const std::string& progressFile,
                                                     const std::string& thumbFile, int priority);
};

}  // namespace vantorra
