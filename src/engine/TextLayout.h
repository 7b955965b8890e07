#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Fonts.h"
#include "engine/Image.h"
#include "engine/Label.h"

namespace vantorra {

// What a text looks like, but for its colours.
struct TextStyle {
  std::string text;  // valid UTF-8 (see mendUtf8)
  FontFace face;
  float size = 12;
  Size box;  // 0 on a side leaves it free
  TextAlignment horizontal = TextAlignment::kCenter;
  VerticalAlignment vertical = VerticalAlignment::kTop;
};

// A layout's measurements, in points, the same at every resolution.
struct TextMetrics {
  Size content;  // the box, or the text where the box is free
  Rect ink;      // where the glyphs reach, from the top left of the content, y down; empty if none
  float lineHeight = 0;
  int unknownGlyphs = 0;  // characters that no face has
};

struct TextPaint {
  Color3B fill = colors::kWhite;
  Color3B stroke = colors::kBlack;
  float strokeWidth = 0;  // points outside the glyphs; 0 for none
};

// Pixels of a drawn text and where they go in the label: points from the bottom left of the
// content. Without an outline they are white, the coverage in the alpha, for tinting.
struct TextPixels {
  Image image;
  Rect rect;
};

// A text laid out by Pango with the face's fallbacks. Every line has the face's own ascent and
// descent, whatever script it holds, so that scripts share one baseline and labels one height.
class TextLayout {
 public:
  explicit TextLayout(const TextStyle& style);
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  const TextMetrics& metrics() const { return metrics_; }
  // The caret positions before each code point and after the last, in points from the content's
  // left edge, along the line that holds each.
  std::vector<float> characterEdges() const;
  // Draws at the given pixels per point, with a margin for the outline and the soft edges.
  TextPixels render(const TextPaint& paint, float pixelsPerPointX, float pixelsPerPointY) const;

  // The language whose glyph forms are preferred (BCP-47, see fonts::normalizeLanguage).
  static void setLanguage(const std::string& code);
  static const std::string& language();

 private:
  struct Lines;
  std::string text_;
  TextMetrics metrics_;
  std::unique_ptr<Lines> lines_;
};

// Valid UTF-8, each bad byte replaced by U+FFFD, without control characters but line breaks and
// tabs.
std::string mendUtf8(const std::string& text);

}  // namespace vantorra
