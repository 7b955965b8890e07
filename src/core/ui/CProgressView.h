#pragma once

#include <memory>

#include "engine/Node.h"

namespace vantorra {

// A rounded progress bar drawn from lines and curves: an outline, an empty track and a filled
// part at least as wide as it is high, so that a small value still shows a whole pill.
class CProgressView : public Node {
 public:
  static std::shared_ptr<CProgressView> create(Size size);

  // Clamped to 0..1; shown from the next frame.
  void setProgress(float progress);
  float progress() const { return progress_; }
  void setLineWidth(int width) { lineWidth_ = width; }
  void setInnerColor(Color3B color) { innerColor_ = color; }
  void setBorderColor(Color3B color) { borderColor_ = color; }
  void setBackgroundColor(Color3B color) { backgroundColor_ = color; }

  void draw(Renderer& renderer, const AffineTransform& transform, std::uint8_t opacity,
            Color3B color) override;

 private:
  float progress_ = 0;
  int lineWidth_ = 1;
  Color3B innerColor_ = colors::kWhite;
  Color3B borderColor_ = colors::kWhite;
  Color3B backgroundColor_ = colors::kBlack;
};

}  // namespace vantorra
