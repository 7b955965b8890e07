// The root scene while the player's data downloads: the bar under the connecting overlay, over
// the title the login started from.
#include "ShotCatalogue.h"
#include "account/Title.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/ui/CProgressView.h"
#include "engine/EditBox.h"

namespace vantorra {
namespace {

std::shared_ptr<Scene> downloading() {
  // The root scene sets the glyph language from the game's own: keep the one being shot.
  Global::sharedGlobal().language = shotLanguage();
  Global::sharedGlobal().spinnerRotation = 120;
  std::shared_ptr<ViewController> root = ViewController::scene();
  // The title stays under the bar with the login that started the download.
  root->title()->idBox->setText("skyline42");
  root->title()->passwordBox->setText("runway88");
  root->openDownloadProgress();
  root->downloadProgress()->setProgress(0.625f);
  root->loadConnectingVC();
  return root;
}

const ShotRegistrar kDownload{Shot{"ViewController-download", downloading}};

}  // namespace
}  // namespace vantorra
