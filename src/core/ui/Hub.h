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

  // --- the world map's buttons
  // The city popup's marking button: marks the tapped city as an end of a new route.
  virtual void SetCityToRoute() = 0;
  // The class chooser's icons: 0 passenger, 1 cargo.
  virtual void SelectRouteType(int iconTag) = 0;
  // The city popup's go-to-airport button.
  virtual void ViewAirport() = 0;
  // The airport screen's Back: the screen goes and what opened it comes back.
  virtual void CloseAirport() = 0;
  // --- the airport lists' and the new airport form's back buttons
  virtual void CloseAirportList() = 0;
  virtual void CloseMyAirportList() = 0;
  virtual void CloseBuildAirport() = 0;
  // The help buttons of the screens: the help page of Global::helpTopic.
  virtual void HelpAction() = 0;
  // The tutorial's pointer, a node of the running scene that the map places.
  virtual Node* tutorialPointer() = 0;

  // --- the status bar's buttons
  virtual void MailAction() = 0;
  virtual void AlarmAction() = 0;
  // The mail panel's back button.
  virtual void CloseMail() = 0;

  // --- the setting panels, the help panel and the credit screen: their closing buttons
  virtual void CloseHelp() = 0;
  virtual void CloseOption() = 0;
  virtual void CloseChannelInfo() = 0;
  // The account panel's back button, whose tag 1 marks a change to send.
  virtual void CloseChangeUserInfo(int buttonTag) = 0;
  virtual void CloseInApp() = 0;

  // --- the end-of-game show: opened when the card of the channel's end turn is closed, left by
  // its exit button
  virtual void EndingAction() = 0;
  virtual void CloseEnding() = 0;

  // --- the back buttons of the news, the notices and alarms, and the notification settings
  virtual void CloseNews() = 0;
  virtual void CloseAlarm() = 0;
  virtual void ClosePushAlarm() = 0;

  // --- the company's screens: their back buttons, which close them (the staff and investment
  // screens' also send the levels they changed)
  virtual void CloseReport() = 0;
  virtual void CloseHuman() = 0;
  virtual void CloseInvestment() = 0;
  virtual void CloseRank() = 0;
  // --- the owned fleet: the list by model, the list by aircraft, an aircraft's detail and its
  // captain editor
  virtual void ClosePlaneList() = 0;
  virtual void PlaneListDetailAction() = 0;
  virtual void ClosePlaneListDetail() = 0;
  virtual void ClosePlaneDetail() = 0;
  virtual void GoRouteFromPlaneDetail() = 0;
  virtual void SetCaptainAction() = 0;
  virtual void OKFromSetCaptain() = 0;
  virtual void CloseSetCaptain() = 0;

  // The order hub's Back.
  virtual void CloseOrderPlane() = 0;

  // --- the route list's and the route detail's exits: the list's Back, the detail's Back (back
  // to where it was opened from) and its airport buttons (the place index city * 3 + place)
  virtual void CloseRouteList() = 0;
  virtual void CloseRouteDetail() = 0;
  virtual void GoAirportFromRoute(int placeIndex) = 0;
  // --- the alliance list's and the own alliance's back buttons (the latter also after the
  // player has left or closed the alliance)
  virtual void CloseAllianceList() = 0;
  virtual void CloseAllianceManage() = 0;

  // --- the route-opening wizard: its steps' Back, Next and Cancel, an airport icon of its first
  // step, and OK of the route opened
  virtual void CloseMakeRoute() = 0;
  virtual void OpenRouteFromMakeRoute() = 0;
  virtual void AirportFromMakeRoute() = 0;
  virtual void NextFromSelectPlanes() = 0;
  virtual void CancelFromSelectPlanes() = 0;
  virtual void BackFromSelectPlanes() = 0;
  virtual void NextFromOpenRoute() = 0;
  virtual void BackFromOpenRoute() = 0;
  virtual void CancelFromOpenRoute() = 0;
  virtual void BackFromSelectService() = 0;
  virtual void CancelFromSelectService() = 0;
  virtual void OkFromEndMakeRoute() = 0;
};

// The main game screen under the running scene, or null while it is not shown.
Hub* runningHub();
// The main game screen as a node, for walking down the child tags.
Node* runningHubNode();

}  // namespace vantorra
