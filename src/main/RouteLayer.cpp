#include "main/RouteLayer.h"

#include <cmath>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RenderTexture.h"
#include "engine/Texture2D.h"

namespace vantorra {

namespace {

// The stroke's profile across the line, one texel a row: clear, solid, solid, clear. Stretched
// over twice the line's width, filtering fades each edge over a quarter of it, and the stroke
// is as strong as a solid line of the width.
std::shared_ptr<Texture2D> makeStroke() {
  constexpr std::uint8_t kProfile[] = {0, 255, 255, 0};
  std::vector<std::uint8_t> pixels;
  for (std::uint8_t alpha : kProfile) pixels.insert(pixels.end(), {255, 255, 255, alpha});
  auto texture = Texture2D::fromImage(Image(1, 4, std::move(pixels)));
  if (texture) texture->setAntiAlias(true);
  return texture;
}

}  // namespace

bool RouteLayer::init() {
  if (!VTLayer::init()) return false;
  // Placed by its bottom left corner, so that position and scale are those of the map's move.
  setAnchorPoint(Vec2());
  stroke_ = makeStroke();
  vertices_.reserve(kVerticesPerLine * 64);
  return true;
}

void RouteLayer::addLine(Vec2 a, Vec2 b, float width, Color3B color) {
  const Vec2 d = b - a;
  const float length = d.length();
  if (length <= 0) return;
  // Half the stroke's width across the line, and the picture's margin.
  const Vec2 across = Vec2(-d.y, d.x) * (width / length);
  const Vec2 m(kMargin.width, kMargin.height);
  const Color4B c{color.r, color.g, color.b, lineOpacity};
  const Vertex left0{a + across + m, Vec2(0.5f, 0), c}, left1{b + across + m, Vec2(0.5f, 0), c};
  const Vertex right0{a - across + m, Vec2(0.5f, 1), c}, right1{b - across + m, Vec2(0.5f, 1), c};
  vertices_.insert(vertices_.end(), {left0, left1, right0, left1, right1, right0});
}

void RouteLayer::drawInto(RouteLayer* host) {
  if (host_ == host || host == this) return;
  host_ = host;
  host->underlays_.push_back(this);
  if (picture_) picture_->setVisible(false);
  host->stale_ = true;
}

void RouteLayer::followView(float scale, Vec2 offset) {
  setScale(scale);
  setPosition(offset);
}

void RouteLayer::startLines() {
  vertices_.clear();
}

void RouteLayer::finishLines() {
  followView(1, Vec2());
  // Drawn when next shown, once for every layer that changed in between.
  (host_ ? host_ : this)->stale_ = true;
}

void RouteLayer::updatePicture() {
  if (host_) {
    host_->updatePicture();
    return;
  }
  if (stale_ || generation_ != Director::instance().resolutionGeneration()) render();
}

void RouteLayer::render() {
  Director& director = Director::instance();
  stale_ = false;
  generation_ = director.resolutionGeneration();
  bool empty = vertices_.empty();
  for (const RouteLayer* layer : underlays_) empty = empty && layer->vertices_.empty();
  if (!director.hasRenderer() || empty) {
    if (picture_) picture_->setVisible(false);
    return;
  }
  const Size size(contentSize().width + 2 * kMargin.width,
                  contentSize().height + 2 * kMargin.height);
  // Drawn at the window's resolution, made again when that changes.
  const int pixelWidth = static_cast<int>(std::ceil(size.width * director.pixelsPerPointX()));
  const int pixelHeight = static_cast<int>(std::ceil(size.height * director.pixelsPerPointY()));
  const Texture2D* held = picture_ ? picture_->texture().get() : nullptr;
  if (!held || std::abs(held->pixelWidth() - pixelWidth) > 1 ||
      std::abs(held->pixelHeight() - pixelHeight) > 1) {
    if (picture_) picture_->removeFromParent();
    picture_ = RenderTexture::create(size.width, size.height);
    picture_->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(picture_);
  }
  picture_->beginWithClear(Color4B{0, 0, 0, 0});
  Renderer& renderer = director.renderer();
  // Drawn in the middle of a gesture, the picture still shows under this layer's moved view:
  // what goes in is brought back by that view, so that it shows where it stands now.
  const AffineTransform margin = AffineTransform::translation(kMargin.width, kMargin.height);
  const AffineTransform toPicture = margin * nodeToParentTransform().inverse();
  if (backdrop_) backdrop_(renderer, toPicture);
  // Lower layers first; the calls share texture and blending, so they go out as one.
  std::vector<Vertex> moved;
  for (const RouteLayer* layer : underlays_) {
    if (layer->scaleX() == scaleX() && layer->position() == position()) {
      renderer.drawTriangles(stroke_.get(), layer->vertices_, blend::kAlpha);
      continue;
    }
    // Drawn anew on its own since, the layer has its lines at another view than this one.
    const AffineTransform fromLayer = toPicture * layer->nodeToParentTransform() * margin.inverse();
    moved = layer->vertices_;
    for (Vertex& vertex : moved) vertex.position = fromLayer.apply(vertex.position);
    renderer.drawTriangles(stroke_.get(), moved, blend::kAlpha);
  }
  renderer.drawTriangles(stroke_.get(), vertices_, blend::kAlpha);
  picture_->end();
  picture_->setVisible(true);
}

bool RouteLayer::coversLayer() const {
  if (!backdrop_ || !picture_ || !picture_->isVisible() || !isVisible()) return false;
  // Only at its own scale: enlarged by a pinch, the map it holds would show softer than the tiles,
  // and shrunk, it would leave room that they must fill.
  if (scaleX() != 1) return false;
  // The picture spans the layer and its margin, moved by the view.
  const Vec2 at = position();
  return std::abs(at.x) <= kMargin.width && std::abs(at.y) <= kMargin.height;
}

void RouteLayer::visit(Renderer& renderer, const AffineTransform& parentTransform,
                       uint8_t parentOpacity, Color3B parentColor) {
  // New lines, a new window size or a lost drawing context.
  if (isVisible()) updatePicture();
  VTLayer::visit(renderer, parentTransform, parentOpacity, parentColor);
}

}  // namespace vantorra
