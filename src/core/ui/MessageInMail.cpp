/*
 * Turns the scene's message box into one that belongs to a single screen. It finds its owner
 * through parent(), closes through the owner, and lets the owner's role decide what OK and closing
 * do beyond that.
 */
#include "core/ui/MessageInMail.h"

#include "core/state/Global.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/PrivateMessageOwner.h"
#include "core/ui/Root.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

namespace vantorra {

using Role = PrivateMessageOwner::Role;

bool MessageInMail::init() {
  if (!Message::init()) return false;
  sceneWide_ = false;
  // The base init used Message's own kTouchPriority of -161; this second call applies the -175
  // declared in this class.
  setModal(kTouchPriority);
  return true;
}

void MessageInMail::onEnter() {
  menu_->setTouchPriority(kRaisedMenuPriority);
  Message::onEnter();
}

PrivateMessageOwner* MessageInMail::owner() const {
  return dynamic_cast<PrivateMessageOwner*>(parent());
}

// Goes through the owner so that it also lets go of its pointer. If the box only removed itself,
// the owner would still hold it and loadMessageVC would never build another.
void MessageInMail::closeBox() {
  if (PrivateMessageOwner* o = owner()) {
    o->showMessageVC(false, false);
  } else {
    closeMessageVCAnimationDidStop();
  }
}

void MessageInMail::quitRouting() {
  PrivateMessageOwner* o = owner();
  if (!o) return;
  // The box goes first; the owner may be gone by the time the root scene has acted.
  Role role = o->messageRole();
  int id = id_;
  auto keep = self();
  // Quit calls closeBox again after this returns, but closing_ is set by then and the second call
  // has no effect.
  closeBox();
  if (role == Role::kChannel && (id == MSG_CHANNEL_DATA_REMOVED || id == MSG_GOODBYE)) {
    if (Root* root = runningRoot()) root->ChangeViewByMessageClose(id);
  }
  if ((role == Role::kPassword && id == MSG_PASSWORD_CHANGED) ||
      (role == Role::kNickname && id == MSG_CHANGE_APPLIED)) {
    Scene* scene = Director::instance().runningScene();
    Node* panel = scene ? screenUnderMain(*scene, {TAG_SETTING_PANEL}) : nullptr;
    if (auto* target = dynamic_cast<MessageCloseTarget*>(panel)) {
      target->ChangeViewByMessageClose(id);
    }
  }
}

void MessageInMail::runConfirm() {
  PrivateMessageOwner* o = owner();
  // These owners answer OK themselves and the stored handler is not run; the other roles fall
  // through to it.
  if (o && (o->messageRole() == Role::kMail || o->messageRole() == Role::kChannel ||
            o->messageRole() == Role::kAccount)) {
    auto keep = self();
    o->CloseMessageYes();
    return;
  }
  Message::runConfirm();
}

}  // namespace vantorra
