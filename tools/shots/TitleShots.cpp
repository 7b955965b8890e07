// The title as a returning player finds it, and its panels and credits roll opened over it.
#include <algorithm>

#include "ShotCatalogue.h"
#include "account/Credit.h"
#include "account/DeleteID.h"
#include "account/SearchPassword.h"
#include "account/Title.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"

namespace vantorra {
namespace {

// A player whose finished channel the server has confirmed.
std::shared_ptr<Scene> titleWith(std::shared_ptr<Title>& screen) {
  useShotLanguage();
  auto scene = Scene::create();
  screen = Title::create();
  screen->idBox->setText("skyline42");
  screen->passwordBox->setText("runway88");
  screen->previousGameButton->setVisible(true);
  scene->addChild(screen);
  return scene;
}

std::shared_ptr<Scene> title() {
  std::shared_ptr<Title> screen;
  return titleWith(screen);
}

std::shared_ptr<Scene> deleteId() {
  std::shared_ptr<Title> screen;
  auto scene = titleWith(screen);
  screen->DeleteIDAction();
  screen->deleteId()->storedIdLabel->setString("skyline42");
  screen->deleteId()->deletePasswordBox->setText("runway88");
  return scene;
}

std::shared_ptr<Scene> resetPassword() {
  std::shared_ptr<Title> screen;
  auto scene = titleWith(screen);
  screen->SearchID();
  screen->searchPassword()->storedIdLabel->setString("skyline42");
  screen->searchPassword()->emailBox->setText("mina@example.org");
  return scene;
}

// The roll `risen` points up from where it starts.
std::shared_ptr<Scene> creditsAt(float risen) {
  std::shared_ptr<Title> screen;
  auto scene = titleWith(screen);
  screen->CreditAction();
  Credit* roll = screen->credit();
  roll->stopRolling();
  float height = roll->content->contentSize().height;
  roll->scrollView->setContentOffset(Vec2(0, std::min(0.0f, Credit::kStartTop - height + risen)));
  return scene;
}

// A little way up, and where the roll comes to rest.
std::shared_ptr<Scene> credits() {
  return creditsAt(330);
}
std::shared_ptr<Scene> creditsEnd() {
  return creditsAt(1e6f);
}

const ShotRegistrar kTitle{Shot{"Title", title}};
const ShotRegistrar kDeleteId{Shot{"Title-delete-id", deleteId}};
const ShotRegistrar kResetPassword{Shot{"Title-reset-password", resetPassword}};
const ShotRegistrar kCredits{Shot{"Title-credits", credits, 1.0f}};
const ShotRegistrar kCreditsEnd{Shot{"Title-credits-end", creditsEnd, 1.0f}};

}  // namespace
}  // namespace vantorra
