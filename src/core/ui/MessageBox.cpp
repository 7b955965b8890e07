/*
 * Puts at most one open message box on the running scene and fades it in or removes it. A request
 * writes its kind and id to Global, loadMessageVC builds a box from them if none is open, and
 * showMessageVC starts the fade.
 */
#include "core/ui/MessageBox.h"

#include "core/state/Global.h"
#include "core/ui/Message.h"
#include "core/ui/Root.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace vantorra {

Message* sceneMessageBox() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  // A box that is on its way out no longer counts as shown.
  for (const auto& child : scene->children()) {
    // The tag is checked as well as the class, and only direct children of the scene are looked
    // at.
    auto* box = dynamic_cast<Message*>(child.get());
    if (box && child->tag() == TAG_MESSAGE_BOX && !box->isClosing()) return box;
  }
  return nullptr;
}

void forgetMessageExtraText() {
  Global::sharedGlobal().messageExtraText.clear();
}

void showMessageBox(BoxKind kind, int messageId) {
  Global& g = Global::sharedGlobal();
  // Kind and id must be stored before the load, since Message::init reads them from Global while
  // the box is being created.
  g.messageKind = kind;
  g.messageId = static_cast<MessageId>(messageId);
  loadMessageVC(false);
}

void showDelayMessageBox(BoxKind kind, int messageId) {
  Global& g = Global::sharedGlobal();
  g.messageKind = kind;
  g.messageId = static_cast<MessageId>(messageId);
  loadMessageVC(true);
}

void loadMessageVC(bool delayed) {
  Scene* scene = Director::instance().runningScene();
  if (scene && !sceneMessageBox()) {
    auto box = Message::create();
    scene->addChild(box, Message::kZOrder, TAG_MESSAGE_BOX);
    if (Root* root = runningRoot()) root->messageBoxChanged(box.get());
  }
  // Cleared only after create, because init takes the extra text from Global.
  forgetMessageExtraText();
  showMessageVC(true, delayed);
}

void showMessageVC(bool show, bool delayed) {
  Message* box = sceneMessageBox();
  if (!box) return;
  if (show) {
    box->show(delayed);
  } else {
    box->closeMessageVCAnimationDidStop();
  }
}

}  // namespace vantorra
