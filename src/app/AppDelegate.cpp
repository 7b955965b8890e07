/*
 * Launches the game and handles its way into the background and back. Leaving stops the date
 * timer, posts the notices that will fall due, and halts drawing and sound; returning undoes this
 * and has the clock brought up to date. Clock and notices are touched only while a game is on.
 * Notices are meant for the time away, so both launch and return cancel them.
 */
#include "app/AppDelegate.h"

#include "account/CompanyLogo.h"
#include "app/HostBridge.h"
#include "app/LocalNotifications.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/ui/Root.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

constexpr Size kDesignSize{1136, 640};
constexpr float kFrameInterval = 1.0f / 30;

// Null while another scene, such as the splash, is running, so callers test the result.
ViewController* runningViewController() {
  return dynamic_cast<ViewController*>(Director::instance().runningScene());
}

}  // namespace

std::string AppDelegate::reportedSearchPath;

void Java_com_quillmarsh_vto_VTOnlineAndroid_jniResponseSearchPaths(const std::string& path) {
  AppDelegate::reportedSearchPath = path;
}

bool AppDelegate::applicationDidFinishLaunching() {
  Director& director = Director::instance();
  director.setDesignSize(kDesignSize);
  director.setAnimationInterval(kFrameInterval);
  // Set before the first scene is made, so that its files are already looked up there. A path of
  // one character or none is ignored.
  if (reportedSearchPath.size() > 1) FileUtils::instance().setSearchPaths({reportedSearchPath});
  // The splash leads to the language choice, which makes the root scene.
  installRootSceneMaker([] { return ViewController::scene(); });
  director.runWithScene(CompanyLogo::scene());
  javaCancelNotification();
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  Global& global = Global::sharedGlobal();
  if (global.inGame) {
    if (ViewController* root = runningViewController()) root->offDateTimer();
    for (const LocalNotification& notice : dueNotifications(global))
      javaPostNotification(notice.text, notice.delaySeconds);
  }
  Director& director = Director::instance();
  director.pause();
  director.stopAnimation();
  Audio::instance().pauseMusic();
  Audio::instance().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  Director& director = Director::instance();
  // Stopping first means the animation starts from a stopped state even if it was still running.
  director.stopAnimation();
  director.resume();
  director.startAnimation();
  Global& global = Global::sharedGlobal();
  if (global.inGame) {
    // The date timer stood still while the game was away, so the clock is marked as stale before
    // the server is contacted.
    global.timeResyncNeeded = true;
    if (ViewController* root = runningViewController()) root->getVersion();
  }
  javaCancelNotification();
  Audio::instance().resumeMusic();
  Audio::instance().resumeAllEffects();
}

}  // namespace vantorra
