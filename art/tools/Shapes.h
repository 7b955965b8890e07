#pragma once

#include <string>
#include <vector>

namespace vantorra::art {

struct Point {
  double x = 0, y = 0;
};

Point polar(double radius, double degrees);  // 0 degrees points up, angles run clockwise
Point lerp(Point a, Point b, double t);
Point add(Point a, Point b);
Point scaled(Point a, double s);

// Path data for SVG's d attribute, written without a locale.
class Path {
 public:
  Path& move(Point p);
  Path& line(Point p);
  Path& quad(Point control, Point p);
  Path& cubic(Point c1, Point c2, Point p);
  Path& arc(double radius, bool large, bool clockwise, Point p);
  Path& arc(double rx, double ry, double turn, bool large, bool clockwise, Point p);
  Path& close();
  // Appends another path's data.
  Path& add(const Path& other);
  const std::string& str() const { return d_; }

 private:
  std::string d_;
};

Path polygon(const std::vector<Point>& points);
// A polygon whose corners are rounded off by `radius` (at most half of the shorter edge).
Path roundedPolygon(const std::vector<Point>& points, double radius);
Path circle(Point centre, double radius);
Path ellipse(Point centre, double rx, double ry);
// A star of `points` points between two radii; the first point straight up, turned by `turn`.
std::vector<Point> starPoints(int points, double outer, double inner, double turn = 0);
// `count` corners of a regular polygon, the first at `turn` degrees.
std::vector<Point> regularPoints(int count, double radius, double turn = 0);
// A closed band between two circles' arcs from `from` to `to` degrees.
Path ringSector(double inner, double outer, double from, double to);

Path rect(double x, double y, double w, double h, double radius = 0);
// A star with slightly rounded points about `c`.
Path star(Point c, int points, double outer, double inner, double turn = 0);
// A four-pointed sparkle.
Path sparkle(Point c, double radius);
// A tapered blade from a round base to a sharp tip, bent sideways by `bend` of its length.
Path blade(Point base, Point tip, double width, double bend);
// A leaf-like shape pointed at both ends, `width` to each side of its middle.
Path lens(Point a, Point b, double width);
// The part of a disc that a second disc does not cover.
Path crescent(Point c, double r, Point c2, double r2);
// A smooth open curve through the points.
Path curve(const std::vector<Point>& points);
// A sine wave along y from x `from` to `to`.
Path wave(double y, double from, double to, double amplitude, double length, double phase = 0);

}  // namespace vantorra::art
