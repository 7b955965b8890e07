// The root's side of the company registration: bringing it in and out, and its back button.
#include "account/CompanyRegister.h"
#include "app/ConcealAndRemove.h"
#include "app/ScreenSwitch.h"
#include "app/ViewController.h"
#include "core/ui/Sound.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr char kLogoSheet[] = "Image/Logo/logo.plist";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void ViewController::loadCompanyRegisterVC() {
  SpriteFrameCache::instance().addSpriteFramesWithFile(kLogoSheet);
  loadScreen(*this, companyRegister_);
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
  loadSelectChannelVC();
  showSelectChannelVC(1);
}

}  // namespace vantorra
