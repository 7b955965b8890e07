/*
 * Turns points, lines, curves and polygons into coloured triangles. The drawing methods transform
 * their points to world space first and build the shape afterwards, which is why the node's scale
 * doesn't reach line widths and point sizes. They append to a shared vertex list that send()
 * passes to the renderer and empties. The static builders touch neither renderer nor transform and
 * only append to the caller's list, so DrawNode can use them in node space.
 */
#include "engine/DrawPrimitives.h"

#include <algorithm>
#include <cmath>

namespace vantorra {

namespace {

// Scratch lists, reused so that drawing every frame allocates nothing (drawing is single-threaded).
std::vector<Vec2>& scratchPoints() {
  static std::vector<Vec2> points;
  return points;
}
// Kept apart from scratchPoints(): world() reads the curve from here while it writes the
// transformed points there.
std::vector<Vec2>& scratchCurve() {
  static std::vector<Vec2> points;
  return points;
}
std::vector<Vertex>& scratchVertices() {
  static std::vector<Vertex> vertices;
  return vertices;
}
// Also a list of its own, because addPolyline() fills it while reading an input that may be
// scratchPoints().
std::vector<Vec2>& scratchLine() {
  static std::vector<Vec2> points;
  return points;
}
std::vector<Vec2>& scratchOffsets() {
  static std::vector<Vec2> offsets;
  return offsets;
}

constexpr float kSamePoint = 1e-4f;
// Mitres longer than this many half widths (very sharp turns) are cut short.
constexpr float kMitreLimit = 4;

}  // namespace

DrawPrimitives::DrawPrimitives(Renderer& renderer, const AffineTransform& transform,
                               uint8_t opacity)
    : renderer_(renderer), transform_(transform), opacity_(opacity) {}

Color4B DrawPrimitives::faded(Color4B c) const {
  // Alpha 200 at opacity 128 gives 25600 / 255, stored as 100; full opacity leaves the colour as
  // it is.
  if (opacity_ < 255) c.a = static_cast<uint8_t>(c.a * opacity_ / 255);
  return c;
}

// The result is the shared scratch list, so it holds only until the next call, and `ps` must not
// point into that list.
const std::vector<Vec2>& DrawPrimitives::world(const Vec2* ps, size_t count) {
  std::vector<Vec2>& out = scratchPoints();
  out.resize(count);
  for (size_t i = 0; i < count; ++i) out[i] = transform_.apply(ps[i]);
  return out;
}

void DrawPrimitives::send() {
  std::vector<Vertex>& v = scratchVertices();
  renderer_.drawTriangles(nullptr, v.data(), v.size(), blend::kAlpha);
  // Without this the next shape would draw these triangles again. The capacity stays for reuse.
  v.clear();
}

void DrawPrimitives::lineThrough(const Vec2* ps, size_t count, bool closed) {
  const std::vector<Vec2>& w = world(ps, count);
  addPolyline(scratchVertices(), w.data(), w.size(), closed, lineWidth_, faded(color_));
  send();
}

void DrawPrimitives::point(Vec2 p) {
  addSquare(scratchVertices(), transform_.apply(p), pointSize_, faded(color_));
  send();
}

void DrawPrimitives::points(const std::vector<Vec2>& ps) {
  Color4B c = faded(color_);
  // Only the centre is transformed, so squares keep their size and stay upright however the node
  // is scaled or turned. All of them go out in the single send() below.
  for (Vec2 p : ps) addSquare(scratchVertices(), transform_.apply(p), pointSize_, c);
  send();
}

void DrawPrimitives::line(Vec2 a, Vec2 b) {
  const Vec2 ps[2] = {a, b};
  lineThrough(ps, 2, false);
}

void DrawPrimitives::rect(Vec2 origin, Vec2 destination) {
  const Vec2 ps[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  lineThrough(ps, 4, true);
}

void DrawPrimitives::solidRect(Vec2 origin, Vec2 destination) {
  solidRect(origin, destination, color_);
}

void DrawPrimitives::solidRect(Vec2 origin, Vec2 destination, Color4B color) {
  const Vec2 ps[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
  const std::vector<Vec2>& w = world(ps, 4);
  addConvex(scratchVertices(), w.data(), 4, faded(color));
  send();
}

void DrawPrimitives::poly(const std::vector<Vec2>& ps, bool closed) {
  lineThrough(ps.data(), ps.size(), closed);
}

void DrawPrimitives::solidPoly(const std::vector<Vec2>& ps, Color4B color) {
  const std::vector<Vec2>& w = world(ps.data(), ps.size());
  addConvex(scratchVertices(), w.data(), w.size(), faded(color));
  send();
}

void DrawPrimitives::quadBezier(Vec2 origin, Vec2 control, Vec2 destination, unsigned segments) {
  std::vector<Vec2>& curve = scratchCurve();
  // The point builders append, so the previous curve has to be removed first.
  curve.clear();
  quadBezierPoints(curve, origin, control, destination, segments);
  lineThrough(curve.data(), curve.size(), false);
}

void DrawPrimitives::cubicBezier(Vec2 origin, Vec2 control1, Vec2 control2, Vec2 destination,
                                 unsigned segments) {
  std::vector<Vec2>& curve = scratchCurve();
  curve.clear();
  cubicBezierPoints(curve, origin, control1, control2, destination, segments);
  lineThrough(curve.data(), curve.size(), false);
}

void DrawPrimitives::quadBezierPoints(std::vector<Vec2>& out, Vec2 origin, Vec2 control,
                                      Vec2 destination, unsigned segments) {
  // Zero segments would divide by zero below; it is taken as one, a straight line between the
  // ends.
  segments = std::max(segments, 1u);
  for (unsigned i = 0; i <= segments; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segments);
    float u = 1 - t;
    out.push_back(origin * (u * u) + control * (2 * u * t) + destination * (t * t));
  }
}

void DrawPrimitives::cubicBezierPoints(std::vector<Vec2>& out, Vec2 origin, Vec2 control1,
                                       Vec2 control2, Vec2 destination, unsigned segments) {
  segments = std::max(segments, 1u);
  for (unsigned i = 0; i <= segments; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segments);
    float u = 1 - t;
    out.push_back(origin * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                  destination * (t * t * t));
  }
}

void DrawPrimitives::addSquare(std::vector<Vertex>& out, Vec2 centre, float size, Color4B color) {
  float h = std::max(size, 0.0f) / 2;
  if (h <= 0) return;
  const Vec2 ps[4] = {centre + Vec2(-h, -h), centre + Vec2(h, -h), centre + Vec2(h, h),
                      centre + Vec2(-h, h)};
  addConvex(out, ps, 4, color);
}

void DrawPrimitives::addConvex(std::vector<Vertex>& out, const Vec2* ps, size_t count,
                               Color4B color) {
  // A polygon of n points gives n - 2 triangles, five points giving three. Writing i + 1 < count
  // avoids the unsigned wrap of count - 1 at zero, and fewer than three points add nothing.
  for (size_t i = 1; i + 1 < count; ++i) {
    out.push_back({ps[0], {}, color});
    out.push_back({ps[i], {}, color});
    out.push_back({ps[i + 1], {}, color});
  }
}

void DrawPrimitives::addPolyline(std::vector<Vertex>& out, const Vec2* input, size_t count,
                                 bool closed, float width, Color4B color) {
  float half = width / 2;
  if (half <= 0 || count == 0) return;
  // Repeated points have no direction: drop them.
  std::vector<Vec2>& ps = scratchLine();
  std::vector<Vec2>& offsets = scratchOffsets();
  ps.clear();
  for (size_t i = 0; i < count; ++i) {
    if (ps.empty() || ps.back().distance(input[i]) > kSamePoint) ps.push_back(input[i]);
  }
  // A closed outline may repeat its first point at the end; the closing segment would then have no
  // length and no normal.
  if (closed && ps.size() > 2 && ps.front().distance(ps.back()) <= kSamePoint) ps.pop_back();
  size_t n = ps.size();
  if (n == 1) {
    addSquare(out, ps[0], width, color);  // a line of no length shows as a dot
    return;
  }
  // Two points closed would run the same segment there and back.
  if (n < 3) closed = false;
  // Unit vector at right angles to the segment from a to b. It divides by the length, which is
  // above zero because neighbouring points nearer than kSamePoint were dropped.
  auto normal = [&](size_t a, size_t b) {
    Vec2 d = ps[b] - ps[a];
    float l = d.length();
    return Vec2(-d.y / l, d.x / l);
  };
  offsets.resize(n);
  for (size_t i = 0; i < n; ++i) {
    bool hasPrev = closed || i > 0;
    bool hasNext = closed || i + 1 < n;
    // Adding n before subtracting keeps the unsigned index from wrapping at i = 0, where a closed
    // line looks back to its last point.
    Vec2 before = hasPrev ? normal((i + n - 1) % n, i) : Vec2();
    Vec2 after = hasNext ? normal(i, (i + 1) % n) : Vec2();
    if (!hasPrev) {
      offsets[i] = after * half;
    } else if (!hasNext) {
      offsets[i] = before * half;
    } else {
      Vec2 sum = before + after;
      float l = sum.length();
      // The two normals cancel out when the line doubles back, and dividing by their sum's length
      // would blow up.
      if (l < 1e-3f) {
        offsets[i] = after * half;  // turns straight back
      } else {
        Vec2 mitre = sum / l;
        float cosine = mitre.x * after.x + mitre.y * after.y;
        // The mitre grows as the turn sharpens so that both edges keep their distance from the
        // line. For width 2 and a right angle, cosine is 0.707 and the offset 1 / 0.707 = 1.414;
        // the lower bound of 0.25 stops it at 4.
        offsets[i] = mitre * (half / std::max(cosine, 1 / kMitreLimit));
      }
    }
  }
  size_t segments = closed ? n : n - 1;
  for (size_t s = 0; s < segments; ++s) {
    size_t a = s, b = (s + 1) % n;
    // Both segments at a joint use the same offset, so their quads share that edge exactly. Each
    // segment becomes two triangles.
    Vec2 a1 = ps[a] + offsets[a], a2 = ps[a] - offsets[a];
    Vec2 b1 = ps[b] + offsets[b], b2 = ps[b] - offsets[b];
    out.push_back({a1, {}, color});
    out.push_back({a2, {}, color});
    out.push_back({b1, {}, color});
    out.push_back({a2, {}, color});
    out.push_back({b2, {}, color});
    out.push_back({b1, {}, color});
  }
}

}  // namespace vantorra
