#pragma once

#include <functional>
#include <memory>

#include "engine/LayerColor.h"

namespace vantorra {

class Global;

// The base of every screen: a colour layer that reaches the shared state through `global`.
//
// A modal screen calls setModal(priority): while it is in the running scene one swallowing touch
// handler at that priority takes every touch that nothing before it claimed, so nothing under
// the screen reacts. Its own menus, lists and sliders use lower priorities to be served first.
class VTLayer : public LayerColor {
 public:
  VTLayer();
  ~VTLayer() override;

  // Builds a screen once: constructs it and runs its init(); null when init() fails.
  template <class T, class... Args>
  static std::shared_ptr<T> createScreen(Args&&... args) {
    auto screen = std::make_shared<T>(std::forward<Args>(args)...);
    if (!screen->init()) return nullptr;
    return screen;
  }
  // Layout and texts; the default covers the screen with transparent black.
  virtual bool init();

  // Registers the swallowing handler at this priority from the next entry on (at once when the
  // screen is already running).
  void setModal(int priority);
  bool isModal() const { return isTouchEnabled(); }
  // Modal screens take every touch offered to them.
  bool touchBegan(Touch& touch) override;

  // The cover: opacity 0 at once, then a fade to `opacity` after `delay` seconds; `done` runs
  // when the fade ends.
  void fadeIn(float seconds, std::uint8_t opacity = 150, float delay = 0,
              std::function<void()> done = nullptr);
  // A fade to 0 after `delay` seconds; `done` runs when it ends (a parent removes the screen
  // there).
  void fadeOut(float seconds, std::function<void()> done = nullptr, float delay = 0);
  // The same, removing the screen from its parent at the end of the fade.
  void fadeOutAndRemove(float seconds);

  // A parent's load operation: builds the child screen into the slot unless it is there already,
  // adds it at z with the tag and returns it.
  template <class T>
  T* loadChildScreen(std::shared_ptr<T>& slot, int z, int tag) {
    if (!slot) {
      slot = T::create();
      if (!slot) return nullptr;
      addChild(slot, z, tag);
    }
    return slot.get();
  }
  // A parent's close: fades the child out (after `delay`), then removes it and empties the slot
  // (unless the slot was given a new screen meanwhile).
  template <class T>
  void closeChildScreen(std::shared_ptr<T>& slot, float seconds, float delay = 0) {
    if (!slot) return;
    T* child = slot.get();
    child->fadeOut(
        seconds,
        [&slot, child] {
          if (slot.get() == child) slot.reset();
          child->removeFromParent();
        },
        delay);
  }

  // A parent's show operation: flag 1 fades the child in to 150, any other flag fades it out from
  // 150 and closes it as closeChildScreen does.
  template <class T>
  void showChildScreen(std::shared_ptr<T>& slot, int show, float seconds) {
    if (!slot) return;
    if (show == 1) {
      slot->fadeIn(seconds);
      return;
    }
    slot->setOpacity(150);
    closeChildScreen(slot, seconds);
  }

 protected:
  Global* global;
};

}  // namespace vantorra
