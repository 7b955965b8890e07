/*
 * Turns triangles into a shaded picture and packs pixels as PNG bytes. The camera is set first, by
 * look and then frame; after that each triangle is projected onto a grid finer than the picture,
 * where a shared routine walks the samples it covers. Solid triangles record depth, material,
 * point and normal per sample, while translucent ones add to a separate layer tested against that
 * depth. Shading waits until resolve, so it runs once per covered sample however many triangles
 * overlapped there. Moving the camera midway would mix two views in the same buffers.
 */
#include "Raster.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vantorra::art {

// The buffers are sized from sw_ and sh_, so those must stay declared before the vectors in the
// class. Infinite depth lets the first surface win, and material -1 marks a sample nothing has
// covered.
Raster::Raster(int width, int height, int samples)
    : width_(width),
      height_(height),
      samples_(samples),
      sw_(width * samples),
      sh_(height * samples),
      depth_(static_cast<size_t>(sw_) * sh_, std::numeric_limits<float>::infinity()),
      material_(static_cast<size_t>(sw_) * sh_, -1),
      position_(static_cast<size_t>(sw_) * sh_ * 3),
      normal_(static_cast<size_t>(sw_) * sh_ * 3),
      glaze_(static_cast<size_t>(sw_) * sh_ * 4) {}

// Sets a fresh view and clears the offsets, so frame has to come after it. The up vector must not
// be parallel to the line of sight, or the cross product vanishes.
void Raster::look(Vec3 eye, Vec3 target, Vec3 up, double fieldOfView, double roll) {
  eye_ = eye;
  forward_ = normalized(target - eye);
  Vec3 right = normalized(cross(forward_, up));
  Vec3 top = cross(right, forward_);
  right_ = right * std::cos(roll) + top * std::sin(roll);
  up_ = top * std::cos(roll) - right * std::sin(roll);
  // Pixels per unit of sideways slope: a height of 400 and a field of 90 degrees give 200 /
  // tan(45) = 200.
  focal_ = height_ / 2.0 / std::tan(fieldOfView / 2);
  offsetX_ = offsetY_ = 0;
}

Vec3 Raster::project(Vec3 p) const {
  Vec3 v = p - eye_;
  double depth = dot(v, forward_);
  return {width_ / 2.0 + offsetX_ + focal_ * dot(v, right_) / depth,
          height_ / 2.0 + offsetY_ - focal_ * dot(v, up_) / depth, depth};
}

// Zooms through the focal length and shifts the offsets; the eye stays put, so perspective is
// unchanged. The points must lie ahead of the eye, because project divides by their depth.
void Raster::frame(const std::vector<Vec3>& points, double marginX, double marginY) {
  double x0 = 1e18, x1 = -1e18, y0 = 1e18, y1 = -1e18;
  for (const Vec3& p : points) {
    Vec3 q = project(p);
    x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
  }
  double s = std::min((width_ - 2 * marginX) / (x1 - x0), (height_ - 2 * marginY) / (y1 - y0));
  double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  focal_ *= s;
  // Brings the box's centre to the picture's. With width 100, margin 10 and points spanning 10 to
  // 30, s is 4 and the offset -4 * (20 - 50) = 120, so the ends land on 10 and 90.
  offsetX_ = -s * (cx - width_ / 2.0 - offsetX_);
  offsetY_ = -s * (cy - height_ / 2.0 - offsetY_);
}

Raster::Projected Raster::toSamples(Vec3 p) const {
  Vec3 q = project(p);
  return {q.x * samples_, q.y * samples_, q.z};
}

