// The start-up screens of a new player, filled in as a player would.
#include "ShotCatalogue.h"
#include "account/IDRegister.h"
#include "engine/EditBox.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

std::shared_ptr<Scene> newUser() {
  useShotLanguage();
  auto scene = Scene::create();
  auto screen = IDRegister::create();
  screen->idBox->setText("skyline42");
  screen->passwordBox->setText("runway88");
  screen->confirmBox->setText("runway88");
  screen->nicknameBox->setText("Mina");
  scene->addChild(screen);
  return scene;
}

const ShotRegistrar kNewUser{Shot{"IDRegister", newUser}};

}  // namespace
}  // namespace vantorra
