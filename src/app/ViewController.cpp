/*
 * Runs the root scene: start-up, the polled network check, moves between screens and the routing
 * of server replies. Host callbacks write class-wide fields, and checkJNI polls them once a second
 * and goes on according to networkCheckPurpose. A reply reaches its handler by requestTag, and a
 * closed message box picks the next screen by its message id. Exit undoes the game state in a
 * fixed order and brings the title back. The state shared with the other screens is kept in
 * Global.
 */
#include "app/ViewController.h"

#include "account/IDRegister.h"
#include "account/SelectChannel.h"
#include "account/SelectMainHub.h"
#include "account/Title.h"
#include "app/ConcealAndRemove.h"
#include "app/HostBridge.h"
#include "app/ScreenSwitch.h"
#include "core/protocol/LoginReplies.h"
#include "core/protocol/LogoCache.h"
#include "core/protocol/UserData.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/state/MessageIds.h"
#include "core/state/WorldData.h"
#include "core/text/Language.h"
#include "core/text/TextTables.h"
#include "core/text/Translator.h"
#include "core/ui/CProgressView.h"
#include "core/ui/FadeCover.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "main/GameMain.h"

namespace vantorra {
namespace {

constexpr char kMapStyleKey[] = "MAP_STYLE";
constexpr char kNetworkPoll[] = "checkJNI";
constexpr std::int32_t kMapStyleCount = 5;

}  // namespace

std::int32_t ViewController::network_state_idx = 0;
std::int32_t ViewController::is_done = 0;
std::string ViewController::device_id;
std::string ViewController::mac_addr;

// The state is stored before the flag is raised, because checkJNI reads it as soon as it finds
// is_done at 1.
void Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseNetworkStateInViewController(int state) {
  ViewController::network_state_idx = state;
  ViewController::is_done = 1;
}

// Raises the same is_done as the network answer, so the flag alone does not tell which question
// was answered; networkCheckPurpose does.
void Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseDeviceInfo(const std::string& deviceId,
                                                                   const std::string& macAddress) {
  ViewController::device_id = deviceId;
  ViewController::mac_addr = macAddress;
  ViewController::is_done = 1;
}

std::shared_ptr<ViewController> ViewController::scene() {
  auto root = std::make_shared<ViewController>();
  if (!root->init()) return nullptr;
  return root;
}

// The root scene's overlay goes on the scene itself and carries no tag.
ViewController::ViewController()
    : ServerRequester(static_cast<Node&>(*this), kNoTag), global(&Global::sharedGlobal()) {}

ViewController::~ViewController() = default;

bool ViewController::init() {
  global->clientClass = 1;
  loadStaticData();
  // The range is 30 to 79 seconds. firedDateTimer adds it to the time left until the turn: with
  // 45, the first turn request goes out 45 seconds after the announced time and repeats each 60
  // seconds while that time stays the same.
  turnRequestOffset = randomNonNegative() % 50 + 30;
  loadTitleVC();
  showTitleVC(1);
  checkNetworkState(kCheckAtStart);
  UserDefault& settings = UserDefault::instance();
  BackgroundMusic::CheckUserMusicPlaying(settings);
  // A style the game does not have reads as the first.
  global->mapStyle = settings.getInt(kMapStyleKey, 0);
  if (global->mapStyle < 0 || global->mapStyle >= kMapStyleCount) global->mapStyle = 0;
  settings.flush();
  music_.kind = BackgroundMusic::kTitle;
  startMusic();
  return true;
}

// The static world and every text, in the language chosen before the root scene was made.
void ViewController::loadStaticData() {
  // An unknown language becomes English before the label tag and the text tables are chosen from
  // it.
  if (global->language < 0 || global->language >= kLanguageCount) global->language = kEnglish;
  Label::setLanguage(languageTag(global->language));
  DataInit(*global);
  fillTextTables(*global);
}

// --- network check --------------------------------------------------------------------------

void ViewController::checkNetworkState(std::int32_t purpose) {
  // The answer comes later through the poll, so the purpose has to be kept in a field until then.
  // The check at start shows no connecting view, and checkJNI makes the same distinction when it
  // takes the view down.
  networkCheckPurpose = purpose;
  if (purpose != kCheckAtStart) loadConnectingVC();
  // An answer nobody waited for (a device identity asked for the registration) is no answer
  // to this question.
  is_done = 0;
  schedule(
      kNetworkPoll, [this](float) { checkJNI(); }, 1.0f);
  // Asked last, with the flag cleared and the poll set, so that an answer given during the call
  // itself is not wiped out.
  jniNetworkState(0);
}

void ViewController::stopNetworkPoll() {
  unschedule(kNetworkPoll);
}

// Does nothing until an answer is in, then clears the flag and stops the poll, so one check leads
// to one next step.
void ViewController::checkJNI() {
  if (is_done != 1) return;
  is_done = 0;
  stopNetworkPoll();
  // A device identity says nothing about the network, so it must not be judged by
  // network_state_idx below.
  if (networkCheckPurpose == kCheckForDeviceInfo) return;
  if (networkCheckPurpose != kCheckAtStart) showConnectingVC(0);
  // Zero is the state without a network; the chain ends here and the player has to start it again.
  // Any other value counts as connected.
  if (network_state_idx == 0) {
    showMessageBox(BOX_ALERT, MSG_NO_NETWORK);
    global->networkAvailable = 0;
    return;
  }
  global->networkAvailable = 1;
  switch (networkCheckPurpose) {
    case kCheckForLogin:
      sendLoginRequest(kVersionTag, kVersionPath);
      break;
    case kCheckForNewUser:
      // The device identity lands in the class-wide fields, where the registration reads it;
      // leaving the title stops the poll, so nothing waits for the answer here.
      networkCheckPurpose = kCheckForDeviceInfo;
      // The purpose is changed before this call, so an answer to it can no longer be taken for a
      // network state.
      jniDeviceInfo();
      showTitleVC(0);
      loadIDRegisterVC();
      showIDRegisterVC(1);
      break;
    case kCheckAtStart:
      if (title_) title_->checkPreGame();
      break;
    default:
      break;
  }
}

// --- screens ------------------------------------------------------------------------------

void ViewController::loadIDRegisterVC() {
  loadScreen(*this, idRegister_);
}

void ViewController::showIDRegisterVC(int flag) {
  if (!idRegister_) return;
  if (flag) {
    idRegister_->fadeCover->reveal(0.3f, 0.3f);
  } else {
    concealAndRemove(idRegister_, 0.3f);
  }
}

void ViewController::CloseNewUser() {
  PlaySound_back_button();
  global->titleShowing = true;
  showIDRegisterVC(0);
  loadTitleVC();
  showTitleVC(1);
}

// --- leaving the game ---------------------------------------------------------------------

void ViewController::Exit() {
  // Replies, the progress bar, the turn card and the timers go first, then the game screen.
  // DataReinit comes before the new title is loaded, the same order as in BackFromSelectChannel.
  PlaySound_back_button();
  // Nothing that was asked for in the game may land on the title.
  dropPendingReplies();
  closeDownloadProgress();
  dropTurnOverVC();
  offDateTimer();
  if (gameMain_) {
    gameMain_->offTimer();
    gameMain_->closeSubview();
  }
  showGameMainVC(0);
  // showGameMainVC returns early when no game is loaded, so the flag is cleared here for that case
  // too.
  global->inGame = false;
  SpriteFrameCache::instance().removeAll();
  Director::instance().textureCache().removeAll();
  unscheduleAll();
  DataReinit(*global);
  loadTitleVC();
  showTitleVC(1);
}

// Leaves the game first, so that the message stands over the title. The reason is read after Exit
// has run DataReinit, so DataReinit must not change logoutReason. Reason 0 offers the update, 1
// reports maintenance, and other values show no message.
void ViewController::logOut() {
  Exit();
  if (global->logoutReason == 0) {
    global->messageYesHandler = [this] { CloseMessageYes(); };
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_UPDATE_APP);
  } else if (global->logoutReason == 1) {
    showMessageBox(BOX_ALERT, MSG_SERVER_MAINTENANCE);
  }
}

