/*
 * Draws a line graph out of stretched one-pixel sprites in a single batch, with labels for the
 * captions, values and months. The labels are made empty at the start; drawing works out the axis
 * range from the chosen series of Global's shared buffer, places the zero line, and then adds
 * bands, axes, ticks and data in that order. Every height is measured from the zero line, so it
 * must be settled before anything else is placed. The style and the buffer have to be filled
 * before drawing.
 */
#include "company/GraphView.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/rules/GraphScale.h"
#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

namespace vantorra {
namespace {

constexpr char kPixel[] = "Image/Empty/1by1.png";
constexpr float kCaptionSize = 18;
constexpr Size kCaptionBox{200, 28};
constexpr float kTickTextSize = 16;
constexpr Size kTickBox{160, 28};
constexpr float kTickWidth = 2;
constexpr float kTickLength = 6;
constexpr float kMonthLabelDrop = 20;
constexpr float kValueLabelGap = 10;
constexpr std::uint8_t kBandOpacity = 25;
constexpr double kDegreesPerRadian = 180 / 3.141592653589793;

// Series colours when several are drawn, by series index.
constexpr std::array<Color3B, 5> kSeriesColours{{
    {128, 128, 255},
    {128, 255, 128},
    {255, 128, 128},
    {255, 255, 128},
    {128, 255, 255},
}};

float share(float length, double part) {
  return static_cast<float>(static_cast<double>(length) * part);
}

}  // namespace

bool GraphView::init() {
  if (!VTLayer::init()) return false;
  auto sprites = SpriteBatchNode::create(kPixel);
  batch = sprites.get();
  addChild(sprites);
  auto caption = [this](Label*& label) {
    label = addSizeLabel("", kLabelFont, kCaptionSize, Vec2(), kCaptionBox, TextAlignment::kCenter,
                         VerticalAlignment::kCenter, this);
  };
  caption(xCaptionLabel);
  caption(yCaptionLabel);
  // All labels are made up front and stay empty until drawing gives them text, so unused month
  // labels show nothing.
  for (Label*& label : valueLabels) {
    label = addSizeLabel("", kLabelFont, kTickTextSize, Vec2(), kTickBox, TextAlignment::kRight,
                         VerticalAlignment::kCenter, this);
  }
  for (Label*& label : monthLabels) {
    label = addSizeLabel("", kLabelFont, kTickTextSize, Vec2(), kTickBox, TextAlignment::kCenter,
                         VerticalAlignment::kCenter, this);
  }
  return true;
}

Sprite* GraphView::addLine(Vec2 from, Vec2 to, float width) {
  auto line = batch->createSprite();
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  line->setAnchorPoint(Vec2(0, 0.5f));
  line->setPosition(from);
  // The picture is one pixel, so the scales are the length and the thickness themselves. Anchoring
  // at the middle of the left edge keeps the line centred on both end points.
  line->setScaleX(std::sqrt(dx * dx + dy * dy));
  // atan2 gives counter-clockwise radians; the minus sign and the factor turn them into clockwise
  // degrees.
  line->setRotation(static_cast<float>(
      -std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * kDegreesPerRadian));
  line->setScaleY(width);
  Sprite* raw = line.get();
  batch->addChild(line);
  return raw;
}

Sprite* GraphView::addBand(float left, float right, float top, float bottom) {
  auto band = batch->createSprite();
  // Anchored at its top left corner, the band grows right and down from (left, top).
  band->setAnchorPoint(Vec2(0, 1));
  band->setPosition(Vec2(left, top));
  band->setScale(right - left, top - bottom);
  band->setColor(Color3B{0, 0, 0});
  band->setOpacity(kBandOpacity);
  Sprite* raw = band.get();
  batch->addChild(band);
  return raw;
}

std::string GraphView::getConversionValue(std::int64_t value) const {
  // The unit follows the axis, not the value, so all labels of one graph agree; axisMaximum must
  // be set first.
  return graphValueText(value, axisMaximum);
}

// Sprites are only added to the batch, never removed, so a second call would draw over the first.
void GraphView::drawGraph(Size size) {
  setContentSize(size);
  // The plot keeps margins for the labels: an area of 700 x 400 gives x from 105 to 630 and y from
  // 60 to 340.
  const float x0 = share(size.width, 0.15), x1 = share(size.width, 0.9);
  const float yB = share(size.height, 0.15), yT = share(size.height, 0.85);
  const int n = std::clamp(style.pointCount, 0, static_cast<int>(kHistoryMonths));
  // Clamping the start first keeps the upper bound of the count at 0 or more, so the span cannot
  // run past the buffer; a start at the end leaves an empty span.
  const int first = std::clamp(style.firstSeries, 0, static_cast<int>(kGraphSeries));
  const int count = std::clamp(style.seriesCount, 0, static_cast<int>(kGraphSeries) - first);
  const std::span<const GraphSeries> series(global->graphSeries.data() + first,
                                            static_cast<std::size_t>(count));

  const GraphRange range = graphRange(series, n);
  axisMaximum = graphAxisMaximum(range.max, style.fixedMaximum);
  axisMinimum = graphAxisMinimum(range.min);
  const auto M = static_cast<double>(axisMaximum), m = static_cast<double>(axisMinimum);
  // Without a negative point the zero line is the bottom edge itself.
  zeroLine = axisMinimum < 0 ? static_cast<float>(yT - (yT - yB) * M / (M - m)) : yB;
  const float y0 = zeroLine;
  // Divided by n, not n - 1, because point k stands k + 1 steps from the axis: the first is one
  // step in and the last on the right edge.
  const float dx = n > 0 ? (x1 - x0) / static_cast<float>(n) : 0;

  if (style.xCaption) {
    xCaptionLabel->setString(*style.xCaption);
    xCaptionLabel->setPosition(Vec2(x1, y0 + 12));
  }
  if (style.yCaption) {
    yCaptionLabel->setString(*style.yCaption);
    yCaptionLabel->setPosition(Vec2(x0, yT + 30));
  }

  // Half the height above the zero line. With y from 60 to 340 and no negative point this is 140,
  // so the band shades 340 down to 200.
  const float bandHeight = yT - (y0 + yT) / 2;
  addBand(x0, x1, yT, yT - bandHeight);
  if (axisMinimum < 0) addBand(x0, x1, y0, y0 - bandHeight);

  addLine(Vec2(x0, yT + 5), Vec2(x0, yB - 1), style.axisWidth);
  addLine(Vec2(x0 - 1, y0), Vec2(x1 + 5, y0), style.axisWidth);

  // At least 1, as the next line divides by it. Sixty points with an interval of 6 give 10 ticks,
  // which is also the number of labels there are.
  const int tick = std::max(style.tickInterval, 1);
  ticks = n > 0 ? std::min(n / tick, kMonthLabels) : 0;
  for (int i = 1; i <= ticks; ++i) {
    const float x = x0 + static_cast<float>(i * tick) * dx;
    addLine(Vec2(x, y0), Vec2(x, y0 - kTickLength), kTickWidth);
    Label* label = monthLabels[i - 1];
    label->setString(graphMonthText(global->currentTurn, n, i * tick, tick));
    label->setPosition(Vec2(x, y0 - kMonthLabelDrop));
  }

  for (int j = -2; j <= 2; ++j) {
    Label* label = valueLabels[j + 2];
    // Each step is half the positive axis, so j = 2 is the top and j = 0 the zero line. Positions
    // at or under the bottom edge get neither tick nor text; without negative points that takes in
    // j = 0.
    const float y = y0 + (yT - y0) * 0.5f * static_cast<float>(j);
    if (!(y > yB)) {
      label->setString("");
      continue;
    }
    addLine(Vec2(x0, y), Vec2(x0 - kTickLength, y), kTickWidth);
    label->setString(j == 0 ? std::string("0") : getConversionValue(axisMaximum / 2 * j));
    label->setPosition(Vec2(x0 - kValueLabelGap - kTickBox.width / 2, y));
  }

  dataLines = 0;
  const auto height = static_cast<float>(axisMaximum);
  for (int s = 0; s < count; ++s) {
    // Several series are coloured by their index in the buffer, so a series keeps its colour
    // whichever one the graph starts from.
    const Color3B colour =
        count == 1 ? style.lineColour
                   : kSeriesColours[static_cast<std::size_t>(first + s) % kSeriesColours.size()];
    auto at = [&](int k) {
      const float value = static_cast<float>(series[static_cast<std::size_t>(s)][k]);
      // The axis maximum lands on yT and negative values fall below the zero line. With a maximum
      // of 100, y0 at 60 and yT at 340, a value of 50 is drawn at 200.
      return Vec2(x0 + static_cast<float>(k + 1) * dx, y0 + (value / height) * (yT - y0));
    };
    // Each line joins a point to the one before it, so n points make n - 1 lines and a single
    // point draws none.
    for (int k = 1; k < n; ++k) {
      addLine(at(k - 1), at(k), style.lineWidth)->setColor(colour);
      ++dataLines;
    }
  }
}

GraphView* addGraph(const GraphStyle& style, Node* parent, Size size, Vec2 position) {
  auto graph = GraphView::create();
  if (!graph) return nullptr;
  // Drawing reads the style, so it has to be set before drawGraph.
  graph->style = style;
  graph->drawGraph(size);
  graph->setPosition(position);
  // The raw pointer stays usable because the parent takes the graph as its child.
  GraphView* raw = graph.get();
  parent->addChild(graph);
  return raw;
}

}  // namespace vantorra
