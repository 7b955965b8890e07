/*
 * Lays out text with Pango in points and draws it with Cairo into RGBA pixels. One shared
 * FontContext holds the Pango context, the current language and caches of font descriptions and
 * face metrics. The TextLayout constructor does the measuring: it builds the Pango layout, places
 * the lines by the face's own ascent and descent, and gathers the ink rectangle. characterEdges()
 * and render() read those stored results, so one layout can be drawn at several resolutions. Text
 * should pass through mendUtf8() first, since stepping through code points relies on valid UTF-8.
 */
#include "engine/TextLayout.h"

#include <cairo.h>
#include <glib-object.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace vantorra {

namespace {

// Chooses the length by the size of the code point, then spreads its bits six to a continuation
// byte. The one caller passes U+FFFD, which takes the three-byte branch and gives ef bf bd.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

struct FaceMetrics {
  float ascent;
  float descent;
};

// The one Pango context and font map, with what is known of the faces.
class FontContext {
 public:
  static FontContext& instance() {
    static FontContext context;
    return context;
  }

  PangoContext* context() const { return context_; }
  const std::string& language() const { return language_; }

  void setLanguage(const std::string& code) {
    std::string lang = fonts::normalizeLanguage(code);
    // Codes that normalize to the same language keep the cached descriptions.
    if (lang == language_) return;
    language_ = lang;
    pango_context_set_language(context_, pango_language_from_string(language_.c_str()));
    // The cached family lists name the old language's fallbacks, so they are freed and rebuilt on
    // demand. metrics_ stays, as its entries are made without fallbacks.
    for (auto& [key, desc] : descriptions_) pango_font_description_free(desc);
    descriptions_.clear();
  }

  // The face followed by its fallbacks, at no size yet.
  PangoFontDescription* description(const FontFace& face) {
    // The separator keeps a family name that ends in digits from running into the weight. The size
    // is not part of the key, so the constructor must set it before each use.
    std::string key = face.family + "\x1f" + std::to_string(face.weight);
    auto it = descriptions_.find(key);
    if (it != descriptions_.end()) return it->second;
    std::string families = face.family;
    // Pango tries the families in the order of this list, so the face itself has to come first.
    for (const std::string& f : fonts::fallbackFamilies(language_)) families += "," + f;
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, families.c_str());
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(face.weight));
    descriptions_.emplace(key, desc);
    return desc;
  }

  // Ascent and descent of the face itself, whichever fallback faces a line uses.
  FaceMetrics metrics(const FontFace& face, float size) {
    std::string key = face.family + "\x1f" + std::to_string(face.weight) + "\x1f";
    // The float's raw bytes tell sizes apart exactly, where to_string would round them to six
    // decimals.
    key.append(reinterpret_cast<const char*>(&size), sizeof size);
    auto it = metrics_.find(key);
    if (it != metrics_.end()) return it->second;
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, face.family.c_str());
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    // Estimates that stand when no font loads: size 20 gives ascent 18.6 and descent 5, a line
    // height of 23.6. They are cached like measured values.
    FaceMetrics m{size * 0.93f, size * 0.25f};
    if (PangoFont* font = pango_context_load_font(context_, desc)) {
      PangoFontMetrics* fm = pango_font_get_metrics(font, nullptr);
      m.ascent = static_cast<float>(pango_font_metrics_get_ascent(fm)) / PANGO_SCALE;
      m.descent = static_cast<float>(pango_font_metrics_get_descent(fm)) / PANGO_SCALE;
      pango_font_metrics_unref(fm);
      g_object_unref(font);
    }
    pango_font_description_free(desc);
    metrics_.emplace(key, m);
    return m;
  }

 private:
  FontContext() {
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted advances and unrounded positions: the layout is the same at every resolution, and
    // only the drawing knows the pixels.
    cairo_font_options_t* options = cairo_font_options_create();
    // Gray antialiasing yields one coverage value per pixel, which fits the single alpha that
    // render() keeps.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context_, FALSE);
    // language_ and the context's language must change together, here as in setLanguage(): the
    // first selects the fallback families, the second guides Pango's shaping.
    language_ = "en";
    pango_context_set_language(context_, pango_language_from_string(language_.c_str()));
  }

  PangoFontMap* fontMap_ = nullptr;
  PangoContext* context_ = nullptr;
  std::string language_;
  // Owned here. setLanguage() frees these, so a pointer from description() must not be held across
  // a language change.
  std::map<std::string, PangoFontDescription*> descriptions_;
  std::map<std::string, FaceMetrics> metrics_;
};

PangoAlignment pangoAlignment(TextAlignment a) {
  switch (a) {
    case TextAlignment::kLeft:
      return PANGO_ALIGN_LEFT;
    case TextAlignment::kRight:
      return PANGO_ALIGN_RIGHT;
    case TextAlignment::kCenter:
      break;
  }
  return PANGO_ALIGN_CENTER;
}

