#pragma once

#include <memory>
#include <string>

#include "core/ui/VTLayer.h"

namespace vantorra {

class CustomScrollView;
class Label;

// The size a help page is shown at: 26 points less half the language's adjustment; the airport
// page in Spanish, the longest, at 24.
float helpFontSize(int topic, int language, int fontSizeAdjust);

// One help page, the topic the screen that offers help chose, as text that scrolls when it is
// longer than the view.
class Help : public VTLayer {
 public:
  static constexpr int kTouchPriority = -157;
  static constexpr int kControlPriority = -158;
  static constexpr Size kViewSize{680, 440};
  // The label is this much taller than its text, so that the last line clears the view's edge.
  static constexpr float kHeightFactor = 1.25f;

  static std::shared_ptr<Help> create() { return createScreen<Help>(); }
  bool init() override;

  void UpdateView();

  Label* textLabel() const { return label_; }
  CustomScrollView* scrollView() const { return view_; }

 private:
  void createLayout();

  CustomScrollView* view_ = nullptr;
  Label* label_ = nullptr;
};

}  // namespace vantorra
