#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "routes/CompetitorHost.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Sprite;
class ViewCompetitor;

// The first step of opening a route: for the two marked cities and the chosen class, the
// distance and flight time, the own aircraft that could fly it, the slots, desks and offices at
// both ends (each missing one leads to its airport), and the airlines already on the pair, which
// it asks the server for. Open Route goes on to the aircraft.
class MakeRoute : public CVTLayer, public CompetitorHost {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr int kHelpTopic = 7;
  static constexpr int kRequestTag = 0;
  // The airport icons' tags: slot, counter (cargo: storage) and office at A, then at B.
  enum Icon : int { kSlotA, kCounterA, kOfficeA, kSlotB, kCounterB, kOfficeB, kIconCount };

  static std::shared_ptr<MakeRoute> create() { return createScreen<MakeRoute>(); }
  bool init() override;

  void requestCompetitorData();
  void responseFromServer(const std::string& reply) override;
  void updateView();
  // An airport icon: its end's airport opens.
  void SelectIcon(Node* sender);
  // The airline-list and code-share buttons: the list of airlines on the pair, over this step.
  void ViewCompetitorAction();
  void loadViewCompetitorVC();
  void showViewCompetitorVC(int show);
  void CloseViewCompetitor() override;
  ViewCompetitor* viewCompetitor() const { return viewCompetitor_.get(); }

  bool canOpen = true;
  // Open Route waits for the airlines on the pair: the alliance rule reads them.
  bool competitorsKnown = false;
  int partnerRouteCount = 0;
  int eligiblePlaneCount = 0;
  std::string eligiblePlaneText;

  Label* planesLabel = nullptr;
  Label* distanceLabel = nullptr;
  Label* timeLabel = nullptr;
  std::array<Label*, 2> cityLabels{};
  std::array<Label*, 2> airportLabels{};
  std::array<Label*, kIconCount> valueLabels{};
  std::array<Label*, 2> counterCaptions{};
  std::array<MenuItemSprite*, kIconCount> icons{};
  Label* airlinesLabel = nullptr;
  Label* schedulesLabel = nullptr;
  MenuItemSprite* competitorButton = nullptr;
  MenuItemSprite* openButton = nullptr;
  MenuItemSprite* codeShareButton = nullptr;
  MenuItemSprite* backButton = nullptr;

 private:
  void createLayout();
  void showEnd(int end);
  // An icon and its value: fine (yellow, the icon off) or missing (red, the icon leads there).
  void showHolding(int icon, const std::string& picture, const std::string& value, bool fine,
                   bool iconEnabled);

  Menu* menu_ = nullptr;
  bool tutorialHolds_ = false;
  std::shared_ptr<ViewCompetitor> viewCompetitor_;
};

}  // namespace vantorra
