#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

class AllianceLogoSelectVC;
class EditBox;
class MenuItemSprite;
class MenuItemToggle;
class Sprite;

// Founding an alliance over the list: its name, one of the logos no other alliance uses, whether
// members may open the same routes, for 30 credits. The founder becomes its master.
class AllianceStartVC : public CVTLayer, public MessageCloseTarget {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr int kStartTag = 0;

  static std::shared_ptr<AllianceStartVC> create() { return createScreen<AllianceStartVC>(); }
  bool init() override;

  void updateView();
  // When editing of the name ends: the name rule.
  void nameEntered(EditBox& box);
  void Option0();
  void AllianceLogo();
  void loadAllianceLogoSelectVC();
  void showAllianceLogoSelectVC(int show);
  // The picker's back, and what follows a chosen logo.
  void CloseAllianceLogo();
  void chooseLogo(int logo);
  void Start();
  void CloseMessageYes();
  void StartAlliance();
  void responseFromServer(const std::string& reply) override;
  void ChangeViewByMessageClose(int messageId) override;

  std::string allianceName;
  int logoChoice = -1;
  std::int32_t option0 = 1;
  std::int32_t option1 = 0;
  std::int32_t option2 = 0;

  EditBox* nameBox = nullptr;
  MenuItemSprite* logoButton = nullptr;
  MenuItemToggle* optionToggle = nullptr;
  MenuItemSprite* startButton = nullptr;
  AllianceLogoSelectVC* logoPicker() const { return logoPicker_.get(); }

 private:
  void createLayout();
  bool nameLongEnough() const;

  std::shared_ptr<AllianceLogoSelectVC> logoPicker_;
  Sprite* logoPicture_ = nullptr;
};

}  // namespace vantorra