// Pango counts in 1/1024 of a unit: 1536 becomes 1.5.
float fromPango(int units) {
  return static_cast<float>(units) / PANGO_SCALE;
}

// Premultiplied BGRA words (Cairo's) to straight RGBA bytes (a texture's).
std::vector<uint8_t> straightRgba(cairo_surface_t* surface, int w, int h) {
  // Zero-filled, so the transparent pixels skipped below stay (0, 0, 0, 0).
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    // The surface is stepped by its stride, which may exceed the row, while the output is packed
    // tightly.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    uint8_t* out = &rgba[static_cast<size_t>(y) * w * 4];
    for (int x = 0; x < w; ++x, out += 4) {
      uint32_t p = row[x];
      unsigned a = p >> 24;
      // Also keeps the divisions below from dividing by zero.
      if (a == 0) continue;
      // Adding a / 2 rounds to the nearest value: with alpha 128, a stored 64 becomes (16320 + 64)
      // / 128 = 128. The cap holds the result within a byte should a colour exceed its alpha.
      out[0] = static_cast<uint8_t>(std::min(255u, (((p >> 16) & 0xff) * 255u + a / 2) / a));
      out[1] = static_cast<uint8_t>(std::min(255u, (((p >> 8) & 0xff) * 255u + a / 2) / a));
      out[2] = static_cast<uint8_t>(std::min(255u, ((p & 0xff) * 255u + a / 2) / a));
      out[3] = static_cast<uint8_t>(a);
    }
  }
  return rgba;
}

// White, with the coverage as alpha.
std::vector<uint8_t> whiteRgba(cairo_surface_t* surface, int w, int h) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    // Cairo pads A8 rows to whole words: a row of 5 pixels has a stride of 8.
    const unsigned char* row = data + static_cast<size_t>(y) * stride;
    uint8_t* out = &rgba[static_cast<size_t>(y) * w * 4];
    for (int x = 0; x < w; ++x, out += 4) {
      if (row[x] == 0) continue;
      out[0] = out[1] = out[2] = 255;
      out[3] = row[x];
    }
  }
  return rgba;
}

void setSource(cairo_t* cr, Color3B c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

}  // namespace

// Copies the text sequence by sequence, checking the lead byte, the length and the allowed range
// of the following bytes. Well-formed characters are copied unchanged, so valid text without
// control characters comes back the same.
std::string mendUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = s[i];
    if (c < 0x80) {
      // Carriage returns and NUL bytes fall out here, so "\r\n" becomes a plain "\n".
      if ((c >= 0x20 && c != 0x7f) || c == '\n' || c == '\t') out += static_cast<char>(c);
      ++i;
      continue;
    }
    size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80, high = 0xbf;  // the allowed range of the second byte
    // Stray continuation bytes and the leads c0, c1 and f5 to ff match no branch; length stays 0
    // and marks them invalid.
    if (c >= 0xc2 && c <= 0xdf) {
      length = 2;
      code = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
      length = 3;
      code = c & 0x0f;
      if (c == 0xe0) low = 0xa0;   // overlong
      if (c == 0xed) high = 0x9f;  // surrogates
    } else if (c >= 0xf0 && c <= 0xf4) {
      length = 4;
      code = c & 0x07;
      if (c == 0xf0) low = 0x90;   // overlong
      if (c == 0xf4) high = 0x8f;  // beyond U+10FFFF
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    bool valid = length > 0 && i + length <= n;
    for (size_t k = 1; valid && k < length; ++k) {
      unsigned char b = s[i + k];
      // Just the second byte has a narrowed range: ed a0 80 would encode a surrogate and fails
      // because a0 is above 9f.
      if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xbf)) valid = false;
      code = (code << 6) | (b & 0x3f);
    }
    if (!valid) {
      appendUtf8(out, 0xfffd);
      // Skips one byte, not the claimed length, so a good character right after a broken lead
      // survives. A trailing e2 82 therefore becomes two U+FFFD.
      ++i;
      continue;
    }
    // For example, c2 85 decodes to 0x85 and is dropped, while c3 a9 decodes to 0xe9 and is kept.
    if (code >= 0xa0) out.append(text, i, length);  // C1 controls are dropped
    i += length;
  }
  return out;
}

// Pango's lines, each placed at its left end and baseline (points, y down from the content top).
struct TextLayout::Lines {
  struct Line {
    // Borrowed from the layout, so it is not released here.
    PangoLayoutLine* line;
    float x;
    float baseline;
  };
  // Stays null for an empty text or a size of zero or less; characterEdges() tests for that.
  PangoLayout* pango = nullptr;
  std::vector<Line> lines;
  // Horizontal scale of the glyphs. Pango works in unnarrowed widths, so x values taken from it
  // are multiplied by this and y values are not.
  float narrowing = 1;
  float offsetX = 0;  // of Pango's layout coordinates in the content

