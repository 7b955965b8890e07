// The founding of an airline: the form filled in, the livery editor, the preset logos and the
// logo maker with a photo from the gallery.
#include "ShotCatalogue.h"
#include "account/CompanyRegister.h"
#include "account/RealLogoSelect.h"
#include "account/SetPhotoVC.h"
#include "core/state/Global.h"
#include "engine/ControlSlider.h"
#include "engine/EditBox.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

// A three-colour livery: a night-blue belly under an amber cheat line and a white crown.
constexpr float kLivery[3][3] = {{16, 42, 92}, {255, 176, 0}, {238, 243, 247}};

std::shared_ptr<CompanyRegister> filledForm() {
  useShotLanguage();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  Global& g = Global::sharedGlobal();
  g.logoIds[0] = 37;
  auto form = CompanyRegister::create();
  form->nameBox->setText("Polaris Air");
  form->codeBox->setText("PLX");
  g.companyNames[0] = "Polaris Air";
  g.companyCodes[0] = "PLX";
  form->nameOnPlane->setString("Polaris Air");
  form->updateView();
  form->ChangeLeft();  // three colours
  void (CompanyRegister::*parts[])() = {&CompanyRegister::Part1, &CompanyRegister::Part2,
                                        &CompanyRegister::Part3};
  for (int part = 2; part >= 0; --part) {
    (*form.*parts[part])();
    for (std::size_t c = 0; c < 3; ++c) form->sliders[c]->setValue(kLivery[part][c]);
  }
  return form;
}

std::shared_ptr<Scene> inScene(std::shared_ptr<Node> screen) {
  auto scene = Scene::create();
  scene->addChild(std::move(screen));
  return scene;
}

std::shared_ptr<Scene> form() {
  return inScene(filledForm());
}

std::shared_ptr<Scene> painting() {
  auto screen = filledForm();
  screen->EditColor();
  return inScene(screen);
}

std::shared_ptr<Scene> presetLogos() {
  auto screen = filledForm();
  screen->RealLogo();
  return inScene(screen);
}

std::shared_ptr<Scene> logoMaker() {
  useShotLanguage();
  Global& g = Global::sharedGlobal();
  g.logoIds[0] = -1;
  g.userInfoOpen = false;
  auto scene = SetPhotoVC::scene();
  auto* maker = scene->childByTag<SetPhotoVC>(SetPhotoVC::kTag);
  // A photo of a night departure, as the gallery would hand it over.
  SetPhotoVC::setImagePath(FileUtils::instance().fullPathFor("Image/Plane/Boeing/B737-300.png"));
  maker->checkImage();
  return scene;
}

const ShotRegistrar kForm{Shot{"CompanyRegister", form}};
const ShotRegistrar kPainting{Shot{"CompanyRegister-painting", painting, 0.8f}};
const ShotRegistrar kPresetLogos{Shot{"RealLogoSelect", presetLogos}};
const ShotRegistrar kLogoMaker{Shot{"SetPhotoVC", logoMaker}};

}  // namespace
}  // namespace vantorra
