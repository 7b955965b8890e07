#include "engine/Label.h"

#include <cairo.h>
#include <glib.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/Texture.h"

namespace vantorra {

namespace {

struct Face {
  const char* family;
  PangoWeight weight;
  float narrowing;  // horizontal scale of the drawn glyphs
};

// The game names its fonts by file; these open faces stand in for them.
Face faceFor(const std::string& fontFile) {
  if (fontFile.find("Futura") != std::string::npos ||
      fontFile.find("Condensed") != std::string::npos) {
    return {"Roboto Condensed", PANGO_WEIGHT_MEDIUM, 0.85f};
  }
  return {"Roboto", PANGO_WEIGHT_NORMAL, 1.0f};
}

std::string& currentLanguage() {
  static std::string language = "en";
  return language;
}

// Fallback faces after the game's own, in the order the language prefers for shared characters.
std::string familyList(const char* primary) {
  const std::string& lang = currentLanguage();
  std::string cjk = "Noto Sans CJK SC, Noto Sans CJK TC, Noto Sans CJK JP, Noto Sans CJK KR";
  if (lang == "ja") cjk = "Noto Sans CJK JP, Noto Sans CJK SC, Noto Sans CJK TC, Noto Sans CJK KR";
  if (lang == "ko") cjk = "Noto Sans CJK KR, Noto Sans CJK JP, Noto Sans CJK SC, Noto Sans CJK TC";
  if (lang == "zh-TW")
    cjk = "Noto Sans CJK TC, Noto Sans CJK SC, Noto Sans CJK JP, Noto Sans CJK KR";
  return std::string(primary) + ", " + cjk + ", DejaVu Sans";
}

std::string validUtf8(const std::string& text) {
  if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return text;
  gchar* fixed = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
  std::string out(fixed);
  g_free(fixed);
  return out;
}

PangoFontMap* fontMap() {
  static PangoFontMap* map = pango_cairo_font_map_new();
  return map;
}

// A layout of the text in the face, in the current language; it holds its own context.
PangoLayout* newLayout(const std::string& text, const Face& face, float fontSize) {
  PangoContext* context = pango_font_map_create_context(fontMap());
  pango_context_set_language(context, pango_language_from_string(currentLanguage().c_str()));
  // Unhinted metrics: glyphs drawn at the window's scale (and narrowed) advance exactly as they
  // were measured, so nothing spills out of the measured width.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);
  PangoFontDescription* desc = pango_font_description_from_string(familyList(face.family).c_str());
  pango_font_description_set_weight(desc, face.weight);
  pango_font_description_set_absolute_size(desc, std::max(1.0f, fontSize) * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  return layout;
}

}  // namespace

void Label::setLanguage(const std::string& language) {
  currentLanguage() = language;
}
const std::string& Label::language() {
  return currentLanguage();
}

Label::Label() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile,
                                     float fontSize) {
  return create(text, fontFile, fontSize, Size(), TextAlignment::kCenter, VerticalAlignment::kTop);
}

std::shared_ptr<Label> Label::create(const std::string& text, const std::string& fontFile,
                                     float fontSize, Size dimensions, TextAlignment horizontal,
                                     VerticalAlignment vertical) {
  auto label = std::make_shared<Label>();
  label->text_ = validUtf8(text);
  label->font_ = fontFile;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlign_ = horizontal;
  label->vAlign_ = vertical;
  label->updateTexture();
  return label;
}

void Label::setString(const std::string& text) {
  std::string valid = validUtf8(text);
  if (valid == text_) return;
  text_ = std::move(valid);
  updateTexture();
}

void Label::setFontName(const std::string& fontFile) {
  font_ = fontFile;
  updateTexture();
}

void Label::setFontSize(float size) {
  fontSize_ = size;
  updateTexture();
}

void Label::setDimensions(Size dimensions) {
  dimensions_ = dimensions;
  updateTexture();
}

void Label::setHorizontalAlignment(TextAlignment a) {
  hAlign_ = a;
  updateTexture();
}

void Label::setVerticalAlignment(VerticalAlignment a) {
  vAlign_ = a;
  updateTexture();
}

void Label::enableStroke(Color3B color, float width) {
  strokeColor_ = color;
  strokeWidth_ = std::max(0.0f, width);
  updateTexture();
}

void Label::disableStroke() {
  strokeWidth_ = 0;
  updateTexture();
}

void Label::setColor(Color3B c) {
  if (c == textColor_) return;
  textColor_ = c;
  updateTexture();
}

void Label::updateTexture() {
  Director& director = Director::instance();
  generation_ = director.resolutionGeneration();
  Face face = faceFor(font_);
  float sx = director.hasRenderer() ? director.pixelsPerPointX() : 1;
  float sy = director.hasRenderer() ? director.pixelsPerPointY() : 1;

  PangoLayout* layout = newLayout(text_, face, fontSize_);
  PangoContext* context = pango_layout_get_context(layout);
  PangoAlignment align = hAlign_ == TextAlignment::kLeft    ? PANGO_ALIGN_LEFT
                         : hAlign_ == TextAlignment::kRight ? PANGO_ALIGN_RIGHT
                                                            : PANGO_ALIGN_CENTER;
  pango_layout_set_alignment(layout, align);
  if (dimensions_.width > 0) {
    pango_layout_set_width(layout,
                           static_cast<int>(dimensions_.width / face.narrowing * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  if (pango_layout_get_unknown_glyphs_count(layout) > 0) reportMissing(Missing::kGlyph, text_);

  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  float textWidth = static_cast<float>(logical.width) / PANGO_SCALE * face.narrowing;
  float textHeight = static_cast<float>(logical.height) / PANGO_SCALE;
  Size content(dimensions_.width > 0 ? dimensions_.width : textWidth,
               dimensions_.height > 0 ? dimensions_.height : textHeight);
  float offsetX = 0;
  if (dimensions_.width <= 0)
    offsetX = -static_cast<float>(logical.x) / PANGO_SCALE * face.narrowing;
  float offsetY = 0;
  if (dimensions_.height > 0) {
    if (vAlign_ == VerticalAlignment::kCenter) offsetY = (content.height - textHeight) / 2;
    if (vAlign_ == VerticalAlignment::kBottom) offsetY = content.height - textHeight;
  }
  padding_ = strokeWidth_ > 0 ? std::ceil(strokeWidth_) + 1 : 0;

  int pw = std::max(1, static_cast<int>(std::ceil((content.width + 2 * padding_) * sx)));
  int ph = std::max(1, static_cast<int>(std::ceil((content.height + 2 * padding_) * sy)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, sx, sy);
  cairo_rectangle(cr, 0, 0, content.width + 2 * padding_, content.height + 2 * padding_);
  cairo_clip(cr);
  cairo_translate(cr, padding_ + offsetX, padding_ + offsetY);
  pango_cairo_update_context(cr, context);
  pango_layout_context_changed(layout);
  // Narrowed after the layout met the window's scale: Pango lays glyphs out wider than measured
  // under a matrix that is not uniform.
  cairo_scale(cr, face.narrowing, 1);
  if (strokeWidth_ > 0) {
    pango_cairo_layout_path(cr, layout);
    cairo_set_source_rgb(cr, strokeColor_.r / 255.0, strokeColor_.g / 255.0,
                         strokeColor_.b / 255.0);
    cairo_set_line_width(cr, strokeWidth_ * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 0, 0);
  cairo_set_source_rgb(cr, textColor_.r / 255.0, textColor_.g / 255.0, textColor_.b / 255.0);
  pango_cairo_show_layout(cr, layout);
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  // Cairo keeps premultiplied BGRA words; textures take straight RGBA bytes.
  std::vector<uint8_t> rgba(static_cast<size_t>(pw) * ph * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < ph; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < pw; ++x) {
      uint32_t p = row[x];
      uint8_t a = p >> 24;
      uint8_t* out = &rgba[(static_cast<size_t>(y) * pw + x) * 4];
      if (a == 0) {
        std::memset(out, 0, 4);
        continue;
      }
      out[0] = static_cast<uint8_t>(std::min(255u, ((p >> 16) & 0xff) * 255u / a));
      out[1] = static_cast<uint8_t>(std::min(255u, ((p >> 8) & 0xff) * 255u / a));
      out[2] = static_cast<uint8_t>(std::min(255u, (p & 0xff) * 255u / a));
      out[3] = a;
    }
  }
  cairo_surface_destroy(surface);
  g_object_unref(layout);

  if (director.hasRenderer()) {
    texture_ = Texture2D::fromImage(Image(pw, ph, std::move(rgba)), sx, sy);
  }
  rect_ = Rect(0, 0, content.width + 2 * padding_, content.height + 2 * padding_);
  rotated_ = false;
  setContentSize(content);
  offset_ = Vec2(-padding_, -padding_);
}

std::vector<float> Label::characterEdges() const {
  Face face = faceFor(font_);
  PangoLayout* layout = newLayout(text_, face, fontSize_);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  std::vector<float> edges;
  const char* begin = text_.c_str();
  const char* end = begin + text_.size();
  for (const char* p = begin;; p = g_utf8_next_char(p)) {
    PangoRectangle pos;
    pango_layout_index_to_pos(layout, static_cast<int>(p - begin), &pos);
    edges.push_back(static_cast<float>(pos.x - logical.x) / PANGO_SCALE * face.narrowing);
    if (p >= end) break;
  }
  g_object_unref(layout);
  return edges;
}

void Label::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
                  Color3B parentColor) {
  if (generation_ != Director::instance().resolutionGeneration()) updateTexture();
  Sprite::visit(renderer, parentTransform, parentOpacity, parentColor);
}

void Label::draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
                 Color3B color) {
  // The text colour is in the texture; only a cascading parent's tint and the opacity apply.
  (void)color;
  Color3B tint = colors::kWhite;
  if (parent_ && parent_->cascadesColor()) tint = parent_->displayedColor();
  Sprite::draw(renderer, transform, opacity, tint);
}

}  // namespace vantorra
