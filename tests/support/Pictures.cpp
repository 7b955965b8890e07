/*
 * Builds RGBA pixels in memory and hands them to the director's texture cache; the one-colour
 * overload goes through the per-pixel one.
 */
#include "support/Pictures.h"

#include "engine/Director.h"
#include "engine/Image.h"

namespace vantorra::test {

std::string picture(const std::string& name, int width, int height, Color4B color) {
  return picture(name, width, height, [color](int, int) { return color; });
}

std::string picture(const std::string& name, int width, int height,
                    const std::function<Color4B(int x, int y)>& fill) {
  // Rows go in top first, four bytes a pixel: 2 by 3 pixels make 24 bytes.
  std::vector<uint8_t> rgba;
  rgba.reserve(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color4B c = fill(x, y);
      rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
  }
  Director::instance().textureCache().addImage(name, Image(width, height, std::move(rgba)));
  return name;
}

}  // namespace vantorra::test
