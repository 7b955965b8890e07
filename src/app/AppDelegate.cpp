#include "app/AppDelegate.h"

#include "app/HostBridge.h"
#include "app/LocalNotifications.h"
#include "app/ViewController.h"
#include "core/state/Global.h"
#include "core/text/Language.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"

namespace vantorra {
namespace {

constexpr Size kDesignSize{1136, 640};
constexpr float kFrameInterval = 1.0f / 30;
constexpr char kLanguageKey[] = "CHECK_LANGUAGE";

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
  if (reportedSearchPath.size() > 1) FileUtils::instance().setSearchPaths({reportedSearchPath});
  // The stored choice of language; one the game does not have reads as English.
  Global& global = Global::sharedGlobal();
  global.language = UserDefault::instance().getInt(kLanguageKey, kEnglish);
  if (global.language < 0 || global.language >= kLanguageCount) global.language = kEnglish;
  std::shared_ptr<ViewController> root = ViewController::scene();
  if (!root) return false;
  director.runWithScene(root);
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
  director.stopAnimation();
  director.resume();
  director.startAnimation();
  Global& global = Global::sharedGlobal();
  if (global.inGame) {
    global.timeResyncNeeded = true;
    if (ViewController* root = runningViewController()) root->getVersion();
  }
  javaCancelNotification();
  Audio::instance().resumeMusic();
  Audio::instance().resumeAllEffects();
}

}  // namespace vantorra
