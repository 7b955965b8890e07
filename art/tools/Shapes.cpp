#include "Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Svg.h"

namespace vantorra::art {

namespace {

std::string at(Point p) {
  return num(p.x) + " " + num(p.y);
}

double distance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

Point polar(double radius, double degrees) {
  double a = degrees * std::numbers::pi / 180;
  return {radius * std::sin(a), -radius * std::cos(a)};
}

Point lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Path& Path::move(Point p) {
  d_ += "M" + at(p);
  return *this;
}

Path& Path::line(Point p) {
  d_ += "L" + at(p);
  return *this;
}

Path& Path::quad(Point control, Point p) {
  d_ += "Q" + at(control) + " " + at(p);
  return *this;
}

Path& Path::cubic(Point c1, Point c2, Point p) {
  d_ += "C" + at(c1) + " " + at(c2) + " " + at(p);
  return *this;
}

Path& Path::arc(double radius, bool large, bool clockwise, Point p) {
  return arc(radius, radius, 0, large, clockwise, p);
}

Path& Path::arc(double rx, double ry, double turn, bool large, bool clockwise, Point p) {
  d_ += fmt::format("A{} {} {} {} {} {}", num(rx), num(ry), num(turn), large ? 1 : 0,
                    clockwise ? 1 : 0, at(p));
  return *this;
}

Path& Path::close() {
  d_ += "Z";
  return *this;
}

Path& Path::add(const Path& other) {
  d_ += other.d_;
  return *this;
}

Path polygon(const std::vector<Point>& points) {
  Path p;
  for (size_t i = 0; i < points.size(); ++i) i ? p.line(points[i]) : p.move(points[i]);
  return p.close();
}

Path roundedPolygon(const std::vector<Point>& points, double radius) {
  const size_t n = points.size();
  Path p;
  for (size_t i = 0; i < n; ++i) {
    Point prev = points[(i + n - 1) % n], corner = points[i], next = points[(i + 1) % n];
    double r = std::min({radius, distance(prev, corner) / 2, distance(corner, next) / 2});
    Point in = lerp(corner, prev, r / distance(prev, corner));
    Point out = lerp(corner, next, r / distance(corner, next));
    i ? p.line(in) : p.move(in);
    p.quad(corner, out);
  }
  return p.close();
}

Path circle(Point c, double r) {
  return ellipse(c, r, r);
}

Path ellipse(Point c, double rx, double ry) {
  // Two halves: a single arc cannot end where it starts.
  Path p;
  p.move({c.x - rx, c.y});
  p.arc(rx, ry, 0, true, true, {c.x + rx, c.y});
  p.arc(rx, ry, 0, true, true, {c.x - rx, c.y});
  return p.close();
}

std::vector<Point> starPoints(int points, double outer, double inner, double turn) {
  std::vector<Point> out;
  for (int i = 0; i < 2 * points; ++i)
    out.push_back(polar(i % 2 ? inner : outer, turn + i * 180.0 / points));
  return out;
}

std::vector<Point> regularPoints(int count, double radius, double turn) {
  std::vector<Point> out;
  for (int i = 0; i < count; ++i) out.push_back(polar(radius, turn + i * 360.0 / count));
  return out;
}

Path ringSector(double inner, double outer, double from, double to) {
  bool large = to - from > 180;
  Path p;
  p.move(polar(outer, from)).arc(outer, large, true, polar(outer, to));
  p.line(polar(inner, to)).arc(inner, large, false, polar(inner, from));
  return p.close();
}

Point add(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
Point scaled(Point a, double s) {
  return {a.x * s, a.y * s};
}

// A tapered blade from a round base to a sharp tip, bent sideways by `bend` of its length.
Path blade(Point base, Point tip, double width, double bend) {
  double len = std::hypot(tip.x - base.x, tip.y - base.y);
  Point d{(tip.x - base.x) / len, (tip.y - base.y) / len}, n{-d.y, d.x};
  Point side = scaled(n, width / 2), curve = scaled(n, bend * len);
  Point a = add(base, side), b = add(base, scaled(side, -1));
  Path p;
  p.move(a);
  p.cubic(add(add(a, scaled(d, len * 0.45)), curve),
          add(tip, add(scaled(d, -len * 0.3), scaled(curve, 0.6))), tip);
  p.cubic(add(tip, add(scaled(d, -len * 0.25), scaled(curve, 0.4))),
          add(add(b, scaled(d, len * 0.5)), scaled(curve, 0.7)), b);
  p.arc(width / 2, false, bend >= 0, a);
  return p.close();
}

// A leaf-like shape pointed at both ends.
Path lens(Point a, Point b, double width) {
  Point m = lerp(a, b, 0.5);
  double len = std::hypot(b.x - a.x, b.y - a.y);
  Point n{-(b.y - a.y) / len * width, (b.x - a.x) / len * width};
  Path p;
  p.move(a).quad(add(m, n), b).quad(add(m, scaled(n, -1)), a);
  return p.close();
}

// A four-pointed sparkle.
Path sparkle(Point c, double r) {
  std::vector<Point> pts = starPoints(4, r, r * 0.3);
  for (Point& p : pts) p = add(p, c);
  return polygon(pts);
}

Path star(Point c, int points, double outer, double inner, double turn) {
  std::vector<Point> pts = starPoints(points, outer, inner, turn);
  for (Point& p : pts) p = add(p, c);
  return roundedPolygon(pts, outer * 0.04);
}

// The part of a disc (centre, radius) that a second disc does not cover: a crescent.
Path crescent(Point c, double r, Point c2, double r2) {
  double dx = c2.x - c.x, dy = c2.y - c.y, d = std::hypot(dx, dy);
  double a = (r * r - r2 * r2 + d * d) / (2 * d), h = std::sqrt(std::max(r * r - a * a, 0.0));
  Point m{c.x + dx * a / d, c.y + dy * a / d};
  Point p1{m.x + h * dy / d, m.y - h * dx / d}, p2{m.x - h * dy / d, m.y + h * dx / d};
  Path p;
  p.move(p1).arc(r, true, false, p2).arc(r2, false, true, p1);
  return p.close();
}

// A smooth open curve through points (Catmull-Rom as cubic pieces).
Path curve(const std::vector<Point>& pts) {
  Path p;
  p.move(pts[0]);
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Point p0 = pts[i ? i - 1 : i], p1 = pts[i], p2 = pts[i + 1],
          p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
    p.cubic({p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6},
            {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6}, p2);
  }
  return p;
}

Path wave(double y, double from, double to, double amplitude, double length, double phase) {
  std::vector<Point> pts;
  for (double x = from; x <= to + 0.01; x += length / 8)
    pts.push_back(
        {x, y + amplitude * std::sin((x - from) / length * 2 * std::numbers::pi + phase)});
  return curve(pts);
}

Path rect(double x, double y, double w, double h, double r) {
  return roundedPolygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, r);
}

}  // namespace vantorra::art
