#pragma once

#include <memory>
#include <string>

#include "engine/MenuItem.h"

namespace vantorra {

class Label;

// A menu item shown by a text: darkened while it is pressed, grey while it is disabled.
class MenuItemLabel : public MenuItem {
 public:
  static std::shared_ptr<MenuItemLabel> create(std::shared_ptr<Label> label,
                                               Callback callback = nullptr);

  Label* label() const { return label_.get(); }
  void setLabel(std::shared_ptr<Label> label);
  // Changes the text and fits the item to it.
  void setString(const std::string& text);
  void setDisabledColor(Color3B color);
  Color3B disabledColor() const { return disabledColor_; }
  void setSelectedTint(Color3B tint);

 protected:
  void updateState() override;

 private:
  void fitToLabel();

  std::shared_ptr<Label> label_;
  Color3B disabledColor_{126, 126, 126};
  Color3B selectedTint_{150, 150, 150};
  Color3B enabledColor_ = colors::kWhite;  // the text colour to give back when enabled again
  bool showingDisabled_ = false;
};

}  // namespace vantorra
