#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"

namespace vantorra::test {

// Puts a generated picture into the texture cache under a file name, so that whatever loads that
// file gets it. Returns the name.
std::string picture(const std::string& name, int width, int height, Color4B color);
// Each pixel from `fill`, given x from the left and y from the top.
std::string picture(const std::string& name, int width, int height,
                    const std::function<Color4B(int x, int y)>& fill);

}  // namespace vantorra::test
