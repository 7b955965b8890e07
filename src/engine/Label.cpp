/*
 * Turns text into a measured, cached texture and draws it as a sprite. Setters that affect the
 * layout call relayout(), which measures at once and sets the content size, while the pixels wait
 * until visit() or draw() calls updateTexture(). Stroke changes, and colour changes under an
 * outline, only mark the texture stale. Labels with the same look share measurements and textures
 * through one process-wide cache without locking, so labels must be used from one thread. The
 * laid-out text is kept between measuring and rendering, then dropped.
 */
#include "engine/Label.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <unordered_map>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/Fonts.h"
#include "engine/TextLayout.h"
#include "engine/Texture2D.h"

namespace vantorra {

namespace {

// Adds the raw bytes of a value to a cache key, so floats match only bit for bit. The fixed length
// of each type keeps neighbouring fields apart without separators.
template <class T>
void appendBytes(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// --- a bounded cache, the least recently used entries going first

template <class V>
class Lru {
 public:
  Lru(size_t maxEntries, size_t maxCost) : maxEntries_(maxEntries), maxCost_(maxCost) {}

  // A hit moves the entry to the front without copying it; list iterators survive the splice, so
  // the index stays right. The returned pointer lasts until the entry is replaced, evicted or
  // cleared.
  const V* find(const std::string& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return nullptr;
    items_.splice(items_.begin(), items_, it->second);
    return &it->second->value;
  }
  void put(const std::string& key, V value, size_t cost) {
    // Replacing an entry first refunds its old cost, which would otherwise be counted twice.
    if (auto it = index_.find(key); it != index_.end()) {
      cost_ -= it->second->cost;
      items_.erase(it->second);
      index_.erase(it);
    }
    items_.push_front(Item{key, std::move(value), cost});
    index_.emplace(key, items_.begin());
    cost_ += cost;
    // The newest entry stays even when it alone exceeds the cost limit. With a limit of 100,
    // entries of 60 and then 70 leave only the 70.
    while (items_.size() > 1 && (items_.size() > maxEntries_ || cost_ > maxCost_)) {
      cost_ -= items_.back().cost;
      index_.erase(items_.back().key);
      items_.pop_back();
    }
  }
  void clear() {
    items_.clear();
    index_.clear();
    cost_ = 0;
  }
  size_t size() const { return items_.size(); }

 private:
  struct Item {
    std::string key;
    V value;
    size_t cost;
  };
  size_t maxEntries_;
  size_t maxCost_;
  size_t cost_ = 0;
  std::list<Item> items_;
  std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
};

struct Drawn {
  std::shared_ptr<Texture2D> texture;
  Rect rect;  // in the label's space
};

// Measurements and drawn texts, shared by every label that looks the same.
class TextCache {
 public:
  static TextCache& instance() {
    static TextCache cache;
    return cache;
  }
  Lru<TextMetrics>& metrics() { return metrics_; }
  Lru<Drawn>& drawn(int generation) {
    // Pixels drawn for another window size or a lost drawing context are of no use.
    if (generation != drawnGeneration_) {
      drawn_.clear();
      drawnGeneration_ = generation;
    }
    return drawn_;
  }
  void purge() {
    drawn_.clear();
    metrics_.clear();
  }
  size_t renders = 0;

 private:
  Lru<TextMetrics> metrics_{4096, 4096};
  Lru<Drawn> drawn_{1024, 64u << 20};  // at most so many bytes of pixels
  int drawnGeneration_ = -1;
};

}  // namespace

void Label::setLanguage(const std::string& language) {
  TextLayout::setLanguage(language);
}
const std::string& Label::language() {
  return TextLayout::language();
}

void Label::purgeCache() {
  TextCache::instance().purge();
}
size_t Label::renderCount() {
  return TextCache::instance().renders;
}

Label::Label() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label::~Label() = default;

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile,
                                     float fontSize) {
  return create(text, fontFile, fontSize, Size(), TextAlignment::kCenter, VerticalAlignment::kTop);
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile,
                                     float fontSize, Size dimensions, TextAlignment horizontal,
                                     VerticalAlignment vertical) {
  auto label = std::make_shared<Label>();
  // The fields are set directly so that the text is laid out once, not once per setter.
  label->text_ = mendUtf8(text);
  label->font_ = fontFile;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = horizontal;
  label->vAlign_ = vertical;
  label->checkFont();
  label->relayout();
  return label;
}

void Label::setString(const std::string& text) {
  // Compared after mending, since text_ holds mended text; raw input would look changed every time
  // it needed mending.
  std::string valid = mendUtf8(text);
  if (valid == text_) return;
  text_ = std::move(valid);
  relayout();
}

void Label::setFontName(const std::string& fontFile) {
  if (fontFile == font_) return;
  font_ = fontFile;
  checkFont();
  relayout();
}

void Label::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  relayout();
}

