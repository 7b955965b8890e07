#pragma once

#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"

namespace vantorra {

class Credit;
class DeleteID;
class EditBox;
class FadeCover;
class Menu;
class MenuItemSprite;
class SearchPassword;
class Sprite;

// The pages the two link buttons open and the password that the password-reset mail is sent
// with: settings, read when they are used.
inline constexpr char kNewsPageKey[] = "NEWS_PAGE";
inline constexpr char kDefaultNewsPage[] = "https://vantorra.example/news";
inline constexpr char kCommunityPageKey[] = "COMMUNITY_PAGE";
inline constexpr char kDefaultCommunityPage[] = "https://vantorra.example/community";
// (The settings keep no key that names a password, so this one is the mail's key.)
inline constexpr char kResetMailPasswordKey[] = "RESET_MAIL_KEY";
inline constexpr char kDefaultResetMailPassword[] = "mellowpine42";
// New entries of the other games' list; above 0 the mark beside its (hidden) button blinks.
inline constexpr char kNewGameCountKey[] = "CHECK_NEW_GAME_COUNT";

// The title poster with the login form. The login itself belongs to the root scene; the title
// asks the server whether the typed account has a finished earlier channel ("Previous Game"),
// and opens the panels that delete the remembered ID and ask for a password-reset mail, and the
// credits roll.
class Title : public CVTLayer {
 public:
  static constexpr int kTouchPriority = -140;
  static constexpr int kControlPriority = -141;
  // Request tags.
  static constexpr int kResetMailTag = 0;
  static constexpr int kRemoveIdTag = 1;
  static constexpr int kPreChannelTag = 3;
  // The tags of the two login buttons, which the root scene tells apart.
  static constexpr int kLoginButtonTag = 0;
  static constexpr int kPreviousGameButtonTag = 1;
  static constexpr int kMaxEntryLength = 12;

  static std::shared_ptr<Title> create() { return createScreen<Title>(); }
  bool init() override;

  // Asks whether the account in the boxes has a finished earlier channel.
  void checkPreGame();

  // --- buttons
  void CreditAction();
  void CloseCredit();
  void DeleteIDAction();
  void OKFromDeleteID();
  void CloseDeleteID();
  void SearchID();
  void OKFromSearchPW();
  void CloseSearchID();
  // The OK of the confirmations 54 (send the reset mail) and 91 (delete the ID).
  void CloseMessageYes();
  void MoreGames();
  void Twitter();
  void Facebook();

  // --- the panels over the title; 1 fades one in, 0 fades it out and removes it
  void loadCreditVC();
  void showCreditVC(int flag);
  void loadDeleteIDVC();
  void showDeleteIDVC(int flag);
  void loadSearchPasswordVC();
  void showSearchPasswordVC(int flag);
  Credit* credit() const { return credit_.get(); }
  DeleteID* deleteId() const { return deleteId_.get(); }
  SearchPassword* searchPassword() const { return searchPassword_.get(); }

  // The blinking of newMark while the title is shown.
  void newMarkOn();
  void endnewMarkOnAnimationDidStop();

  void responseFromServer(const std::string& reply) override;

  EditBox* idBox = nullptr;
  EditBox* passwordBox = nullptr;
  MenuItemSprite* loginButton = nullptr;
  MenuItemSprite* previousGameButton = nullptr;
  MenuItemSprite* newUserButton = nullptr;
  MenuItemSprite* moreGamesButton = nullptr;
  MenuItemSprite* creditsButton = nullptr;
  MenuItemSprite* deleteIdButton = nullptr;
  MenuItemSprite* resetPasswordButton = nullptr;
  MenuItemSprite* twitterButton = nullptr;
  MenuItemSprite* facebookButton = nullptr;
  Sprite* newMark = nullptr;
  Menu* menu = nullptr;
  // Faded by the root scene to bring the title in and out.
  FadeCover* fadeCover = nullptr;

 protected:
  void requestFailed(const Completion& completion) override;

 private:
  void createLayout();
  EditBox* addEntryBox(Size size, float y, bool password);
  // The boxes and buttons react, or not while a form panel is open.
  void setFormEnabled(bool enabled);
  // A login button: the root scene logs in with what the boxes hold.
  void login(int buttonTag);
  template <class Panel>
  void loadPanel(std::shared_ptr<Panel>& slot, void (Title::*ok)(), void (Title::*cancel)());
  template <class Panel>
  void showPanel(std::shared_ptr<Panel>& slot, int flag);
  template <class Panel>
  void openPanel(std::shared_ptr<Panel>& slot, void (Title::*load)());
  template <class Panel>
  void cancelPanel(std::shared_ptr<Panel>& slot);
  // Confirmation `messageId`, whose OK comes to CloseMessageYes.
  void askToConfirm(int messageId);
  void fillRememberedLogin();
  void openLinkPage(const char* key, const char* fallback);

  void sendResetMail();
  void sendRemoveId();
  void resetMailAnswered(const std::string& reply);
  void removeIdAnswered(const std::string& reply);

  std::shared_ptr<Credit> credit_;
  std::shared_ptr<DeleteID> deleteId_;
  std::shared_ptr<SearchPassword> searchPassword_;
};

}  // namespace vantorra