void ViewController::CloseMessageYes() {
  showMessageVC(false, false);
  updateApp();
}

// Carries on a flow that waited for the player to close a message. Ids not listed here need no
// further step.
void ViewController::ChangeViewByMessageClose(int messageId) {
  switch (messageId) {
    case MSG_ID_REGISTERED:
      CloseNewUser();
      break;
    case MSG_COMPANY_REGISTERED:
      showCompanyRegisterVC(0);
      loadSelectMainHubVC();
      showSelectMainHubVC(1);
      break;
    case MSG_MAIN_HUB_REGISTERED:
      showSelectMainHubVC(0);
      // With this flag off, downloadFinished brings in the game screen instead of refreshing one
      // that is already open.
      global->reloadingData = false;
      requestUserData(kFirstUserDataTag);
      break;
    case MSG_CHANNEL_DATA_REMOVED:
    case MSG_GOODBYE:
      Exit();
      break;
    case MSG_ENTERING_CHANNEL:
      NextSelectChannel();
      break;
    default:
      break;
  }
}

// --- music -------------------------------------------------------------------------------

void ViewController::startMusic() {
  music_.startMusic();
}

void ViewController::playMusic(int kind) {
  // The kind is set before the start, as init does for the title music.
  music_.kind = kind;
  startMusic();
}

void ViewController::MusicVolumControl() {
  music_.MusicVolumControl();
}

// --- replies ---------------------------------------------------------------------------

void ViewController::responseFromServer(const std::string& reply) {
  switch (requestTag) {
    case kVersionTag:
      checkVersion(reply);
      break;
    case kServerCheckTag:
      checkServer(reply);
      break;
    case kLoginTag:
      checkLogin(reply);
      break;
    case kTurnTag:
      checkTurnNumber(reply);
      break;
    case kServerTimeTag:
      syncWithServerTime(reply);
      break;
    case kResumeVersionTag:
      checkVersionOnResume(reply);
      break;
    default:
      // The download steps share one handler, which gets the tag to know which step was answered.
      // A tag outside the range is ignored.
      if (requestTag >= kFirstUserDataTag && requestTag <= kLastUserDataTag)
        userDataArrived(requestTag, reply);
      break;
  }
}

// Only the two logo requests expect a picture; one arriving under another tag is dropped.
void ViewController::responseFromServerImage(const Image& image) {
  if (requestTag == kOwnLogoTag) {
    ownLogoArrived(image);
  } else if (requestTag == kOtherLogoTag) {
    otherLogoArrived(image);
  }
}

void ViewController::requestFailed(const Completion& completion) {
  // A failed step ends the download; a clock request failing meanwhile does not.
  bool downloadStep = (completion.tag >= kFirstUserDataTag && completion.tag <= kLastUserDataTag) ||
                      completion.tag == kOwnLogoTag || completion.tag == kOtherLogoTag;
  if (downloadStep) closeDownloadProgress();
}

}  // namespace vantorra