void Label::setDimensions(Size dimensions) {
  if (dimensions == dimensions_) return;
  dimensions_ = dimensions;
  relayout();
}

void Label::setHorizontalAlignment(TextAlignment a) {
  if (a == hAlign_) return;
  hAlign_ = a;
  relayout();
}

void Label::setVerticalAlignment(VerticalAlignment a) {
  if (a == vAlign_) return;
  vAlign_ = a;
  relayout();
}

void Label::enableStroke(Color3B color, float width) {
  // A stroke leaves the measurements alone, so only the pixels are redrawn. A negative width
  // counts as none.
  width = std::max(0.0f, width);
  if (color == strokeColor_ && width == strokeWidth_) return;
  strokeColor_ = color;
  strokeWidth_ = width;
  textureStale_ = true;
}

void Label::disableStroke() {
  if (strokeWidth_ == 0) return;
  strokeWidth_ = 0;
  textureStale_ = true;
}

void Label::setColor(Color3B c) {
  if (c == color_) return;
  Node::setColor(c);
  // Without an outline the pixels are white and the colour is a tint.
  if (hasStroke()) textureStale_ = true;
}

// Runs only when the font name is set, not in relayout(), so other edits do not report the same
// font again.
void Label::checkFont() {
  FontFace face = fonts::faceFor(font_);
  if (face.guessed) reportMissing(Missing::kFont, font_);
  if (!fonts::isInstalled(face.family))
    reportMissing(Missing::kFont, font_ + " (" + face.family + ")");
}

TextStyle Label::style() const {
  return TextStyle{text_, fonts::faceFor(font_), fontSize_, dimensions_, hAlign_, vAlign_};
}

void Label::relayout() {
  TextStyle s = style();
  // The key holds the language and the style fields that are measured, but no colours or stroke. A
  // new layout property must be added here, or labels would share wrong measurements.
  std::string key = TextLayout::language();
  key += '\x1f';
  key += s.face.family;
  appendBytes(key, s.face.weight);
  appendBytes(key, s.face.narrowing);
  appendBytes(key, s.size);
  appendBytes(key, s.box.width);
  appendBytes(key, s.box.height);
  appendBytes(key, s.horizontal);
  appendBytes(key, s.vertical);
  key += text_;

  // Kept until the pixels are drawn, which is mostly in the same frame.
  layout_.reset();
  Lru<TextMetrics>& known = TextCache::instance().metrics();
  TextMetrics metrics;
  if (const TextMetrics* found = known.find(key)) {
    metrics = *found;
  } else {
    // Only a miss builds the layout here. After a hit, updateTexture() builds it if the pixels are
    // not cached either.
    layout_ = std::make_unique<TextLayout>(s);
    metrics = layout_->metrics();
    known.put(key, metrics, 1);
  }
  layoutKey_ = std::move(key);
  ink_ = metrics.ink;
  lineHeight_ = metrics.lineHeight;
  setContentSize(metrics.content);
  if (metrics.unknownGlyphs > 0) reportMissing(Missing::kGlyph, text_);
  textureStale_ = true;
}

std::vector<float> Label::characterEdges() const {
  if (layout_) return layout_->characterEdges();
  return TextLayout(style()).characterEdges();
}

