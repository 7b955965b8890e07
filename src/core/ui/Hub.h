#pragma once

namespace vantorra {

class Node;

// What the main game screen offers the screens under it. It is the running scene's child
// tagged TAG_MAIN_SCREEN.
class Hub {
 public:
  virtual ~Hub() = default;
  // Closes the current screen and opens the one named by Global::viewId.
  virtual void changeView() = 0;
  // Advances the tutorial by one step.
  virtual void tutorialRun() = 0;
  virtual void updateMoneyView() = 0;
};

// The main game screen under the running scene, or null while it is not shown.
Hub* runningHub();
// The main game screen as a node, for walking down the child tags.
Node* runningHubNode();

}  // namespace vantorra
