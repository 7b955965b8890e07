#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ui/VTLayer.h"
#include "engine/Geometry.h"

namespace vantorra {

class Label;
class Node;
class Sprite;
class SpriteBatchNode;

// What a line graph shows: consecutive series of Global::graphSeries (oldest point first), how
// the lines look, the points per series and the interval of the month ticks, the captions and,
// when not 0, a fixed top of the axis.
struct GraphStyle {
  std::int32_t firstSeries = 0;
  std::int32_t seriesCount = 1;
  Color3B lineColour{255, 255, 0};  // of a single series; several take colours by their index
  float lineWidth = 2;
  float axisWidth = 2;
  std::int32_t pointCount = 0;  // 0..60
  std::int32_t tickInterval = 6;
  std::optional<std::string> xCaption;
  std::optional<std::string> yCaption;
  std::int64_t fixedMaximum = 0;
};

// The line graph of the game's histories: the fuel price, a company's value, passengers and
// cargo, a route's revenue. The caller fills Global::graphSeries, sets the style and draws once
// into a W x H area whose lower left corner is the node's position; the value labels carry K, M
// or T by the axis's size and the month labels count back from the last closed month.
class GraphView : public VTLayer {
 public:
  static constexpr int kValueLabels = 5;
  static constexpr int kMonthLabels = 10;

  static std::shared_ptr<GraphView> create() { return createScreen<GraphView>(); }
  bool init() override;

  void drawGraph(Size size);
  // A white line of the batch from one point to another, `width` thick; the caller may colour it.
  Sprite* addLine(Vec2 from, Vec2 to, float width);
  // A value label's text by the axis drawn.
  std::string getConversionValue(std::int64_t value) const;

  GraphStyle style;

  // What the drawing left, for those who read it.
  std::int64_t axisMaximum = 0;
  std::int64_t axisMinimum = 0;
  float zeroLine = 0;
  int dataLines = 0;
  int ticks = 0;
  SpriteBatchNode* batch = nullptr;
  Label* xCaptionLabel = nullptr;
  Label* yCaptionLabel = nullptr;
  std::array<Label*, kValueLabels> valueLabels{};  // for -2 .. 2 half axes
  std::array<Label*, kMonthLabels> monthLabels{};

 private:
  Sprite* addBand(float left, float right, float top, float bottom);
};

// Makes a graph of the style, drawn at the size, placed at the position in the parent; the
// screens that draw graphs all make them so.
GraphView* addGraph(const GraphStyle& style, Node* parent, Size size, Vec2 position);

}  // namespace vantorra