void Label::updateTexture() {
  Director& director = Director::instance();
  // Returns before clearing the stale flag, so the texture is still made once a renderer exists.
  if (!director.hasRenderer()) return;
  int generation = director.resolutionGeneration();
  if (!textureStale_ && generation == generation_) return;
  textureStale_ = false;
  generation_ = generation;
  if (ink_.size.width <= 0 || ink_.size.height <= 0) {
    texture_.reset();
    rect_ = Rect();
    layout_.reset();
    return;
  }
  float sx = director.pixelsPerPointX(), sy = director.pixelsPerPointY();
  // A page of text may not fit in one texture at full resolution: softer is better than nothing.
  constexpr float kLargestTexture = 8000;
  // An ink width of 9990 with a stroke of 3 gives 8000 / 10000, so at most 0.8 pixels per point;
  // each axis is limited on its own.
  sx = std::min(sx, kLargestTexture / (ink_.size.width + 2 * strokeWidth_ + 4));
  sy = std::min(sy, kLargestTexture / (ink_.size.height + 2 * strokeWidth_ + 4));
  TextPaint paint{color_, strokeColor_, strokeWidth_};
  std::string key = layoutKey_;
  appendBytes(key, sx);
  appendBytes(key, sy);
  // Colours join the key only with an outline; plain labels of different colours share one white
  // texture.
  if (hasStroke()) {
    appendBytes(key, paint.fill);
    appendBytes(key, paint.stroke);
    appendBytes(key, paint.strokeWidth);
  }
  TextCache& cache = TextCache::instance();
  Lru<Drawn>& drawnTexts = cache.drawn(generation);
  Drawn drawn;
  if (const Drawn* found = drawnTexts.find(key)) {
    drawn = *found;
  } else {
    if (!layout_) layout_ = std::make_unique<TextLayout>(style());
    TextPixels pixels = layout_->render(paint, sx, sy);
    ++cache.renders;
    drawn.texture = Texture2D::fromImage(pixels.image, sx, sy);
    drawn.rect = pixels.rect;
    // The cost is the byte size of the pixels. A failed texture is not cached, and draw() then
    // draws nothing.
    if (drawn.texture) drawnTexts.put(key, drawn, pixels.image.pixels().size());
  }
  layout_.reset();
  texture_ = drawn.texture;
  rect_ = Rect(Vec2(), drawn.rect.size);
  rotated_ = false;
  offset_ = drawn.rect.origin;
}

void Label::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                  Color3B parentColor) {
  if (!isVisible()) return;
  // Saved because draw() uses it as the tint for outlined text.
  parentTint_ = parentColor;
  updateTexture();
  Sprite::visit(renderer, parentTransform, parentOpacity, parentColor);
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                 Color3B color) {
  updateTexture();  // for callers that draw a label without visiting it
  if (!texture_) return;
  // With an outline the colours are in the pixels; only a cascading parent's tint applies.
  Color3B tint = hasStroke() ? parentTint_ : color;
  // Drawn unscaled, the texture's pixels go onto whole pixels of the target: no blur.
  Vec2 saved = offset_;
  constexpr float kUnit = 1e-3f;
  if (std::abs(transform.a - 1) < kUnit && std::abs(transform.d - 1) < kUnit &&
      std::abs(transform.b) < kUnit && std::abs(transform.c) < kUnit) {
    float rsx = renderer.pixelsPerPointX(), rsy = renderer.pixelsPerPointY();
    Vec2 corner = transform.apply(offset_);
    float px = corner.x * rsx, py = corner.y * rsy;
    // A corner at 5.2 points with 2 pixels per point lies at pixel 10.4; it rounds to 10, so the
    // offset shrinks by 0.2. Adding the shift to offset_ works only because the transform is
    // unscaled and unrotated here.
    offset_.x += (std::round(px) - px) / rsx;
    offset_.y += (std::round(py) - py) / rsy;
  }
  Sprite::draw(renderer, transform, opacity, tint);
  // Restored because updateTexture() sets offset_ only when the texture is renewed; the shifts
  // would otherwise add up from frame to frame.
  offset_ = saved;
}

}  // namespace vantorra
