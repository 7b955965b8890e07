#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Airframe.h"

namespace vantorra::art {

// Light in linear units, before the picture's tone curve.
struct Light {
  double r = 0, g = 0, b = 0;
};
inline Light operator+(Light a, Light b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Light operator*(Light a, double s) {
  return {a.r * s, a.g * s, a.b * s};
}
inline Light operator*(Light a, Light b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}

// What one sample of the picture sees: the nearest surface's material, point and normal.
struct Fragment {
  Vec3 position, normal;
  int material = -1;  // -1: nothing, the sky behind
};

struct Vertex {
  Vec3 position, normal;
};

// A small depth-buffered rasteriser for the portraits: triangles are drawn at several samples a
// pixel, each covered sample is shaded once afterwards, and the samples are averaged into pixels
// whose alpha is the coverage.
class Raster {
 public:
  Raster(int width, int height, int samples);

  // A camera at `eye` looking at `target`, turned by `roll` (radians) about its line of sight.
  void look(Vec3 eye, Vec3 target, Vec3 up, double fieldOfView, double roll);
  // Scales and moves the view so that the points fill the picture inside the margins (pixels).
  void frame(const std::vector<Vec3>& points, double marginX, double marginY);
  // A point in picture pixels (y down) and its distance along the line of sight.
  Vec3 project(Vec3 p) const;
  Vec3 eye() const { return eye_; }

  void triangle(const Vertex& a, const Vertex& b, const Vertex& c, int material);
  // A translucent triangle over what is drawn, hidden where something is nearer.
  void glaze(Vec3 a, Vec3 b, Vec3 c, Light colour, double opacity);
  // Whether nothing drawn is nearer than the point, where it falls in the picture.
  bool visible(Vec3 p) const;

  // Shades the covered samples and averages them: RGBA bytes, straight alpha.
  std::vector<uint8_t> resolve(const std::function<Light(const Fragment&)>& shade,
                               double exposure) const;

 private:
  struct Projected {
    double x, y, depth;
  };
  Projected toSamples(Vec3 p) const;
  template <typename Write>
  void cover(const Projected& a, const Projected& b, const Projected& c, Write write);

  int width_, height_, samples_, sw_, sh_;
  Vec3 eye_, forward_, right_, up_;
  double focal_ = 1, offsetX_ = 0, offsetY_ = 0;  // in pixels
  std::vector<float> depth_;
  std::vector<int16_t> material_;
  std::vector<float> position_, normal_;
  std::vector<float> glaze_;  // premultiplied r, g, b and the opacity of each sample
};

// PNG bytes of straight-alpha RGBA pixels, eight bits a channel.
std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace vantorra::art
