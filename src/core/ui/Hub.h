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
  // The help buttons of the screens: the help page Global::helpTopic.
  virtual void HelpAction() = 0;

  // --- the world map's buttons
  // The city popup's marking button: marks the tapped city as an end of a new route.
  virtual void SetCityToRoute() = 0;
  // The class chooser's icons: 0 passenger, 1 cargo.
  virtual void SelectRouteType(int iconTag) = 0;
  // The city popup's go-to-airport button.
  virtual void ViewAirport() = 0;
  // The tutorial's pointer, a node of the running scene that the map places.
  virtual Node* tutorialPointer() = 0;

  // --- the status bar's buttons
  virtual void MailAction() = 0;
  virtual void AlarmAction() = 0;

  // --- the end-of-game show: opened when the card of the channel's end turn is closed, left by
  // its exit button
  virtual void EndingAction() = 0;
  virtual void CloseEnding() = 0;

  // --- the back buttons of the news, the notices and alarms, and the notification settings
  virtual void CloseNews() = 0;
  virtual void CloseAlarm() = 0;
  virtual void ClosePushAlarm() = 0;
};

// The main game screen under the running scene, or null while it is not shown.
Hub* runningHub();
// The main game screen as a node, for walking down the child tags.
Node* runningHubNode();

}  // namespace vantorra
