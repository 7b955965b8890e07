#include "core/ui/CProgressView.h"

#include <algorithm>
#include <vector>

#include "engine/DrawPrimitives.h"

namespace vantorra {

namespace {

constexpr float kInset = 2;
constexpr unsigned kOutlineSegments = 50;
constexpr unsigned kSweepSegments = 100;

Color4B opaque(Color3B c) {
  return Color4B{c.r, c.g, c.b, 255};
}

// Edges, a solid body and rounded ends. Each end is the area a curve sweeps as it slides inwards
// over the body from the end's outermost curve: that curve's segment, filled at once, covers the
// same pixels as the many swept curves, for a hundredth of the drawing.
void pill(DrawPrimitives& draw, float left, float bottom, float right, float top) {
  float h = top - bottom;
  float middle = bottom + h / 2;
  draw.line({left, bottom}, {right, bottom});
  draw.line({left, top}, {right, top});
  draw.solidRect({left, bottom}, {right, top}, draw.color());
  std::vector<Vec2> end;
  for (const float x : {left, right}) {
    const float bulge = x == left ? -h / 2 : h / 2;
    end.clear();
    DrawPrimitives::quadBezierPoints(end, {x, bottom}, {x + bulge, middle}, {x, top},
                                     kSweepSegments);
    draw.solidPoly(end, draw.color());
    // The swept curves are lines: their outer half-width lies beyond the outermost curve.
    draw.quadBezier({x, bottom}, {x + bulge, middle}, {x, top}, kSweepSegments);
  }
}

}  // namespace

std::shared_ptr<CProgressView> CProgressView::create(Size size) {
  auto bar = std::make_shared<CProgressView>();
  bar->setContentSize(size);
  return bar;
}

void CProgressView::setProgress(float progress) {
  progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void CProgressView::draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity,
                         Color3B) {
  Size s = contentSize();
  DrawPrimitives draw(renderer, transform, opacity);

  float left = kInset, bottom = kInset, right = s.width - kInset, top = s.height - kInset;
  float h = top - bottom;
  float middle = bottom + h / 2;
  draw.setColor(opaque(borderColor_));
  draw.setLineWidth(static_cast<float>(lineWidth_));
  draw.line({left, bottom}, {right, bottom});
  draw.line({left, top}, {right, top});
  draw.quadBezier({left, bottom}, {left - h / 2, middle}, {left, top}, kOutlineSegments);
  draw.quadBezier({right, bottom}, {right + h / 2, middle}, {right, top}, kOutlineSegments);
  draw.setLineWidth(1);

  left += kInset;
  bottom += kInset;
  right -= kInset;
  top -= kInset;
  draw.setColor(opaque(backgroundColor_));
  pill(draw, left, bottom, right, top);

  if (progress_ <= 0) return;
  float fill = std::max(progress_ * (right - left), top - bottom);
  draw.setColor(opaque(innerColor_));
  pill(draw, left, bottom, left + fill, top);
}

}  // namespace vantorra
