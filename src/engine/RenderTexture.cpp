/*
 * Draws nodes into an off-screen texture through the director's renderer and shows the result with
 * an inner sprite. Both create() forms go through make(), which sizes the texture, builds the
 * sprite on it and clears it. drawing_ is set between begin and end; it turns a second begin or a
 * stray end into a no-op, so beginTarget and endTarget on the renderer stay paired.
 */
#include "engine/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace vantorra {

namespace {

// Rounds up so that a part pixel is still covered, and gives at least 1: 10.2 points at 2 make
// ceil(20.39) = 21, and 0 points make 1.
int pixelsFor(float points, float pixelsPerPoint) {
  // A hair's tolerance, so that 100 points at 1.5 make 150 pixels, not 151.
  return std::max(1, static_cast<int>(std::ceil(points * pixelsPerPoint - 0.01f)));
}

// A clear stores its colour without blending, so alpha must be multiplied in beforehand. The
// division truncates: red 200 at alpha 128 becomes 100.
Color4B premultiplied(Color4B c) {
  return {static_cast<uint8_t>(c.r * c.a / 255), static_cast<uint8_t>(c.g * c.a / 255),
          static_cast<uint8_t>(c.b * c.a / 255), c.a};
}

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::create(float width, float height) {
  Director& d = Director::instance();
  return make(width, height, d.pixelsPerPointX(), d.pixelsPerPointY());
}

std::shared_ptr<RenderTexture> RenderTexture::create(float width, float height,
                                                     float pixelsPerPoint) {
  return make(width, height, pixelsPerPoint, pixelsPerPoint);
}

std::shared_ptr<RenderTexture> RenderTexture::make(float width, float height, float perPointX,
                                                   float perPointY) {
  auto rt = std::make_shared<RenderTexture>();
  int pw = pixelsFor(width, perPointX);
  int ph = pixelsFor(height, perPointY);
  // Exactly width by height points, whatever the rounding of the pixels.
  rt->texture_ =
      Texture2D::renderTarget(pw, ph, pw / std::max(width, 1e-3f), ph / std::max(height, 1e-3f));
  rt->sprite_ = Sprite::createWithTexture(rt->texture_);
  rt->sprite_->setAnchorPoint(Vec2());
  rt->setAnchorPoint(Vec2(0.5f, 0.5f));
  rt->setContentSize(Size(width, height));
  rt->clear(Color4B{0, 0, 0, 0});
  return rt;
}

void RenderTexture::begin() {
  if (!texture_ || drawing_) return;
  Director::instance().renderer().beginTarget(*texture_, Color4B{}, false);
  drawing_ = true;
}

void RenderTexture::beginWithClear(Color4B color) {
  if (!texture_ || drawing_) return;
  Director::instance().renderer().beginTarget(*texture_, premultiplied(color), true);
  drawing_ = true;
}

void RenderTexture::drawNode(Node& node) {
  if (!drawing_) return;
  node.visit(Director::instance().renderer(), AffineTransform::identity(), 255, colors::kWhite);
}

void RenderTexture::end() {
  if (!drawing_) return;
  Director::instance().renderer().endTarget();
  drawing_ = false;
}

void RenderTexture::render(Node& node) {
  // Inside an open begin() the node joins the running pass, which stays open for the caller; only
  // a pass opened here is closed here.
  bool wasDrawing = drawing_;
  begin();
  drawNode(node);
  if (!wasDrawing) end();
}

void RenderTexture::clear(Color4B color) {
  if (!texture_) return;
  if (drawing_) {
    // Inside begin(): clear in place and go on drawing.
    end();
    // This call does nothing while drawing_ is set, which is why end() has to come first.
    beginWithClear(color);
    return;
  }
  beginWithClear(color);
  end();
}

Image RenderTexture::newImage() const {
  if (!texture_) return {};
  Image image = texture_->readPixels();
  std::vector<uint8_t>& px = image.pixels();
  // Divides the alpha back out, rounding to nearest before the integer division: 100 at alpha 128
  // gives (25500 + 64) / 128 = 199. Alpha 0 would divide by zero and 255 changes nothing, so both
  // are skipped. The cap at 255 covers channels brighter than their alpha.
  for (size_t i = 0; i + 3 < px.size(); i += 4) {
    unsigned a = px[i + 3];
    if (a == 0 || a == 255) continue;
    for (size_t k = 0; k < 3; ++k)
      px[i + k] = static_cast<uint8_t>(std::min(255u, (px[i + k] * 255u + a / 2) / a));
  }
  return image;
}

bool RenderTexture::saveToFile(const std::string& path) const {
  std::string full =
      !path.empty() && path.front() == '/' ? path : FileUtils::instance().writablePath() + path;
  return newImage().savePng(full);
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                         Color3B color) {
  if (drawing_) return;  // never into itself
  sprite_->draw(renderer, transform, opacity, color);
}

}  // namespace vantorra
