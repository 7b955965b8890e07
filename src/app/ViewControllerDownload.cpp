// The download of the player's data: seven requests with a progress bar, and the custom logos
// fetched between them.
#include "app/ViewController.h"
#include "core/protocol/LogoCache.h"
#include "core/protocol/UserData.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/ui/CProgressView.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Texture2D.h"
#include "main/GameMain.h"

namespace vantorra {
namespace {

constexpr Color3B kProgressInner{0, 255, 255};
constexpr Color3B kProgressBorder{255, 255, 255};
constexpr Color3B kProgressBackground{85, 85, 85};
constexpr int kProgressLineWidth = 4;

}  // namespace

// One step of a chain in which each good reply asks for the next. Tag 101 puts up a fresh bar, and
// later tags move it if it is still there.
void ViewController::requestUserData(std::int32_t tag) {
  if (tag == kFirstUserDataTag) openDownloadProgress();
  if (downloadProgress_) downloadProgress_->setProgress(userDataProgress(tag));
  requestToServer(userDataRequest(*global, tag));
}

void ViewController::openDownloadProgress() {
  // Overwriting the pointer alone would leave the old bar on the root as a child.
  closeDownloadProgress();
  downloadProgress_ = CProgressView::create(kProgressSize);
  downloadProgress_->setPosition(kProgressAt);
  downloadProgress_->setLineWidth(kProgressLineWidth);
  downloadProgress_->setInnerColor(kProgressInner);
  downloadProgress_->setBorderColor(kProgressBorder);
  downloadProgress_->setBackgroundColor(kProgressBackground);
  addChild(downloadProgress_, kProgressZ);
}

void ViewController::redownloadAllData() {
  if (gameMain_) gameMain_->resetMailTimer();
  // Tells downloadFinished to keep the current game screen and only refresh it.
  global->reloadingData = true;
  requestUserData(kFirstUserDataTag);
}

void ViewController::userDataArrived(std::int32_t tag, const std::string& reply) {
  UserDataOutcome outcome = applyUserData(*global, tag, reply);
  // Sending no further request is what ends the chain here. The bar must go as well, since
  // downloadRunning would otherwise stay true and checkTurnNumber would start no new download.
  if (!outcome.applied) {
    global->messageExtraText = bracketed(reply, tag);
    showMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    closeDownloadProgress();
    return;
  }
  if (outcome.playAlarmSound) PlaySound_message_alarm();
  // Replies 102 to 105 lead straight to the next tag. 101 and 106 first fetch missing logos, and
  // those paths request 102 and 107 themselves; 107 ends the download.
  switch (tag) {
    case kFirstUserDataTag:
      lookForOwnLogo();
      break;
    case kLastUserDataTag - 1:
      lookForRankedLogos();
      break;
    case kLastUserDataTag:
      downloadFinished();
      break;
    default:
      requestUserData(tag + 1);
      break;
  }
}

void ViewController::downloadFinished() {
  // First download after a login: the title gives way to the game, which has to be loaded before
  // updateAllScreen below can fill it.
  if (!global->reloadingData) {
    if (downloadProgress_) downloadProgress_->setProgress(1);
    showTitleVC(0);
    loadGameMainVC();
    showGameMainVC(1);
  }
  if (gameMain_) gameMain_->updateAllScreen();
  loadTurnOverVC();
  showTurnOverVC(1);
  closeDownloadProgress();
  // The time is requested right here, so a pending resync is dropped; otherwise the next turn
  // reply would ask for it a second time.
  global->timeResyncNeeded = false;
  getServerTime();
}

void ViewController::closeDownloadProgress() {
  if (!downloadProgress_) return;
  downloadProgress_->removeFromParent(true);
  downloadProgress_.reset();
}

// --- custom logos ----------------------------------------------------------------------

void ViewController::requestUserLogo() {
  requestToServer(ownLogoRequest(*global));
}

void ViewController::requestOtherCompanyLogo(const std::string& companyName) {
  requestToServer(otherCompanyLogoRequest(*global, companyName));
}

void ViewController::lookForOwnLogo() {
  // An id of 0 or more needs no custom picture, so the download goes on at once.
  if (global->logoIds[0] >= 0) {
    requestUserData(kFirstUserDataTag + 1);
    return;
  }
  // Dropped before the lookup, so an earlier texture does not remain while the picture is being
  // fetched.
  global->logoImages[0].reset();
  Image cached = LogoCache::inWritableFolder().loadOwn(*global);
  if (cached.empty()) {
    requestUserLogo();
    return;
  }
  global->logoImages[0] = Texture2D::fromImage(cached);
  requestUserData(kFirstUserDataTag + 1);
}

void ViewController::ownLogoArrived(const Image& picture) {
  // An empty picture leaves no texture, yet the download still moves on to 102.
  global->logoImages[0] = picture.empty() ? nullptr : Texture2D::fromImage(picture);
  LogoCache::inWritableFolder().storeOwn(*global, picture);
  requestUserData(kFirstUserDataTag + 1);
}

void ViewController::lookForRankedLogos() {
  logoScanList = kLogoWalkStart.list;
  logoScanEntry = kLogoWalkStart.entry;
  nextRankedLogo();
}

// One ranked company at a time, in ranking order; a company ranked in several lists finds the
// file written for its first entry.
void ViewController::nextRankedLogo() {
  std::optional<RankingPosition> next = nextMissingRankedLogo(
      *global, LogoCache::inWritableFolder(), RankingPosition{logoScanList, logoScanEntry});
  if (!next) {
    requestUserData(kLastUserDataTag);
    return;
  }
  // The position is kept in fields because the picture arrives later, and otherLogoArrived needs
  // it to name the company.
  logoScanList = next->list;
  logoScanEntry = next->entry;
  requestOtherCompanyLogo(rankedCompanyName(*global, *next));
}

void ViewController::otherLogoArrived(const Image& picture) {
  RankingPosition at{logoScanList, logoScanEntry};
  // Stored before the walk goes on, since nextRankedLogo moves the position and looks in this
  // cache for what is missing.
  LogoCache::inWritableFolder().store(global->channel, rankedCompanyName(*global, at), picture);
  nextRankedLogo();
}

}  // namespace vantorra
