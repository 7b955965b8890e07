#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/VTLayer.h"
#include "engine/EditBox.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;

// A form panel over the title screen: its picture, the remembered ID, one entry box and OK and
// Cancel. The title screen fills the ID, reads the box and acts on the buttons; the panel only
// lays them out.
class TitlePanel : public VTLayer {
 public:
  // Ahead of the title's own controls, so nothing under the panel reacts.
  static constexpr int kTouchPriority = -145;
  static constexpr int kControlPriority = -146;

  bool init() override;

  // Filled by the title screen when it opens the panel.
  Label* storedIdLabel = nullptr;
  Menu* menu = nullptr;
  MenuItemSprite* okButton = nullptr;
  MenuItemSprite* cancelButton = nullptr;
  // What OK and Cancel run.
  std::function<void()> onOk;
  std::function<void()> onCancel;

 protected:
  // A field label ending at `right`, and the ID's yellow label starting just after it.
  Label* addFieldLabel(const std::string& text, float size, float right, float y);
  void addStoredId(float size, float left, float y);
  EditBox* addEntryBox(Size size, Vec2 centre, int maxLength, EditBox::InputFlag flag,
                       std::shared_ptr<Node> background);
  // OK at the right, Cancel at the left, on one row.
  void addButtons(float y);

  std::string font;
  float fontSizeAdjust = 0;
};

}  // namespace vantorra
