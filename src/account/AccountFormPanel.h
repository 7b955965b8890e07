#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "core/ui/PrivateMessageOwner.h"
#include "engine/EditBox.h"

namespace vantorra {

class Menu;
class MenuItemSprite;

// The look the nickname and the password panels share over the account panel: two captioned
// entry boxes, OK and back, and a message box of their own.
class AccountFormPanel : public CVTLayer, public PrivateMessageOwner {
 public:
  static constexpr int kTouchPriority = -169;
  static constexpr int kControlPriority = -170;

  struct Box {
    const char* caption;  // marked for translation
    int maxLength;
    EditBox::InputFlag flag;
  };

  explicit AccountFormPanel(Role role) : PrivateMessageOwner(role) {}

  EditBox* upperBox() const { return boxes_[0]; }
  EditBox* lowerBox() const { return boxes_[1]; }
  MenuItemSprite* okButton() const { return okButton_; }

  // Buttons.
  virtual void Register() = 0;
  virtual void Back() = 0;

 protected:
  // The layout, the boxes ending their editing in `ended`.
  void createForm(const std::array<Box, 2>& boxes);
  virtual void ended(EditBox& box) = 0;

 private:
  std::array<EditBox*, 2> boxes_{};
  MenuItemSprite* okButton_ = nullptr;
};

}  // namespace vantorra
