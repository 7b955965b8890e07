#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/state/Ids.h"
#include "core/ui/VTLayer.h"

namespace vantorra {

class EditBox;
class Label;
class Menu;
class MenuItemSprite;

// The text a box shows for a message id: the table's text, the extra text, or both.
std::string messageBoxText(int messageId, const std::string& text, const std::string& extra);
// The text with its first conversion ("%s", "%d" and the like) replaced by the argument and
// "%%" by "%"; the argument is never read as a format.
std::string formatWithArgument(const std::string& text, const std::string& argument);

// The modal message box: a notice or an alert that closes on a touch, or a confirmation with OK
// and Cancel. It takes the kind, the id, the text and the confirm handler from Global when it is
// built and keeps them: a later message cannot change what it shows or what OK runs.
class Message : public VTLayer {
 public:
  static constexpr int kZOrder = 9999;
  static constexpr int kTouchPriority = -161;
  static constexpr int kMenuPriority = -162;
  // The boxes with pictures (delivery, slot, airport) and the private boxes.
  static constexpr int kRaisedMenuPriority = -176;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kDelaySeconds = 0.3f;
  static constexpr std::uint8_t kShownOpacity = 150;

  static std::shared_ptr<Message> create() { return createScreen<Message>(); }
  bool init() override;

  // Fades in from nothing, after the wait when delayed.
  void show(bool delayed);
  // Notice and alert: tells the screen that asked, then closes.
  void Quit(Node* sender);
  // Confirm: runs the handler the box was built with, under its own id.
  void Yes(Node* sender);
  // Cancel: tells the screen that asked for some ids, then closes.
  void No(Node* sender);
  // Removes the box, then runs the steps that follow its id.
  void closeMessageVCAnimationDidStop();

  int id() const { return id_; }
  BoxKind kind() const { return kind_; }
  bool isClosing() const { return closing_; }
  Label* titleLabel() const { return title_; }
  Label* textLabel() const { return text_; }
  Menu* menu() const { return menu_; }
  MenuItemSprite* okButton() const { return okButton_; }
  MenuItemSprite* cancelButton() const { return cancelButton_; }
  MenuItemSprite* closeButton() const { return closeButton_; }
  EditBox* passwordBox() const { return passwordBox_; }

 protected:
  // Hides the box the way its owner shows it: the scene's box, or a screen's private one.
  virtual void closeBox();
  // Who hears that a notice or alert closed: the tutorial and the screen of the id.
  virtual void quitRouting();
  virtual void runConfirm();
  virtual void cancelRouting();
  // The tutorial's hold on confirm boxes at its steps.
  void coupleTutorial();

  int id_ = 0;
  BoxKind kind_ = BOX_NOTICE;
  std::function<void()> yesHandler_;
  bool closing_ = false;
  // The scene's box tells the root scene and runs the steps after its id; a private one does not.
  bool sceneWide_ = true;
  Label* title_ = nullptr;
  Label* text_ = nullptr;
  Menu* menu_ = nullptr;
  MenuItemSprite* okButton_ = nullptr;
  MenuItemSprite* cancelButton_ = nullptr;
  MenuItemSprite* closeButton_ = nullptr;
  EditBox* passwordBox_ = nullptr;
};

}  // namespace vantorra
