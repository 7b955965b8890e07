// The root scene while the player's data downloads: the bar under the connecting overlay.
#include "ShotCatalogue.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/ui/CProgressView.h"

namespace vantorra {
namespace {

std::shared_ptr<Scene> downloading() {
  // The root scene sets the glyph language from the game's own: keep the one being shot.
  Global::sharedGlobal().language = shotLanguage();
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
