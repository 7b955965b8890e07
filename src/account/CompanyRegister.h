#pragma once

#include <array>
#include <memory>
#include <string>

#include "account/LiveryEditor.h"
#include "account/LogoPickerHost.h"
#include "core/protocol/LogoUpload.h"
#include "core/ui/CVTLayer.h"

namespace vantorra {

class ControlSlider;
class EditBox;
class FadeCover;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class RealLogoSelect;
class Sprite;

// The founding of the new player's airline: its name, its code, its logo and the livery of its
// aircraft. Each box is checked when its editing ends; Next checks the form, asks for
// confirmation, then the server is asked whether the name is free and the company registered.
// The livery editor lies below the preview on the same panel, which slides up to show it.
class CompanyRegister : public CVTLayer, public LogoPickerHost {
 public:
  static constexpr int kTouchPriority = -150;
  static constexpr int kControlPriority = -151;
  // Request tags.
  static constexpr int kNameCheckTag = 100;
  static constexpr int kRegisterTag = 101;
  static constexpr int kMaxNameLength = 16;
  static constexpr int kMaxCodeLength = 4;
  static constexpr std::size_t kMinCodeLength = 3;
  // The panel and the boxes slide this far up to show the livery editor.
  static constexpr float kPaintingRise = 280;
  static constexpr float kPaintingSeconds = 0.3f;

  static std::shared_ptr<CompanyRegister> create() { return createScreen<CompanyRegister>(); }
  bool init() override;
  ~CompanyRegister() override;

  // --- buttons
  void RealLogo();
  void SetPhoto();
  void EditColor();
  void ChangeLeft();
  void ChangeRight();
  void Part1() { selectPart(1); }
  void Part2() { selectPart(2); }
  void Part3() { selectPart(3); }
  void ChangeColor();
  void Next();
  void CloseMessageYes();

  // --- the logo
  void CloseRealLogo() override;
  void updateView();
  // The preview drawn into the company's logo file; false when it could not be written.
  bool saveImgFile(Sprite& preview);

  LiveryEditor& livery() { return *livery_; }
  // The multipart upload of the company and its custom logo file.
  void uploadCompanyInfotoServer(const std::string& path, const CompanyDetails& company);
  void responseFromServer(const std::string& reply) override;

  EditBox* nameBox = nullptr;
  EditBox* codeBox = nullptr;
  Label* nameOnPlane = nullptr;
  MenuItemSprite* selectLogoButton = nullptr;
  MenuItemSprite* customLogoButton = nullptr;
  MenuItemSprite* paintingButton = nullptr;
  MenuItemSprite* backButton = nullptr;
  MenuItemSprite* nextButton = nullptr;
  Sprite* logoPreview = nullptr;
  Sprite* tailLogo = nullptr;
  Sprite* panel = nullptr;
  std::array<ControlSlider*, 3> sliders{};
  std::array<LayerColor*, 3> liveryAreas{};
  std::array<MenuItemSprite*, 3> partButtons{};
  Label* styleCaption = nullptr;
  Sprite* stylePicture = nullptr;
  // Faded by the root scene to bring the screen in and out.
  FadeCover* fadeCover = nullptr;

  bool logoChosen = false;
  bool paintingShown = false;
  RealLogoSelect* picker() const { return picker_.get(); }

 private:
  void createLayout();
  void createForm(const std::string& font, float adjust);
  void createLivery();
  void checkEntry(EditBox& box);
  void selectPart(int part);
  void showLogo(Sprite& sprite);
  // The form's controls while the preset picker is open.
  void lockForm(bool locked);
  void sendNameCheck();
  void nameCheckAnswered(const std::string& reply);
  void registrationAnswered(const std::string& reply);
  CompanyDetails details() const;

  Menu* panelMenu_ = nullptr;
  Menu* menu_ = nullptr;
  Sprite* logoSquare_ = nullptr;
  std::shared_ptr<RealLogoSelect> picker_;
  std::unique_ptr<LiveryEditor> livery_;
};

}  // namespace vantorra