  ~Lines() {
    if (pango) g_object_unref(pango);
  }
};

void TextLayout::setLanguage(const std::string& code) {
  FontContext::instance().setLanguage(code);
}

const std::string& TextLayout::language() {
  return FontContext::instance().language();
}

// Measures once and keeps the result. A size of zero or less leaves just the box as content; an
// empty text gets a line height but no Pango layout and no ink, so render() returns nothing for
// it.
TextLayout::TextLayout(const TextStyle& s) : text_(s.text), lines_(std::make_unique<Lines>()) {
  FontContext& fonts = FontContext::instance();
  TextMetrics& m = metrics_;
  m.content = s.box;
  if (s.size <= 0) return;
  FaceMetrics face = fonts.metrics(s.face, s.size);
  m.lineHeight = face.ascent + face.descent;
  // An empty text is one empty line: a label keeps its height while its text comes and goes.
  if (s.box.height <= 0) m.content.height = m.lineHeight;
  if (s.text.empty()) return;

  float n = s.face.narrowing;
  PangoLayout* layout = pango_layout_new(fonts.context());
  lines_->pango = layout;
  lines_->narrowing = n;
  PangoFontDescription* desc = fonts.description(s.face);
  // The cached description is shared and still carries the size of its last user. The layout takes
  // its own copy on the next line, so later changes do not reach it.
  pango_font_description_set_absolute_size(desc, s.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_layout_set_text(layout, s.text.data(), static_cast<int>(s.text.size()));
  pango_layout_set_alignment(layout, pangoAlignment(s.horizontal));
  // Narrowed glyphs take less room: the line is laid out wider by as much.
  if (s.box.width > 0) {
    // With a box of 100 points and a narrowing of 0.8, Pango wraps at 125, which shrinks back to
    // 100 when drawn.
    pango_layout_set_width(layout, static_cast<int>(s.box.width / n * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  m.unknownGlyphs = pango_layout_get_unknown_glyphs_count(layout);

  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  // Counted in lines of the face rather than taken from Pango's logical height, which would grow
  // with a taller fallback face.
  float textHeight = static_cast<float>(pango_layout_get_line_count(layout)) * m.lineHeight;
  if (s.box.width <= 0) m.content.width = fromPango(logical.width) * n;
  if (s.box.height <= 0) m.content.height = textHeight;
  // With a free width, the text's logical left edge is moved to 0 so that the content begins
  // there.
  float offsetX = s.box.width > 0 ? 0 : -fromPango(logical.x) * n;
  lines_->offsetX = offsetX;
  float offsetY = 0;
  // A text taller than its box gets a negative offset and overflows evenly: box 40 and text 50
  // give -5.
  if (s.box.height > 0 && s.vertical == VerticalAlignment::kCenter)
    offsetY = (s.box.height - textHeight) / 2;
  if (s.box.height > 0 && s.vertical == VerticalAlignment::kBottom)
    offsetY = s.box.height - textHeight;

  float left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  int index = 0;
  do {
    PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
    PangoRectangle lineLogical;
    pango_layout_iter_get_line_extents(iter, nullptr, &lineLogical);
    // With ascent 18.6 and line height 23.6, the baselines fall at 18.6, 42.2 and 65.8 below
    // offsetY.
    Lines::Line placed{line, offsetX + fromPango(lineLogical.x) * n,
                       offsetY + face.ascent + static_cast<float>(index) * m.lineHeight};
    lines_->lines.push_back(placed);
    PangoRectangle ink;
    // These extents are relative to the line's left end and baseline, so ink above the baseline
    // has a negative y.
    pango_layout_line_get_extents(line, &ink, nullptr);
    if (ink.width > 0 && ink.height > 0) {
      float l = placed.x + fromPango(ink.x) * n;
      float r = placed.x + fromPango(ink.x + ink.width) * n;
      float t = placed.baseline + fromPango(ink.y);
      float b = placed.baseline + fromPango(ink.y + ink.height);
      // The first inked line sets the bounds outright; merging with the initial zeros would
      // stretch the rectangle to the origin. Lines of spaces have no ink and are passed over.
      left = any ? std::min(left, l) : l;
      right = any ? std::max(right, r) : r;
      top = any ? std::min(top, t) : t;
      bottom = any ? std::max(bottom, b) : b;
      any = true;
    }
    ++index;
  } while (pango_layout_iter_next_line(iter));
  pango_layout_iter_free(iter);
  if (any) m.ink = Rect(left, top, right - left, bottom - top);
}

TextLayout::~TextLayout() = default;

// Asks Pango for the x of each code point's byte index, so n code points give n + 1 edges. On
// several lines the values start over with each line.
std::vector<float> TextLayout::characterEdges() const {
  std::vector<float> edges;
  if (!lines_->pango) {
    edges.push_back(0);
    return edges;
  }
  // Pango's positions include each line's alignment.
  float n = lines_->narrowing;
  const char* begin = text_.c_str();
  const char* end = begin + text_.size();
  for (const char* p = begin;; p = g_utf8_next_char(p)) {
    PangoRectangle pos;
    pango_layout_index_to_pos(lines_->pango, static_cast<int>(p - begin), &pos);
    edges.push_back(lines_->offsetX + fromPango(pos.x) * n);
    // Tested after the push, so the position behind the last character is included.
    if (p >= end) break;
  }
  return edges;
}

// Works out a whole-pixel rectangle around the ink, draws the lines into a surface of that size,
// converts it to straight RGBA and reports where it belongs in points. A text without ink returns
// empty pixels.
TextPixels TextLayout::render(const TextPaint& paint, float pixelsPerPointX,
                              float pixelsPerPointY) const {
  const float sx = pixelsPerPointX;
  const float sy = pixelsPerPointY;
  const TextMetrics& m = metrics_;
  if (m.ink.size.width <= 0 || m.ink.size.height <= 0) return {};
  // A stroke of 1.5 points at 2 pixels per point gives 2 + 3 = 5 pixels on each side.
  int mx = 2 + static_cast<int>(std::ceil(paint.strokeWidth * sx));
  int my = 2 + static_cast<int>(std::ceil(paint.strokeWidth * sy));
  // Rounding outwards keeps partly covered edge pixels: ink from 0.3 to 40.2 points at scale 2
  // with margin 5 runs from pixel -5 to 86, so w is 91.
  int left = static_cast<int>(std::floor(m.ink.minX() * sx)) - mx;
  int top = static_cast<int>(std::floor(m.ink.minY() * sy)) - my;
  int right = static_cast<int>(std::ceil(m.ink.maxX() * sx)) + mx;
  int bottom = static_cast<int>(std::ceil(m.ink.maxY() * sy)) + my;
  int w = right - left, h = bottom - top;
  bool stroked = paint.strokeWidth > 0;

  // An outline needs two colours and so a colour surface; plain text needs coverage alone, one
  // byte per pixel.
  cairo_surface_t* surface =
      cairo_image_surface_create(stroked ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_A8, w, h);
  cairo_t* cr = cairo_create(surface);
  // Called before the scale, so left and top count as pixels.
  cairo_translate(cr, -left, -top);
  cairo_scale(cr, sx, sy);
  auto eachLine = [&](auto&& drawLine) {
    for (const Lines::Line& line : lines_->lines) {
      cairo_save(cr);
      cairo_translate(cr, line.x, line.baseline);
      cairo_scale(cr, lines_->narrowing, 1);
      cairo_move_to(cr, 0, 0);
      drawLine(line.line);
      // Brings back the origin and scale but not the path, which Cairo keeps outside its saved
      // state. The outlines of successive lines thus add up to one path.
      cairo_restore(cr);
    }
  };
  if (stroked) {
    // Outline and fill from one path, so that they cannot drift apart by a rounded pixel. The pen
    // is round in points, whatever the narrowing.
    eachLine([&](PangoLayoutLine* line) { pango_cairo_layout_line_path(cr, line); });
    cairo_set_tolerance(cr, 0.25);  // a quarter pixel: as smooth to the eye, and a tenth faster
    // The pen is centred on the outline, so half its width falls inside the glyphs, where the fill
    // then covers it.
    cairo_set_line_width(cr, paint.strokeWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSource(cr, paint.stroke);
    cairo_stroke_preserve(cr);
    setSource(cr, paint.fill);
    cairo_fill(cr);
  } else {
    eachLine([&](PangoLayoutLine* line) { pango_cairo_show_layout_line(cr, line); });
  }
  cairo_destroy(cr);
  // Cairo requires a flush before the surface's memory is read directly.
  cairo_surface_flush(surface);
  std::vector<uint8_t> rgba = stroked ? straightRgba(surface, w, h) : whiteRgba(surface, w, h);
  cairo_surface_destroy(surface);

  TextPixels pixels;
  pixels.image = Image(w, h, std::move(rgba));
  // Turns y around: with a content height of 24 and bottom at pixel 50 at scale 2, the rectangle
  // starts at 24 - 25 = -1, a point below the content.
  pixels.rect =
      Rect(static_cast<float>(left) / sx, m.content.height - static_cast<float>(bottom) / sy,
           static_cast<float>(w) / sx, static_cast<float>(h) / sy);
  return pixels;
}

}  // namespace vantorra
