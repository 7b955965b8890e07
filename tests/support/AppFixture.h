#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "app/AppDelegate.h"
#include "app/HostBridge.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/state/ServerAddress.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Root.h"
#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/UserDefault.h"
#include "support/EngineFixture.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"

namespace vantorra::test {

// The game's first server answers at this port.
inline constexpr int kFirstServerPort = 8084;

// The real application's root scene over the built resources, with a fake host, and settings and
// writable files in a folder of the test's own. Anything missing fails the test. The game server
// is whatever answers at the address given to pointAt().
class AppFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_FALSE(FileUtils::instance().useResourceFolder(VANTORRA_BUILT_RESOURCES));
    FileUtils::instance().setWritablePath(files.path() + "/");
    FileUtils::instance().setConfigPath(files.path() + "/");
    UserDefault::instance().setPath(files.file("settings.json"));
    previous_ = setMissingReporter([](Missing kind, const std::string& what) {
      ADD_FAILURE() << "missing " << missingKindName(kind) << ": " << what;
    });
    installHost(&host);
    // A turn offset of 30 s.
    setRandomSource([] { return 0; });
    // The language choice makes the root scene as the launch has it do.
    installRootSceneMaker([] { return ViewController::scene(); });
    Global& g = global();
    g.language = 0;
    g.soundOn = false;
    g.musicOn = false;
    g.messageYesHandler = nullptr;
    g.messageExtraText.clear();
    // The airline on hand is past its tutorial unless a test says otherwise; a download brings
    // what the server holds.
    g.tutorialDone = 1;
    g.tutorialMode = false;
  }

  void TearDown() override {
    director().setApplication(nullptr);
    HttpClient::instance().cancelAll();
    root.reset();
    EngineFixture::TearDown();
    setRandomSource({});
    setServerHostOverride({});
    installRootSceneMaker(nullptr);
    installHost(nullptr);
    setMissingReporter(previous_);
  }

  // The game speaks to the server at this address.
  void pointAt(std::string host) {
    address = std::move(host);
    setServerHostOverride(address);
  }

  // Makes a new root scene the running scene, as the language choice does.
  ViewController& startRoot() {
    root = ViewController::scene();
    director().replaceScene(root);
    frames(1);
    return *root;
  }

  // Enters the game from the root, as the login's end does: `hub` is the running hub.
  void enterHub() {
    root->loadGameMainVC();
    root->showGameMainVC(1);
    runFor(1);
    hub = root->gameMain();
    ASSERT_NE(hub, nullptr);
  }

  // The game goes to the background and comes back, as the desktop tells it; or its window is
  // minimised and restored, which means the same.
  void goToBackground() { appEvent(SDL_APP_WILLENTERBACKGROUND); }
  void comeBack() { appEvent(SDL_APP_WILLENTERFOREGROUND); }
  void minimiseTheWindow() { appEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED); }
  void restoreTheWindow() { appEvent(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED); }
  void appEvent(std::uint32_t type, std::uint8_t windowEvent = 0) {
    director().setApplication(&app);
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    director().handleEvent(event);
  }

  // Runs that many seconds of game time, polling the network between frames.
  void runFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5f); ++i) {
      HttpClient::instance().poll(std::chrono::milliseconds(1));
      frames(1);
    }
  }
  // Waits until the scene shows a box; its id, or 0 when none came.
  int shownBox() {
    if (!waitFor([] { return sceneMessageBox() != nullptr; })) return 0;
    return sceneMessageBox()->id();
  }

  // What the shown box says.
  std::string boxText() const {
    Message* box = sceneMessageBox();
    return box && box->textLabel() ? box->textLabel()->string() : std::string();
  }

  Global& global() { return Global::sharedGlobal(); }

  TempDir files;
  AppDelegate app;
  FakeHost host;
  std::string address;
  std::shared_ptr<ViewController> root;
  GameMain* hub = nullptr;

 private:
  std::function<void(Missing, const std::string&)> previous_;
};

}  // namespace vantorra::test
