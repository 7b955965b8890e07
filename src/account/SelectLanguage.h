#pragma once

#include <array>
#include <memory>

#include "core/text/Language.h"
#include "engine/Layer.h"

namespace vantorra {

class Global;
class Label;
class Menu;
class MenuItemSprite;
class MenuItemToggle;
class Node;
class Scene;

// The language choice at every start, before the root scene: the eight languages with the
// stored one marked. A tap stores the new choice at once; Next leaves for the root scene, which
// loads the texts of the language chosen then.
class SelectLanguage : public Layer {
 public:
  static constexpr float kTransitionSeconds = 0.5f;

  // A new scene holding a new language choice.
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<SelectLanguage> create();
  SelectLanguage();
  bool init();

  // Every language item's handler; the sender's tag is its language.
  void SelectLanguageAction(Node* sender);
  // Marks the current language alone and sets the font-size adjustment for it.
  void updateView();
  // Replaces the scene by a new root scene.
  void Next();

  MenuItemToggle* languageItem(int language) const { return items_.at(language); }
  MenuItemSprite* nextButton() const { return nextButton_; }
  Label* heading() const { return heading_; }

 private:
  void readStoredLanguage();
  void createLayout();
  void readNotificationSwitches();

  Global* global;
  Menu* menu_ = nullptr;
  std::array<MenuItemToggle*, kLanguageCount> items_{};
  MenuItemSprite* nextButton_ = nullptr;
  Label* heading_ = nullptr;
};

}  // namespace vantorra
