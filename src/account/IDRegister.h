#pragma once

#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"

namespace vantorra {

class EditBox;
class FadeCover;
class Label;
class Menu;
class MenuItemSprite;

// The new player's account: an ID, a password typed twice and a nickname. Each box is checked
// when its editing ends and all of them again on REGISTER; then the server is asked whether ID
// and nickname are free, and the account is registered with the device's identity.
class IDRegister : public CVTLayer {
 public:
  static constexpr int kTouchPriority = -150;
  static constexpr int kControlPriority = -151;
  // Request tags.
  static constexpr int kNameCheckTag = 100;
  static constexpr int kRegisterTag = 101;
  // Entry lengths.
  static constexpr int kMaxEntryLength = 11;
  static constexpr std::size_t kMinIdLength = 4;
  static constexpr std::size_t kMinPasswordLength = 6;
  static constexpr std::size_t kMinNicknameBytes = 3;

  static std::shared_ptr<IDRegister> create() { return createScreen<IDRegister>(); }
  bool init() override;

  // REGISTER.
  void Register();
  // The name check, which leads to the registration.
  void RegisterUser();
  void responseFromServer(const std::string& reply) override;

  EditBox* idBox = nullptr;
  EditBox* passwordBox = nullptr;
  EditBox* confirmBox = nullptr;
  EditBox* nicknameBox = nullptr;
  MenuItemSprite* registerButton = nullptr;
  // Faded by the root scene to bring the screen in and out.
  FadeCover* fadeCover = nullptr;

 private:
  void createLayout();
  EditBox* addEntryBox(float y, bool password);
  // The check of one box, run when its editing ends; false when it showed a message.
  bool checkEntry(EditBox& box);
  void registrationAnswered(const std::string& reply);

  Menu* menu_ = nullptr;
};

}  // namespace vantorra
