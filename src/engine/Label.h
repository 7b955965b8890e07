#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Sprite.h"

namespace vantorra {

enum class TextAlignment { kLeft, kCenter, kRight };
enum class VerticalAlignment { kTop, kCenter, kBottom };

// A line or a box of text in one of the game's fonts. Text is drawn at the window's resolution,
// so it stays sharp at any window size; glyphs that a face lacks come from another face.
class Label : public Sprite {
 public:
  Label();
  static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile,
                                       float fontSize);
  // Wrapped inside a box of the given size (a width or height of 0 leaves that side free).
  static std::shared_ptr<Label> create(const std::string& text, const std::string& fontFile,
                                       float fontSize, Size dimensions, TextAlignment horizontal,
                                       VerticalAlignment vertical = VerticalAlignment::kTop);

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
  // An outline of the given width in points around every glyph.
  void enableStroke(Color3B color, float width);
  void disableStroke();
  bool hasStroke() const { return strokeWidth_ > 0; }

  // The text colour (labels keep their own colour out of their tint).
  void setColor(Color3B c) override;
  Color3B color() const override { return textColor_; }

  // Where the caret stands before each code point of a one-line text, and after the last, in
  // points from the label's left edge (an edit box places its caret and taps with these).
  std::vector<float> characterEdges() const;

  // Every change lays the text out at once: the content size is the measured text (or the box).
  void updateTexture();

  // The language whose glyph forms are preferred where scripts share characters ("ja", "zh-TW").
  static void setLanguage(const std::string& language);
  static const std::string& language();

  void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
             Color3B parentColor) override;
  void draw(Renderer& renderer, const AffineTransform& transform, uint8_t opacity,
            Color3B color) override;

 private:
  std::string text_;
  std::string font_;
  float fontSize_ = 12;
  Size dimensions_;
  TextAlignment hAlign_ = TextAlignment::kLeft;
  VerticalAlignment vAlign_ = VerticalAlignment::kTop;
  Color3B textColor_ = colors::kWhite;
  Color3B strokeColor_ = colors::kBlack;
  float strokeWidth_ = 0;
  float padding_ = 0;  // the outline reaches this far outside the content size
  int generation_ = -1;
};

}  // namespace vantorra
