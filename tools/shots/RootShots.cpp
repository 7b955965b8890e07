// The root scene while the player's data downloads: the bar under the connecting overlay.
#include "ShotCatalogue.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/text/Language.h"
#include "core/ui/CProgressView.h"
#include "engine/Label.h"

namespace vantorra {
namespace {

// The root scene chooses the glyph language from the game's own: keep the one being shot.
void useShotLanguage() {
  for (int language = 0; language < kLanguageCount; ++language)
    if (Label::language() == languageTag(language)) Global::sharedGlobal().language = language;
}

std::shared_ptr<Scene> downloading() {
  useShotLanguage();
  Global::sharedGlobal().spinnerRotation = 120;
  std::shared_ptr<ViewController> root = ViewController::scene();
  root->openDownloadProgress();
  root->downloadProgress()->setProgress(0.625f);
  root->loadConnectingVC();
  return root;
}

const ShotRegistrar kDownload{Shot{"ViewController-download", downloading}};

}  // namespace
}  // namespace vantorra
