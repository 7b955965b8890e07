#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state/Global.h"
#include "core/ui/Root.h"
#include "engine/Diagnostics.h"
#include "engine/HttpClient.h"
#include "engine/Scene.h"
#include "support/EngineFixture.h"
#include "support/Pictures.h"

namespace vantorra::test {

// A root scene that records what it is told.
class RecordingRoot : public Scene, public Root {
 public:
  // Ids are kept in the order of the calls, so a test can check the sequence as well as the
  // number.
  void ChangeViewByMessageClose(int messageId) override { closed.push_back(messageId); }
  void Exit() override { ++exits; }
  void logOut() override { ++logOuts; }
  // The calls with empty bodies leave no trace, so a test cannot tell from this recorder that they
  // were made.
  void CloseNewUser() override {}
  void BackCompanyRegister() override {}
  void BackFromSelectChannel() override {}
  void NextSelectChannel() override {}
  void BackSelectMainHub() override {}
  void RequestLogin(int buttonTag, LoginForm form) override {
    logins.emplace_back(buttonTag, std::move(form));
  }
  void NewUser() override { ++newUsers; }
  void CloseTurnOver() override { ++turnOverCloses; }
  std::string deviceId() const override { return {}; }
  std::string macAddress() const override { return {}; }
  void playMusic(int kind) override { music.push_back(kind); }
  void MusicVolumControl() override { ++musicControls; }
  int musicControls = 0;
  std::vector<int> closed;
  std::vector<int> music;
  int exits = 0;
  int logOuts = 0;
  std::vector<std::pair<int, LoginForm>> logins;
  int newUsers = 0;
  int turnOverCloses = 0;
};

// A window with stand-ins for every picture the shared screens load, the shared state set to a
// plain English start, and a failure for anything missing.
class UiFixture : public EngineFixture {
 protected:
  // Colours of the stand-ins, to tell them apart in pixels.
  static constexpr Color4B kAmber{255, 194, 61, 255};
  // Differs from the colour of the button at rest, so one pixel tells whether the pressed picture
  // is drawn.
  static constexpr Color4B kAmberDown{224, 138, 0, 255};
  static constexpr Color4B kSlate{91, 107, 122, 255};
  static constexpr Color4B kPanel{14, 37, 56, 255};

  void SetUp() override {
    EngineFixture::SetUp();
    // From here on a missing thing fails the running test without stopping it. The reporter from
    // before is kept for the tear-down.
    previous_ = setMissingReporter([](Missing kind, const std::string& what) {
      ADD_FAILURE() << "missing " << missingKindName(kind) << ": " << what;
    });
    picture("Image/Empty/1by1.png", 1, 1, Color4B{255, 255, 255, 255});
    picture("Image/Empty/1by1tp.png", 1, 1, Color4B{0, 0, 0, 0});
    picture("Image/Empty/activity_indicator.png", 64, 64, Color4B{255, 255, 255, 255});
    for (int kind = 1; kind <= 3; ++kind) {
      picture("Image/Background/msg_" + std::to_string(kind) + "_bg.png", 656, 356, kPanel);
    }
    for (const char* name : {"msg_complete_plane", "msg_complete_slot", "msg_complete_airport1",
                             "msg_complete_airport2"}) {
      picture(std::string("Image/Background/") + name + ".png", 533, 226,
              Color4B{238, 243, 247, 255});
    }
    picture("Image/Button/yello_btn.png", 208, 72, kAmber);
    picture("Image/Button/yello_btn_dn.png", 208, 72, kAmberDown);
    picture("Image/Button/gray_btn.png", 208, 72, kSlate);
    picture("Image/Button/gray_btn_dn.png", 208, 72, Color4B{52, 66, 79, 255});

    // One object serves all tests in the process, so whatever an earlier test changed has to be
    // set back here.
    Global& g = Global::sharedGlobal();
    g.language = 0;
    g.fontSizeAdjust = 0;
    g.soundOn = false;
    g.tutorialMode = false;
    g.tutorialStep = -1;
    // A handler left by an earlier test could refer to objects that died with it.
    g.messageYesHandler = nullptr;
    g.messageExtraText.clear();
    g.spinnerRotation = 0;
    // The filler goes in first; the two texts that tests compare word for word are written over
    // it, and would be lost in the other order.
    for (auto& text : g.messageTexts) text = "Some text.";
    g.messageTexts[MSG_COMMUNICATION_ERROR] = "Communication Error!";
    g.messageTexts[MSG_TURNOVER_RUNNING] =
        "Sorry. Now the turn over process is on going. Please try it later.";
  }

  void TearDown() override {
    // Pending requests hold on to their screens, so they are ended before the engine under those
    // screens is taken down.
    HttpClient::instance().cancelAll();
    EngineFixture::TearDown();
    // Last, so that anything found missing during the tear-down still counts as a failure.
    setMissingReporter(previous_);
  }

  // Makes a recording root the running scene.
  RecordingRoot& useRoot() {
    // The fixture keeps a share, so the returned reference holds until this is called again and
    // another root takes its place.
    root_ = std::make_shared<RecordingRoot>();
    director().replaceScene(root_);
    frames(1);
    return *root_;
  }

  Global& global() { return Global::sharedGlobal(); }
  // The recording root once useRoot has been called, otherwise the fixture's plain scene.
  Node& top() { return root_ ? static_cast<Node&>(*root_) : static_cast<Node&>(scene()); }

  std::shared_ptr<RecordingRoot> root_;

 private:
  std::function<void(Missing, const std::string&)> previous_;
};

}  // namespace vantorra::test
