#pragma once

#include <string>

namespace vantorra::art {

// A rectangle in the picture's own units, y down.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;

  Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
};

// A number for SVG text: at most three decimals, no trailing zeros, never a locale's comma.
std::string num(double v);

// SVG text being written: definitions (gradients, filters, clips) and the drawing in order.
// Units are points of the design screen; the pixel size may differ for pictures that the game
// shows scaled.
class Svg {
 public:
  Svg(double width, double height, int pixelWidth, int pixelHeight);

  double width() const { return width_; }
  double height() const { return height_; }
  Box bounds() const { return {0, 0, width_, height_}; }

  // A fresh id for a definition, unique within the picture.
  std::string id(const std::string& prefix);
  void def(const std::string& element) { defs_ += element + "\n"; }
  void add(const std::string& element) { body_ += element + "\n"; }
  std::string text() const;

 private:
  double width_, height_;
  int pixelWidth_, pixelHeight_;
  int ids_ = 0;
  std::string defs_, body_;
};

// Attribute text for a rounded rectangle: x, y, width, height and rx.
std::string rectAttributes(Box b, double radius);

}  // namespace vantorra::art
