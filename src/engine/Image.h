#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace vantorra {

// Decoded pixels, 8-bit RGBA with straight alpha, rows from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, std::vector<uint8_t> rgba);
  // PNG, JPEG and the other formats told by their content; an empty image when decoding fails.
  static Image decode(std::string_view data);
  static Image load(const std::string& path);
  bool empty() const { return width_ == 0 || height_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return rgba_; }
  std::vector<uint8_t>& pixels() { return rgba_; }
  Color4B pixel(int x, int y) const;  // x, y from the top left
  // Written beside the target and renamed over it. kRgb drops the alpha channel.
  enum class PngChannels { kRgba, kRgb };
  bool savePng(const std::string& path, PngChannels channels = PngChannels::kRgba) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
};

}  // namespace vantorra
