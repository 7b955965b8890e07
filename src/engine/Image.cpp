#include "engine/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileUtils.h"

namespace vantorra {

namespace {

Image fromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  Image image(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return image;
}

// The JPEG decoder makes up grey rows for data that is cut off; a picture that does not reach its
// end marker is refused instead. Walks the marker segments and the coded data between them.
bool jpegReachesEnd(const uint8_t* p, size_t n) {
  size_t i = 2;
  while (i + 2 <= n) {
    if (p[i] != 0xFF) return false;
    uint8_t marker = p[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD9) return true;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    if (i + 4 > n) return false;
    size_t length = (static_cast<size_t>(p[i + 2]) << 8) | p[i + 3];
    if (length < 2 || i + 2 + length > n) return false;
    i += 2 + length;
    if (marker == 0xDA) {
      // Coded data: FF is followed by 00 (a stuffed byte) or a restart marker until the next
      // marker.
      while (i + 1 < n &&
             !(p[i] == 0xFF && p[i + 1] != 0x00 && (p[i + 1] < 0xD0 || p[i + 1] > 0xD7)))
        ++i;
    }
  }
  return false;
}

}  // namespace

Image::Image(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
  if (rgba_.size() != static_cast<size_t>(width_) * height_ * 4) {
    width_ = height_ = 0;
    rgba_.clear();
  }
}

Image Image::decode(std::string_view data) {
  const size_t size = data.size();
  if (size == 0 || size > 0x7fffffff) return {};
  const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
  if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF &&
      !jpegReachesEnd(bytes, size))
    return {};
  SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(size));
  if (!rw) return {};
  return fromSurface(IMG_Load_RW(rw, 1));
}

Image Image::load(const std::string& path) {
  std::string bytes;
  if (!FileUtils::instance().readFile(path, bytes)) return {};
  return decode(bytes);
}

Color4B Image::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = rgba_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool Image::savePng(const std::string& path, PngChannels channels) const {
  if (empty()) return false;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba_.data()), width_, height_, 32,
                                         width_ * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  if (channels == PngChannels::kRgb) {
    // A surface without an alpha mask is written as a PNG without an alpha channel.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!rgb) return false;
    s = rgb;
  }
  // Written beside the target and renamed, so a reader never sees half a picture.
  std::string temp = path + ".part";
  bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
  SDL_FreeSurface(s);
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

}  // namespace vantorra
