#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

class Message;
class Scene;

// What the title screen's boxes hold when a login button is pressed.
struct LoginForm {
  std::string id;
  std::string password;
};

// What the root scene offers the screens under it. The root scene is the running scene.
class Root : public MessageCloseTarget {
 public:
  // Leaves the game for the title screen.
  virtual void Exit() = 0;
  // Leaves the game for the reason in Global::logoutReason: 0 asks the player to update, 1 tells
  // of the server's maintenance.
  virtual void logOut() = 0;
  // The back button of the new-ID screen: the title again.
  virtual void CloseNewUser() = 0;
  // The back button of the company registration: the channel choice again.
  virtual void BackCompanyRegister() = 0;
  // The channel choice's back button (the title again, logged out) and its Next (the company
  // registration).
  virtual void BackFromSelectChannel() = 0;
  virtual void NextSelectChannel() = 0;
  // The main-hub choice's back button: the company registration again.
  virtual void BackSelectMainHub() = 0;
  // The title's login buttons: 0 the current game, 1 the previous, finished channel.
  virtual void RequestLogin(int buttonTag, LoginForm form) = 0;
  // The title's NEW USER button.
  virtual void NewUser() = 0;
  // A touch on the turn-change card: the card goes, and at the end of the channel the ending
  // comes.
  virtual void CloseTurnOver() = 0;
  // The device's identity as the host reported it; empty until it has answered.
  virtual std::string deviceId() const = 0;
  virtual std::string macAddress() const = 0;
  // The music track of the kind (BackgroundMusic::Kind) from now on, started at once.
  virtual void playMusic(int kind) = 0;
  // Music on or off and its volume as Global holds them, applied at once.
  virtual void MusicVolumControl() = 0;
  // The scene-wide box now shown, or null once it is closed.
  virtual void messageBoxChanged(Message* box) { (void)box; }
};

// The running scene as the root, or null when the running scene is something else.
Root* runningRoot();

// How a new root scene is made. The screens before the root (the language choice) cannot know
// its class; the application installs the maker before its first scene.
using RootSceneMaker = std::function<std::shared_ptr<Scene>()>;
void installRootSceneMaker(RootSceneMaker maker);
// A new root scene, or null when no maker is installed.
std::shared_ptr<Scene> makeRootScene();

}  // namespace vantorra
