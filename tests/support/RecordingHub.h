/*
 * Stands in for the main screen in tests: every operation but tutorialPointer() appends its own
 * name to one shared list and does nothing more. A test acts on a screen that holds this hub, then
 * reads the list for what was called and in which order. Operations that take a number add it to
 * the name after a space. The class never empties the list, so entries pile up for as long as the
 * object lives.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ui/Hub.h"
#include "engine/Node.h"

namespace vantorra {

// A main screen that records which of its operations the screens under it call, by name.
class RecordingHub : public Node, public Hub {
 public:
  // The names are plain literals that the compiler cannot check against the methods, so renaming
  // an operation means changing its literal and the tests that look for it.
  void changeView() override { calls.push_back("changeView"); }
  void tutorialRun() override { calls.push_back("tutorialRun"); }
  void updateMoneyView() override { calls.push_back("updateMoneyView"); }
  void SetCityToRoute() override { calls.push_back("SetCityToRoute"); }
  // The tag becomes part of the entry: a call with 2 records "SelectRouteType 2".
  void SelectRouteType(int iconTag) override {
    calls.push_back("SelectRouteType " + std::to_string(iconTag));
  }
  void ViewAirport() override { calls.push_back("ViewAirport"); }
  void CloseAirport() override { calls.push_back("CloseAirport"); }
  void HelpAction() override { calls.push_back("HelpAction"); }
  // Leaves no entry in the list. The node belongs to this hub, so the pointer is never null but is
  // good only while the hub lives.
  Node* tutorialPointer() override { return &pointer; }
  void MailAction() override { calls.push_back("MailAction"); }
  void AlarmAction() override { calls.push_back("AlarmAction"); }
  void CloseMail() override { calls.push_back("CloseMail"); }
  void CloseHelp() override { calls.push_back("CloseHelp"); }
  void CloseOption() override { calls.push_back("CloseOption"); }
  void CloseChannelInfo() override { calls.push_back("CloseChannelInfo"); }
  // Calls with different tags make different entries, so a test can tell which button was
  // reported.
  void CloseChangeUserInfo(int buttonTag) override {
    calls.push_back("CloseChangeUserInfo " + std::to_string(buttonTag));
  }
  void CloseInApp() override { calls.push_back("CloseInApp"); }
  void EndingAction() override { calls.push_back("EndingAction"); }
  void CloseEnding() override { calls.push_back("CloseEnding"); }
  void CloseNews() override { calls.push_back("CloseNews"); }
  void CloseAlarm() override { calls.push_back("CloseAlarm"); }
  void ClosePushAlarm() override { calls.push_back("ClosePushAlarm"); }
  void ClosePlaneList() override { calls.push_back("ClosePlaneList"); }
  void PlaneListDetailAction() override { calls.push_back("PlaneListDetailAction"); }
  void ClosePlaneListDetail() override { calls.push_back("ClosePlaneListDetail"); }
  void ClosePlaneDetail() override { calls.push_back("ClosePlaneDetail"); }
  void GoRouteFromPlaneDetail() override { calls.push_back("GoRouteFromPlaneDetail"); }
  void SetCaptainAction() override { calls.push_back("SetCaptainAction"); }
  void OKFromSetCaptain() override { calls.push_back("OKFromSetCaptain"); }
  void CloseSetCaptain() override { calls.push_back("CloseSetCaptain"); }
  void CloseOrderPlane() override { calls.push_back("CloseOrderPlane"); }
  void CloseRouteList() override { calls.push_back("CloseRouteList"); }
  void CloseRouteDetail() override { calls.push_back("CloseRouteDetail"); }
  // The index is recorded as given, with no range check, so a negative one shows with its minus
  // sign.
  void GoAirportFromRoute(int placeIndex) override {
    calls.push_back("GoAirportFromRoute " + std::to_string(placeIndex));
  }
  void CloseAllianceList() override { calls.push_back("CloseAllianceList"); }
  void CloseAllianceManage() override { calls.push_back("CloseAllianceManage"); }
  void CloseMakeRoute() override { calls.push_back("CloseMakeRoute"); }
  void OpenRouteFromMakeRoute() override { calls.push_back("OpenRouteFromMakeRoute"); }
  void AirportFromMakeRoute() override { calls.push_back("AirportFromMakeRoute"); }
  void NextFromSelectPlanes() override { calls.push_back("NextFromSelectPlanes"); }
  void CancelFromSelectPlanes() override { calls.push_back("CancelFromSelectPlanes"); }
  void BackFromSelectPlanes() override { calls.push_back("BackFromSelectPlanes"); }
  void NextFromOpenRoute() override { calls.push_back("NextFromOpenRoute"); }
  void BackFromOpenRoute() override { calls.push_back("BackFromOpenRoute"); }
  void CancelFromOpenRoute() override { calls.push_back("CancelFromOpenRoute"); }
  void BackFromSelectService() override { calls.push_back("BackFromSelectService"); }
  void CancelFromSelectService() override { calls.push_back("CancelFromSelectService"); }
  void OkFromEndMakeRoute() override { calls.push_back("OkFromEndMakeRoute"); }

  // As with the other closing operations, nothing is taken out of the scene here; only the entry
  // shows that the screen asked.
  void CloseReport() override { calls.push_back("CloseReport"); }
  void CloseHuman() override { calls.push_back("CloseHuman"); }
  void CloseInvestment() override { calls.push_back("CloseInvestment"); }
  void CloseRank() override { calls.push_back("CloseRank"); }
  void CloseAirportList() override { calls.push_back("CloseAirportList"); }
  void CloseMyAirportList() override { calls.push_back("CloseMyAirportList"); }
  void CloseBuildAirport() override { calls.push_back("CloseBuildAirport"); }

  // Compares whole entries, so an operation with a number must be asked for with it: after
  // SelectRouteType(2), "SelectRouteType" counts 0 and "SelectRouteType 2" counts 1.
  int count(const std::string& name) const {
    int n = 0;
    // The comparison adds 1 when true and 0 when false.
    for (const auto& call : calls) n += call == name;
    return n;
  }

  // Oldest call first. It is public, so a test can compare the whole order or clear it between
  // steps.
  std::vector<std::string> calls;
  // A bare node held by value; this class does not add it to any parent.
  Node pointer;
};

}  // namespace vantorra
