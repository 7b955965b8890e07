#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/BackgroundMusic.h"
#include "core/ui/Root.h"
#include "core/ui/ServerRequester.h"
#include "engine/Scene.h"

namespace vantorra {

class CProgressView;
class CompanyRegister;
class GameMain;
class Global;
class IDRegister;
class SelectChannel;
class SelectMainHub;
class Title;
class TurnOver;

// The root scene from the language choice to the end of the process: it loads the static world
// and the texts, runs the login chain (network, version, server, login), downloads the player's
// data with a progress bar, keeps the server clock and the turn change, plays the music and
// switches between the title, the registration screens and the game.
class ViewController : public Scene, public Root, public ServerRequester {
 public:
  // Why the network state is asked.
  enum NetworkCheckPurpose : std::int32_t {
    kCheckForLogin = 0,
    kCheckForNewUser = 1,
    kCheckForDeviceInfo = 3,
    kCheckAtStart = 4,
  };

  // The progress bar of the download.
  static constexpr Size kProgressSize{200, 16};
  static constexpr Vec2 kProgressAt{468, 124};
  static constexpr int kProgressZ = 10021;

  static std::shared_ptr<ViewController> scene();
  ViewController();
  ~ViewController() override;

  // Host answers: written by the host's callbacks, read by the one-second poll.
  static std::int32_t network_state_idx;
  static std::int32_t is_done;
  static std::string device_id;
  static std::string mac_addr;

  // --- login chain
  // A login button of the title: 0 the current game, 1 the previous, finished channel.
  void RequestLogin(int buttonTag, LoginForm form) override;
  void NewUser() override;
  void CloseNewUser() override;
  void checkNetworkState(std::int32_t purpose);
  void checkJNI();
  void saveUserLoginInfo();

  // --- the screens it switches between; show 1 brings one in, 0 takes it out and removes it
  void loadTitleVC();
  void showTitleVC(int flag);
  Title* title() const { return title_.get(); }
  void loadIDRegisterVC();
  void showIDRegisterVC(int flag);
  IDRegister* idRegister() const { return idRegister_.get(); }
  std::string deviceId() const override { return device_id; }
  std::string macAddress() const override { return mac_addr; }
  // The company registration; loading it first loads the sheet of the built-in logos, and
  // removing it drops every sprite frame.
  void loadCompanyRegisterVC();
  void showCompanyRegisterVC(int flag);
  void BackCompanyRegister() override;
  CompanyRegister* companyRegister() const { return companyRegister_.get(); }
  void loadSelectChannelVC();
  void showSelectChannelVC(int flag);
  SelectChannel* selectChannel() const { return selectChannel_.get(); }
  void BackFromSelectChannel() override;
  void NextSelectChannel() override;
  void loadSelectMainHubVC();
  void showSelectMainHubVC(int flag);
  SelectMainHub* selectMainHub() const { return selectMainHub_.get(); }
  void BackSelectMainHub() override;
  void loadGameMainVC();
  void showGameMainVC(int flag);
  GameMain* gameMain() const { return gameMain_.get(); }

  // --- the turn-change card, shown over the game at the end of every download; show 1 fades it
  // in, 0 fades it out and removes it
  void loadTurnOverVC();
  void showTurnOverVC(int flag);
  void CloseTurnOver() override;
  TurnOver* turnOver() const { return turnOver_.get(); }
  // An operator notice less than a day old, which lights the notice mark when the card closes.
  static bool hasRecentNotice(const Global& global);

  // --- leaving the game
  void Exit() override;
  void logOut() override;
  void CloseMessageYes();
  void ChangeViewByMessageClose(int messageId) override;

  // --- the download of the player's data
  void requestUserData(std::int32_t tag);
  void redownloadAllData();
  void requestUserLogo();
  void requestOtherCompanyLogo(const std::string& companyName);
  // A new bar at 0 in place of any shown one; request 101 opens it.
  void openDownloadProgress();
  CProgressView* downloadProgress() const { return downloadProgress_.get(); }
  // The bar is up from request 101 until the download ends or fails.
  bool downloadRunning() const { return downloadProgress_ != nullptr; }

  // --- the server clock, the turn and the resume chain
  void startDateTimer();
  void offDateTimer();
  bool dateTimerRunning() const;
  void firedDateTimer();
  void getServerTime();
  void getTurnNum();
  void getVersion();

  // --- music
  void startMusic();
  void playMusic(int kind) override;
  void MusicVolumControl() override;
  BackgroundMusic& music() { return music_; }

  void responseFromServer(const std::string& reply) override;
  void responseFromServerImage(const Image& image) override;

  std::int32_t turnRequestOffset = 0;
  std::int32_t networkCheckPurpose = kCheckAtStart;
  // The walk over the rankings' missing logos after reply 106.
  std::int32_t logoScanEntry = -1;
  std::int32_t logoScanList = 0;

 protected:
  void requestFailed(const Completion& completion) override;

 private:
  bool init();
  void loadStaticData();
  void stopNetworkPoll();
  void sendLoginRequest(std::int32_t tag, const char* path);

  // Replies of the login chain.
  void checkVersion(const std::string& reply);
  void checkServer(const std::string& reply);
  void checkLogin(const std::string& reply);
  // Replies of the clock.
  void syncWithServerTime(const std::string& reply);
  void checkTurnNumber(const std::string& reply);
  void checkVersionOnResume(const std::string& reply);

  void userDataArrived(std::int32_t tag, const std::string& reply);
  void lookForOwnLogo();
  void ownLogoArrived(const Image& picture);
  void lookForRankedLogos();
  void nextRankedLogo();
  void otherLogoArrived(const Image& picture);
  void downloadFinished();
  void closeDownloadProgress();
  // Takes the turn-change card away at once.
  void dropTurnOverVC();

  Global* global;
  BackgroundMusic music_;
  std::shared_ptr<CProgressView> downloadProgress_;
  std::shared_ptr<Title> title_;
  std::shared_ptr<IDRegister> idRegister_;
  std::shared_ptr<CompanyRegister> companyRegister_;
  std::shared_ptr<SelectChannel> selectChannel_;
  std::shared_ptr<SelectMainHub> selectMainHub_;
  std::shared_ptr<GameMain> gameMain_;
  std::shared_ptr<TurnOver> turnOver_;
  LoginForm loginForm_;
};

}  // namespace vantorra
