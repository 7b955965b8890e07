#pragma once

#include <cstdint>
#include <memory>

#include "account/LiveryEditor.h"
#include "account/LogoPickerHost.h"
#include "core/ui/MessageCloseTarget.h"
#include "core/ui/PrivateMessageOwner.h"
#include "core/ui/VTLayer.h"

namespace vantorra {

class ChangeNickName;
class ChangePassword;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class RealLogoSelect;
class Sprite;

// The account panel of the setting menu: the ID, the nickname and the company's logo, another
// built-in logo or a custom one from a photo, the aircraft livery, and the nickname and password
// panels. It sends nothing itself: its back button's mark tells the hub whether to send the
// livery and logo.
class ChangeUserInfo : public VTLayer,
                       public PrivateMessageOwner,
                       public LogoPickerHost,
                       public MessageCloseTarget {
 public:
  static constexpr int kTouchPriority = -167;
  static constexpr int kControlPriority = -168;
  static constexpr int kCustomLogoCredits = 10;
  static constexpr int kRenameCredits = 5;
  // The livery preview slides up this far to show the editor under it.
  static constexpr float kPaintingRise = 280;
  static constexpr float kPaintingSeconds = 0.3f;
  // The back button's mark.
  static constexpr int kUnchanged = 0;
  static constexpr int kChanged = 1;

  static std::shared_ptr<ChangeUserInfo> create() { return createScreen<ChangeUserInfo>(); }
  ChangeUserInfo() : PrivateMessageOwner(Role::kAccount) {}
  bool init() override;
  ~ChangeUserInfo() override;

  void updateView();
  // The custom logo maker saved a new logo.
  void updateViewNoti();

  // Buttons.
  void Part1() { livery_->selectPart(1); }
  void Part2() { livery_->selectPart(2); }
  void Part3() { livery_->selectPart(3); }
  void ChangeLeft() { livery_->ChangeLeft(); }
  void ChangeRight() { livery_->ChangeRight(); }
  void ColorEdit();
  void RealLogo();
  void CustomLogo();
  void ChangeNicknameAction();
  void ChangePW();
  void CloseChangePW();
  void CloseChangeNickname();
  void Back();
  void CloseMessageYes() override;
  void ChangeViewByMessageClose(int messageId) override;

  // LogoPickerHost
  void realLogoChosen() override { markChanged(); }
  void CloseRealLogo() override;

  // What the hub reads when it closes the panel.
  int changedMark() const;

  LiveryEditor& livery() { return *livery_; }
  bool editingLivery() const { return editingLivery_; }
  Sprite* logo() const { return logo_; }
  Sprite* logoSquare() const { return logoSquare_; }
  Label* nicknameValue() const { return nicknameValue_; }
  MenuItemSprite* backButton() const { return backButton_; }
  MenuItemSprite* selectLogoButton() const { return selectLogoButton_; }
  MenuItemSprite* customLogoButton() const { return customLogoButton_; }
  MenuItemSprite* passwordButton() const { return passwordButton_; }
  MenuItemSprite* nicknameButton() const { return nicknameButton_; }
  MenuItemSprite* paintingButton() const { return paintingButton_; }
  RealLogoSelect* picker() const { return picker_.get(); }
  ChangeNickName* nicknamePanel() const { return nicknamePanel_.get(); }
  ChangePassword* passwordPanel() const { return passwordPanel_.get(); }
  LayerColor* planeLayer() const { return planeLayer_; }

 private:
  void createLayout();
  void createInfo(const std::string& font, float adjust);
  void markChanged();
  // Shows the logo on the sprite; false when a custom logo's file could not be read.
  bool showLogo(Sprite& sprite);
  void setInfoButtonsEnabled(bool enabled);

  std::int32_t logoAtOpening_ = 0;
  bool editingLivery_ = false;
  Menu* menu_ = nullptr;
  LayerColor* planeLayer_ = nullptr;
  Sprite* logo_ = nullptr;
  Sprite* logoSquare_ = nullptr;
  Label* nicknameValue_ = nullptr;
  MenuItemSprite* backButton_ = nullptr;
  MenuItemSprite* selectLogoButton_ = nullptr;
  MenuItemSprite* customLogoButton_ = nullptr;
  MenuItemSprite* passwordButton_ = nullptr;
  MenuItemSprite* nicknameButton_ = nullptr;
  MenuItemSprite* paintingButton_ = nullptr;
  std::unique_ptr<LiveryEditor> livery_;
  std::shared_ptr<RealLogoSelect> picker_;
  std::shared_ptr<ChangeNickName> nicknamePanel_;
  std::shared_ptr<ChangePassword> passwordPanel_;
};

}  // namespace vantorra