template <typename Write>
void Raster::cover(const Projected& a, const Projected& b, const Projected& c, Write write) {
  // There is no clipping: a triangle with even one corner this close to the eye's plane, or behind
  // it, is dropped whole.
  if (a.depth <= 0.1 || b.depth <= 0.1 || c.depth <= 0.1) return;
  auto edge = [](const Projected& p, const Projected& q, double x, double y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
  };
  double area = edge(a, b, c.x, c.y);
  if (std::abs(area) < 1e-9) return;
  // Clamping the bounding box to the grid keeps each index passed to write inside the buffers.
  int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  int x1 = std::min(sw_ - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  int y1 = std::min(sh_ - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  for (int y = y0; y <= y1; ++y) {
    double py = y + 0.5;
    for (int x = x0; x <= x1; ++x) {
      double px = x + 0.5;
      // Dividing by the signed area cancels the winding, so triangles facing either way are drawn.
      double w0 = edge(b, c, px, py) / area, w1 = edge(c, a, px, py) / area;
      double w2 = 1 - w0 - w1;
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      // Weights true to the perspective, and the depth there.
      double p0 = w0 / a.depth, p1 = w1 / b.depth, p2 = w2 / c.depth;
      // Inverse depth is what varies evenly across the screen. Halfway between corners at depths 1
      // and 3, the weights become 0.75 and 0.25 and the depth 1.5, not 2.
      double sum = p0 + p1 + p2;
      write(static_cast<size_t>(y) * sw_ + x, p0 / sum, p1 / sum, p2 / sum, 1 / sum);
    }
  }
}

void Raster::triangle(const Vertex& a, const Vertex& b, const Vertex& c, int material) {
  cover(toSamples(a.position), toSamples(b.position), toSamples(c.position),
        [&](size_t i, double u, double v, double w, double depth) {
          if (depth >= depth_[i]) return;
          depth_[i] = static_cast<float>(depth);
          // The material must fit in 16 bits and not be negative, since resolve takes a negative
          // one as uncovered.
          material_[i] = static_cast<int16_t>(material);
          Vec3 p = a.position * u + b.position * v + c.position * w;
          Vec3 n = a.normal * u + b.normal * v + c.normal * w;
          float* pos = &position_[i * 3];
          float* nor = &normal_[i * 3];
          pos[0] = static_cast<float>(p.x), pos[1] = static_cast<float>(p.y);
          pos[2] = static_cast<float>(p.z);
          nor[0] = static_cast<float>(n.x), nor[1] = static_cast<float>(n.y);
          nor[2] = static_cast<float>(n.z);
        });
}

// Tests depth but doesn't store it, so solid surfaces go first and overlapping panes from back to
// front. Two layers of opacity 0.5 add up to 0.5 + 0.5 * 0.5 = 0.75.
void Raster::glaze(Vec3 a, Vec3 b, Vec3 c, Light colour, double opacity) {
  cover(toSamples(a), toSamples(b), toSamples(c),
        [&](size_t i, double, double, double, double depth) {
          if (depth >= depth_[i]) return;
          float* g = &glaze_[i * 4];
          float keep = static_cast<float>(1 - opacity);
          g[0] = static_cast<float>(colour.r * opacity) + g[0] * keep;
          g[1] = static_cast<float>(colour.g * opacity) + g[1] * keep;
          g[2] = static_cast<float>(colour.b * opacity) + g[2] * keep;
          g[3] = static_cast<float>(opacity) + g[3] * keep;
        });
}

bool Raster::visible(Vec3 p) const {
  Projected q = toSamples(p);
  int x = static_cast<int>(q.x), y = static_cast<int>(q.y);
  if (x < 0 || y < 0 || x >= sw_ || y >= sh_) return false;
  // The slack of 0.25 in depth stops a point lying on a surface from being hidden by that same
  // surface.
  return depth_[static_cast<size_t>(y) * sw_ + x] > q.depth - 0.25;
}

std::vector<uint8_t> Raster::resolve(const std::function<Light(const Fragment&)>& shade,
                                     double exposure) const {
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
  auto encode = [&](double v) {
    v = 1 - std::exp(-std::max(v, 0.0) * exposure);  // a soft shoulder for the highlights
    // The sRGB curve, applied after the shoulder. Light times exposure of 1 becomes 0.632, then
    // about 0.816, stored as 208.
    v = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  for (int py = 0; py < height_; ++py) {
    for (int px = 0; px < width_; ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < samples_; ++sy) {
        for (int sx = 0; sx < samples_; ++sx) {
          size_t i = static_cast<size_t>(py * samples_ + sy) * sw_ + px * samples_ + sx;
          Light c;
          double alpha = 0;
          if (material_[i] >= 0) {
            const float* pos = &position_[i * 3];
            const float* nor = &normal_[i * 3];
            Fragment f{
                {pos[0], pos[1], pos[2]}, normalized({nor[0], nor[1], nor[2]}), material_[i]};
            c = shade(f);
            alpha = 1;
          }
          const float* gl = &glaze_[i * 4];
          // The glaze is already multiplied by its opacity, so only the surface beneath is dimmed;
          // an uncovered sample adds no light of its own.
          c = Light{gl[0], gl[1], gl[2]} + c * (1 - gl[3]);
          alpha = gl[3] + alpha * (1 - gl[3]);
          r += c.r, g += c.g, b += c.b, a += alpha;
        }
      }
      uint8_t* o = &out[(static_cast<size_t>(py) * width_ + px) * 4];
      if (a <= 0) continue;
      // Dividing by the summed alpha, not the sample count, keeps edge colours from darkening.
      // With one of four samples covered, the colour stays whole and alpha is 64.
      o[0] = encode(r / a), o[1] = encode(g / a), o[2] = encode(b / a);
      o[3] = static_cast<uint8_t>(std::lround(255 * a / (samples_ * samples_)));
    }
  }
  return out;
}

// Expects at least width * height * 4 bytes, rows from the top without padding.
std::string encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
  auto be32 = [](std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  };
  auto chunk = [&](std::string& png, const char* type, const std::string& data) {
    be32(png, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, hence the joined body.
    std::string body = std::string(type, 4) + data;
    png += body;
    be32(png, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                          static_cast<uInt>(body.size()))));
  };
  std::string raw;
  raw.reserve(static_cast<size_t>(height) * (width * 4 + 1));
  for (int y = 0; y < height; ++y) {
    // Each PNG row starts with its filter type; 0 means the bytes are stored unfiltered.
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&rgba[static_cast<size_t>(y) * width * 4]),
               static_cast<size_t>(width) * 4);
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                6) != Z_OK)
    throw std::runtime_error("cannot compress a picture");
  // compress2 has replaced the worst-case bound in size with the bytes really written; the rest is
  // cut off.
  packed.resize(size);
  std::string header;
  be32(header, static_cast<uint32_t>(width));
  be32(header, static_cast<uint32_t>(height));
  // Eight bits a channel, colour type 6 (RGBA). The explicit length keeps the zero bytes, which
  // would otherwise end the string early.
  header += std::string("\x08\x06\x00\x00\x00", 5);
  std::string png = "\x89PNG\r\n\x1a\n";
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", "");
  return png;
}

}  // namespace vantorra::art
