#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/state/Records.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/RecordHolder.h"
#include "routes/RouteEditHost.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class OpenRoute;
class RouteTrend;
class SelectPlanes;
class SelectService;
class Sprite;

// One route of the company on screen: its ends, distance and flight time, the last turn's
// figures against the turn before, fares per class against the basic fare, aircraft, schedule,
// cabin service and meals, code share and rivals. From it the player steps through the route
// list, goes to the route's airports, changes its aircraft, schedule and fares or service in the
// route-opening steps shown as its pop-ups, sees the revenue trend, turns the route round and
// closes it (or cancels its code share). The route is held by its id, so that it stays the same
// route whatever moves under it.
class RouteDetail : public CVTLayer, public RecordHolder, public RouteEditHost {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr float kPopupSeconds = 0.2f;
  static constexpr int kHelpTopic = 12;
  static constexpr int kServices = 14;
  static constexpr int kMeals = 6;
  enum RequestTag : std::int32_t {
    kFareScheduleTag = 0,
    kPlaneTag = 1,
    kServiceTag = 2,
    kCloseTag = 3,
    kSwapTag = 4,
    kCancelShareTag = 5,
  };
  static constexpr const char* kFareSchedulePath = "RU_Dodove/route/change_fare_schedule.php";
  static constexpr const char* kPlanePath = "RU_Dodove/route/change_plane.php";
  static constexpr const char* kServicePath = "RU_Dodove/route/change_service.php";
  static constexpr const char* kClosePath = "RU_Dodove/route/close_route_2.php";
  static constexpr const char* kSwapPath = "RU_Dodove/route/swap_cities.php";

  static std::shared_ptr<RouteDetail> create() { return createScreen<RouteDetail>(); }
  bool init() override;

  void updateView();
  void Left();
  void Right();
  void Swap();
  void CloseRoute();
  void CloseMessageYes();
  void RouteTrendAction();
  void CloseRouteTrend();
  void loadRouteTrendVC();
  void showRouteTrendVC(int show);
  RouteTrend* routeTrend() const { return routeTrend_.get(); }

  // The route's changes in the route-opening steps, each a pop-up over this screen.
  void SelectPlaneAction();
  void OpenRouteAction();
  void SelectServiceAction();
  void loadSelectPlanesVC();
  void loadOpenRouteVC();
  void loadSelectServiceVC();
  void showSelectPlanesVC(int show);
  void showOpenRouteVC(int show);
  void showSelectServiceVC(int show);
  // The steps' Back: what changed against the route is sent.
  void CloseSelectPlane() override;
  void CloseOpenRoute() override;
  void CloseSelectService() override;
  SelectPlanes* selectPlanes() const { return selectPlanes_.get(); }
  OpenRoute* openRoute() const { return openRoute_.get(); }
  SelectService* selectService() const { return selectService_.get(); }

  void responseFromServer(const std::string& reply) override;
  // After a download: the same route by its id, its list place made again; closes when the
  // route is gone.
  void findRecordsAgain() override;

  std::int32_t shownRouteId() const { return shownRouteId_; }
  // Whether the screen was opened on one route (from an aircraft, the map or the alliance mail)
  // rather than from the route list, whose rows its arrows step through.
  bool openedOnOneRoute() const;

  // The labels and buttons, for the layout and for those who read them.
  Label* banner = nullptr;
  Label* city0Label = nullptr;
  Label* city1Label = nullptr;
  Label* airport0Label = nullptr;
  Label* airport1Label = nullptr;
  Label* distanceLabel = nullptr;
  Label* flightTimeLabel = nullptr;
  Sprite* classPicture = nullptr;
  Sprite* codeShareIcon = nullptr;
  // The last turn: profit, traffic, occupancy, satisfaction, with their captions and marks.
  enum Figure : int { kProfit, kTraffic, kOccupancy, kSatisfaction, kFigureCount };
  std::array<Label*, kFigureCount> figureCaptions{};
  std::array<Label*, kFigureCount> figures{};
  std::array<Label*, 3> figureMarks{};
  std::array<Label*, 5> planeLabels{};
  Label* scheduleLabel = nullptr;
  Label* scheduleMark = nullptr;
  Label* fareCaption = nullptr;
  std::array<Sprite*, 3> farePictures{};
  std::array<Label*, 3> fareLabels{};
  std::array<Label*, 3> ratioLabels{};
  std::array<Label*, 3> fareMarks{};
  std::array<Label*, 3> classOccupancyCaptions{};
  std::array<Label*, 3> classOccupancyLabels{};
  Label* serviceCaption = nullptr;
  Label* mealCaption = nullptr;
  std::array<Sprite*, kServices> serviceIcons{};
  std::array<Sprite*, kMeals> mealPictures{};
  Label* competitorLabel = nullptr;
  MenuItemSprite* leftArrow = nullptr;
  MenuItemSprite* rightArrow = nullptr;
  MenuItemSprite* trendButton = nullptr;
  MenuItemSprite* swapButton = nullptr;
  MenuItemSprite* closeButton = nullptr;
  MenuItemSprite* planeEditButton = nullptr;
  MenuItemSprite* fareEditButton = nullptr;
  MenuItemSprite* serviceEditButton = nullptr;
  std::array<MenuItemSprite*, 2> airportButtons{};

 private:
  void createLayout();
  // currentRoute from where the screen was opened.
  void findRoute();
  // currentRoute := the route of the list's row at listPosition.
  void routeOfListPosition();
  RouteRecord& route() const;
  void showFigures(const RouteRecord& r, const PrevTurnRoute& before);
  void showFares(const RouteRecord& r, const PrevTurnRoute& before);
  void serviceCheck(const RouteRecord& r);
  int totalmealCount(const RouteRecord& r) const;
  void mealCheck(const RouteRecord& r);
  void showCompetitors(const RouteRecord& r);
  void step(int by);
  void askToConfirm(int messageId);
  void sendForRoute(int tag, const char* path);
  void closed(const std::string& reply);
  void swapped(const std::string& reply);
  void shareCancelled(const std::string& reply);
  void faresScheduleChanged(const std::string& reply);
  void planesChanged(const std::string& reply);
  void serviceChanged(const std::string& reply);
  // Back from a step: the route page of help again.
  void stepClosed();
  // A pop-up faded in over the screen, or out and then removed.
  template <class T>
  void showPopUp(std::shared_ptr<T>& slot, int show);
  // The row of the route a request was sent for, by its id; -1 when a download took it.
  int rowOfRequest() const;

  Menu* menu_ = nullptr;
  std::string font_;
  std::shared_ptr<RouteTrend> routeTrend_;
  std::shared_ptr<SelectPlanes> selectPlanes_;
  std::shared_ptr<OpenRoute> openRoute_;
  std::shared_ptr<SelectService> selectService_;
  // What a change of aircraft sent: the new ids and the schedule they keep.
  std::array<std::int32_t, 5> sentPlaneIds_{};
  std::int32_t planeChangeSchedule_ = 0;
  std::int32_t shownRouteId_ = 0;
  std::int32_t requestRouteId_ = 0;
};

}  // namespace vantorra
