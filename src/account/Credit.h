#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class ScrollView;

// The credits roll over the title: who makes the game and the open-source programs, fonts and
// data it is built with, on two pictures that scroll slowly up under the client's version. The
// player may drag it too. While it is up, the title's buttons do not react.
class Credit : public VTLayer {
 public:
  // Ahead of the title's own controls, so nothing under the roll reacts.
  static constexpr int kTouchPriority = -145;
  static constexpr int kScrollPriority = -146;
  static constexpr int kMenuPriority = -147;
  static constexpr Size kViewSize{500, 640};
  static constexpr float kViewX = 304;
  // The top of the content starts this far above the bottom of the view.
  static constexpr float kStartTop = 370;
  // Room below the lower picture.
  static constexpr float kBottomRoom = 150;
  static constexpr float kRollSpeed = 60;  // points a second
  static constexpr float kVersionDrop = 200;

  static std::shared_ptr<Credit> create() { return createScreen<Credit>(); }
  bool init() override;
  void onEnter() override;
  void onExit() override;

  // One step of the roll: up until the bottom of the content is in view.
  void update(float dt) override;
  void stopRolling();
  bool isRolling() const { return rolling_; }

  ScrollView* scrollView = nullptr;
  Node* content = nullptr;
  Label* versionLabel = nullptr;
  Menu* menu = nullptr;
  // The lowest point the roll's texts reach, from the top of the lower picture; it must stay
  // inside that picture.
  float listBottom = 0;
  float listPictureHeight = 0;
  // What the back button runs.
  std::function<void()> onBack;

 private:
  void buildHead(float top, float width);
  float buildList(float top);

  // The parent's menus that the roll turned off, to turn on again when it goes.
  std::vector<std::weak_ptr<Node>> disabledMenus_;
  bool rolling_ = false;
};

}  // namespace vantorra
