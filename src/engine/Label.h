#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace vantorra {

class TextLayout;
struct TextStyle;

enum class TextAlignment { kLeft, kCenter, kRight };
enum class VerticalAlignment { kTop, kCenter, kBottom };

// A line or a box of text in one of the game's fonts (see Fonts.h for how their names map to
// faces). Glyphs that a face lacks come from another face. The text is laid out as soon as it
// changes, so the content size is always current; it depends only on the text and the style, never
// on the window, so that screens can place things by it. The pixels are drawn at the window's
// resolution when the label is next visited, shared between labels that look the same, and drawn
// again when the window's resolution changes.
class Label : public Sprite {
 public:
  Label();
  ~Label() override;
  // One line per line of text, lines centred on each other.
  static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile,
                                       float fontSize);
  // Wrapped inside a box of the given size. A width of 0 leaves the lines unwrapped; a height of 0
  // lets the box grow to the text. Text that overflows the box is drawn all the same.
  static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile,
                                       float fontSize, Size dimensions, TextAlignment horizontal,
                                       VerticalAlignment vertical = VerticalAlignment::kTop);

  // Bad UTF-8 is mended (each bad byte becomes U+FFFD); control characters other than line
  // breaks and tabs are dropped. string() returns the mended text.
  void setString(const std::string& text);
  const std::string& string() const { return text_; }
  void setFontName(const std::string& fontFile);
  const std::string& fontName() const { return font_; }
  void setFontSize(float size);
  float fontSize() const { return fontSize_; }
  void setDimensions(Size dimensions);
  Size dimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextAlignment a);
  TextAlignment horizontalAlignment() const { return hAlign_; }
  void setVerticalAlignment(VerticalAlignment a);
  VerticalAlignment verticalAlignment() const { return vAlign_; }
  // An outline of the given colour, reaching `width` points outside every glyph.
  void enableStroke(Color3B color, float width);
  void disableStroke();
  bool hasStroke() const { return strokeWidth_ > 0; }
  Color3B strokeColor() const { return strokeColor_; }
  float strokeWidth() const { return strokeWidth_; }

  // The text colour. Without an outline it is a tint and costs nothing to change.
  void setColor(Color3B c) override;

  // The distance between the baselines of two lines, the same for every script of the face.
  float lineHeight() const { return lineHeight_; }
  // Where the caret stands before each code point of a one-line text, and after the last, in
  // points from the label's left edge (an edit box places its caret and taps with these).
  std::vector<float> characterEdges() const;
  // Draws the pixels now when they are out of date (visiting the label does it anyway).
  void updateTexture();

  // The language whose glyph forms are preferred where scripts share characters: the game's codes
  // (en ko es de zh_TW ja zh_CN ru) or BCP-47 forms ("zh-Hant", "ja-JP"). It applies to texts laid
  // out afterwards. language() gives the BCP-47 form.
  static void setLanguage(const std::string& language);
  static const std::string& language();

  // Drops the shared pixels and measurements (the labels on screen keep theirs).
  static void purgeCache();
  // How many times a label had to draw its pixels, none of the same look being at hand.
  static size_t renderCount();

  void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
             Color3B parentColor) override;
  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B color) override;

 private:
  TextStyle style() const;
  void relayout();
  void checkFont();

  std::string text_;
  std::string font_;
  float fontSize_ = 12;
  Size dimensions_;
  TextAlignment hAlign_ = TextAlignment::kCenter;
  VerticalAlignment vAlign_ = VerticalAlignment::kTop;
  Color3B strokeColor_ = colors::kBlack;
  float strokeWidth_ = 0;
  float lineHeight_ = 0;
  std::string layoutKey_;  // what the layout depends on, shared by labels that look the same
  Rect ink_;               // where the glyphs reach, from the top left of the content, in points
  bool textureStale_ = true;
  int generation_ = -1;
  Color3B parentTint_ = colors::kWhite;
  // The layout of the current text while its pixels are not drawn yet; dropped once they are.
  std::unique_ptr<TextLayout> layout_;
};

}  // namespace vantorra
