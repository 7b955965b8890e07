/*
 * Supplies the small value types for points, sizes, rectangles, colours and affine transforms,
 * together with interpolation helpers. Everything is held by value, so copies are independent and
 * no call order matters. Rectangles are built from a corner and a size, and transforms map points
 * directly or rectangles through their bounding boxes. Transforms compose by multiplication, the
 * right-hand one acting first.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vantorra {

// Points of the design screen; the origin is the bottom left corner.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float f) const { return {x * f, y * f}; }
  constexpr Vec2 operator/(float f) const { return {x / f, y / f}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float f) const { return {width * f, height * f}; }
};

// The far edges are derived from origin and size, and nothing normalises a negative size: Rect(10,
// 0, -4, 2) has maxX() 6, below minX(), and contains no point.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float midY() const { return origin.y + size.height / 2; }
  // All four edges count as inside, so two rectangles sharing an edge both contain its points.
  constexpr bool contains(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Negates the four ways of lying apart; rectangles that merely touch count as intersecting.
  constexpr bool intersects(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  Rect intersection(const Rect& o) const;
};

struct Color3B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

namespace colors {
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};
}  // namespace colors

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this after other: apply(other.apply(p)) == (*this * other).apply(p)
  AffineTransform operator*(const AffineTransform& o) const {
    // The translation of the right-hand transform goes through this one's matrix: scaling(2, 2) *
    // translation(5, 0) moves the origin to (10, 0), the reverse order to (5, 0).
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  AffineTransform inverse() const;
  Rect apply(const Rect& r) const;  // bounding box of the transformed rectangle
};

constexpr float degreesToRadians(float degrees) {
  return degrees * 0.01745329252f;
}

// t is not clamped, so values outside 0 to 1 extrapolate: lerp(10, 20, 1.2f) is about 22.
constexpr float lerp(float from, float to, float t) {
  return from + (to - from) * t;
}

// A colour channel or opacity part of the way from one value to another, rounded.
inline uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
  // The clamp keeps an overshooting t from wrapping the byte: from 0 to 255, t = 0.5 gives 128 and
  // t = 1.1 gives 255.
  long value = std::lround(lerp(from, to, t));
  return static_cast<uint8_t>(std::clamp(value, 0L, 255L));
}

}  // namespace vantorra
