// The root's side of the company registration: bringing it in and out, and its back button.
#include "account/CompanyRegister.h"
#include "app/ConcealAndRemove.h"
#include "app/ViewController.h"
#include "core/state/Ids.h"
#include "core/ui/Sound.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr char kLogoSheet[] = "Image/Logo/logo.plist";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ViewController::loadCompanyRegisterVC() {
  SpriteFrameCache::instance().addSpriteFramesWithFile(kLogoSheet);
  if (companyRegister_) return;
  companyRegister_ = CompanyRegister::create();
  addChild(companyRegister_, 0, TAG_MAIN_SCREEN);
}

void ViewController::showCompanyRegisterVC(int flag) {
  if (!companyRegister_) return;
  if (flag) {
    companyRegister_->fadeCover->reveal(0, kFadeSeconds);
  } else {
    concealAndRemove(companyRegister_, kFadeSeconds,
                     [] { SpriteFrameCache::instance().removeAll(); });
  }
}

void ViewController::BackCompanyRegister() {
  PlaySound_back_button();
  showCompanyRegisterVC(0);
}

}  // namespace vantorra
