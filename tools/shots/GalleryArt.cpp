/*
 * Paints simple shapes pixel by pixel into RGBA buffers and stores them in the texture cache, so
 * that controls can load them by name like picture files. Shapes get soft edges from the distance
 * between a pixel centre and the outline, which becomes the alpha. A bar is a rounded button with
 * fully round ends, and both painters finish by handing their buffer to the cache.
 */
#include "GalleryArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Director.h"
#include "engine/Image.h"

namespace vantorra::gallery {

namespace {

// The difference is taken as an int, so it may be negative. The result is cut, not rounded:
// halfway from 255 to 224 gives 239.
uint8_t mix(uint8_t a, uint8_t b, float t) {
  return static_cast<uint8_t>(a + (b - a) * t);
}

// Coverage of a rounded rectangle at a pixel centre, anti-aliased over one pixel.
float roundedCoverage(float x, float y, float w, float h, float r) {
  // Both distances are 0 outside the corner zones. With radius 8, the pixel centre at (0.5, 0.5)
  // is about 10.6 from the corner's centre and gets 0.
  float dx = std::max({r - x, 0.0f, x - (w - r)});
  float dy = std::max({r - y, 0.0f, y - (h - r)});
  float d = std::sqrt(dx * dx + dy * dy);
  return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}

std::string put(const std::string& name, int w, int h, std::vector<uint8_t> pixels) {
  Director::instance().textureCache().addImage(name, Image(w, h, std::move(pixels)));
  return name;
}

}  // namespace

std::string roundedButton(const std::string& name, int width, int height, Color4B top,
                          Color4B bottom, float radius) {
  // Room below for a soft shadow.
  const int shadow = 3;
  // The picture is 3 higher than asked for, which callers have to allow for when they centre or
  // slice it.
  int h = height + shadow;
  std::vector<uint8_t> px(static_cast<size_t>(width) * h * 4, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
      float cx = x + 0.5f, cy = y + 0.5f;
      float body =
          roundedCoverage(cx, cy, static_cast<float>(width), static_cast<float>(height), radius);
      // The shadow is the same shape moved 3 rows down.
      float shade = roundedCoverage(cx, cy - shadow, static_cast<float>(width),
                                    static_cast<float>(height), radius);
      float t = std::clamp(cy / height, 0.0f, 1.0f);
      Color4B c{mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t), 255};
      // A one-point light edge along the top.
      if (cy < 2.0f)
        c = Color4B{mix(c.r, 255, 0.45f), mix(c.g, 255, 0.45f), mix(c.b, 255, 0.45f), 255};
      float a = body + (1 - body) * shade * 0.35f;
      // Leaves the pixel transparent and keeps the division below from dividing by zero.
      if (a <= 0) continue;
      // The shadow is black and adds no colour, so the colour shrinks with the body's part of the
      // alpha. With body 0.5 over full shadow, alpha is 0.675 and the share about 0.74.
      float bodyShare = body / a;
      p[0] = static_cast<uint8_t>(c.r * bodyShare);
      p[1] = static_cast<uint8_t>(c.g * bodyShare);
      p[2] = static_cast<uint8_t>(c.b * bodyShare);
      p[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
    }
  }
  return put(name, width, h, std::move(px));
}

std::string circle(const std::string& name, int diameter, Color4B fill, Color4B rim) {
  std::vector<uint8_t> px(static_cast<size_t>(diameter) * diameter * 4, 0);
  float r = diameter / 2.0f;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      float a = std::clamp(r - d, 0.0f, 1.0f);
      // The outer 2.5 pixels form the rim.
      bool edge = d > r - 2.5f;
      Color4B c = edge ? rim : fill;
      uint8_t* p = &px[(static_cast<size_t>(y) * diameter + x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = static_cast<uint8_t>(a * c.a);
    }
  }
  return put(name, diameter, diameter, std::move(px));
}

// A radius of half the height makes the ends half circles: 7 for a bar 14 high.
std::string bar(const std::string& name, int width, int height, Color4B fill) {
  return roundedButton(
      name, width, height, fill,
      Color4B{static_cast<uint8_t>(fill.r * 0.8f), static_cast<uint8_t>(fill.g * 0.8f),
              static_cast<uint8_t>(fill.b * 0.8f), 255},
      height / 2.0f);
}

}  // namespace vantorra::gallery
