// The login chain: network check, version, server, login, and what the login answer opens.
#include "app/HostBridge.h"
#include "app/ViewController.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/LoginReplies.h"
#include "core/protocol/UserData.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/state/ServerAddress.h"
#include "core/ui/LoginMemory.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"

namespace vantorra {
namespace {

// The status words of the login answer.
constexpr std::string_view kLoginOk = "login_ok";               // no channel yet
constexpr std::string_view kLoginOkChannel = "login_ok_ch";     // a channel, no company
constexpr std::string_view kLoginOkCompany = "login_ok_ch_co";  // a company, no main hub
constexpr std::string_view kLoginOkHub = "login_ok_ch_hb";      // ready to play
constexpr std::string_view kLoginFail = "login_fail";

}  // namespace

// The form is kept in a field because it is sent only after the network, version and server
// answers. The id is checked first, so with both fields empty the player sees the message about
// the id and password.
void ViewController::RequestLogin(int buttonTag, LoginForm form) {
  PlaySound_login_new_user();
  global->preChannel = buttonTag;
  loginForm_ = std::move(form);
  if (loginForm_.id.empty()) {
    showMessageBox(BOX_ALERT, MSG_ENTER_ID_AND_PASSWORD);
  } else if (loginForm_.password.empty()) {
    showMessageBox(BOX_ALERT, MSG_CHECK_PASSWORD);
  } else {
    checkNetworkState(kCheckForLogin);
  }
}

void ViewController::NewUser() {
  PlaySound_login_new_user();
  // Refused before the network is asked once an id is registered.
  if (registeredIdCount() > 0) {
    showMessageBox(BOX_ALERT, MSG_ONE_ID_PER_DEVICE);
  } else {
    checkNetworkState(kCheckForNewUser);
  }
}

void ViewController::sendLoginRequest(std::int32_t tag, const char* path) {
  // The version request carries no form; the server check and the login both send the id, password
  // and channel choice.
  if (tag == kVersionTag) {
    requestToServer(tag, path, std::nullopt);
    return;
  }
  requestToServer(tag, path,
                  FormBody()
                      .add("userid", loginForm_.id)
                      .add("passwd", loginForm_.password)
                      .add("pre_ch", global->preChannel));
}

// First reply of the chain. An unreadable one is shown as maintenance, and only the verdict
// kCurrent leads on to the server check.
void ViewController::checkVersion(const std::string& reply) {
  std::optional<VersionReply> version = readVersionReply(reply);
  if (!version) {
    showMessageBox(BOX_ALERT, MSG_SERVER_MAINTENANCE);
    return;
  }
  global->maintenanceTime = version->maintenanceTime;
  switch (judgeVersion(clientVersion(), version->version)) {
    case VersionVerdict::kMaintenance:
      showMessageBox(BOX_ALERT, MSG_SERVER_MAINTENANCE);
      break;
    case VersionVerdict::kUpdate:
      // The version text and the yes handler are set before the box appears, so both are ready
      // when the player answers.
      global->messageExtraText = version->version;
      global->messageYesHandler = [this] { CloseMessageYes(); };
      showMessageBox(BOX_CONFIRM, MSG_CONFIRM_UPDATE_APP);
      break;
    case VersionVerdict::kCurrent:
      sendLoginRequest(kServerCheckTag, kServerCheckPath);
      break;
  }
}

void ViewController::checkServer(const std::string& reply) {
  std::optional<ServerCheck> check = readServerCheck(reply);
  if (!check) {
    replyFailed(reply);
    return;
  }
  global->serverCount = check->serverCount;
  global->serverIndex = check->serverIndex;
  // The URL format for the chosen server is in place before the login request is sent.
  global->serverUrlFormat = configuredServerUrlFormat(check->serverIndex);
  sendLoginRequest(kLoginTag, kLoginPath);
}

void ViewController::checkLogin(const std::string& reply) {
  std::optional<LoginReply> login = readLoginReply(reply);
  const std::string status = login ? login->status : std::string();
  // Whole words are compared, which matters because "login_ok" is also the beginning of the longer
  // answers. An unreadable reply gives an empty status and ends in replyFailed.
  bool known =
      login && (status == kLoginOk || status == kLoginOkChannel || status == kLoginOkCompany ||
                status == kLoginOkHub || status == kLoginFail);
  if (!known) {
    replyFailed(reply);
    return;
  }
  global->channel = login->channel;
  // The title is still up at this point, so the player can correct the entry and try again.
  if (status == kLoginFail) {
    showMessageBox(BOX_ALERT, MSG_CHECK_ID_AND_PASSWORD);
    return;
  }
  // Reached only after the server has accepted the login, so a rejected password is never
  // remembered. It comes before the download, whose requests are built from global.
  saveUserLoginInfo();
  if (status == kLoginOkHub) {
    // The title stays until the download has ended.
    global->reloadingData = false;
    requestUserData(kFirstUserDataTag);
    return;
  }
  // The three remaining answers mean an unfinished registration, and each opens the screen for the
  // step still to do: channel, company or main hub.
  showTitleVC(0);
  if (status == kLoginOk) {
    loadSelectChannelVC();
    showSelectChannelVC(1);
  } else if (status == kLoginOkChannel) {
    loadCompanyRegisterVC();
    showCompanyRegisterVC(1);
  } else if (status == kLoginOkCompany) {
    loadSelectMainHubVC();
    showSelectMainHubVC(1);
  }
}

void ViewController::saveUserLoginInfo() {
  rememberLogin(loginForm_.id, loginForm_.password);
  global->userId = loginForm_.id;
  global->userPassword = loginForm_.password;
}

}  // namespace vantorra
