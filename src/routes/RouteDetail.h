#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/state/Records.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/RecordHolder.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class RouteTrend;
class Sprite;

// One route of the company on screen: its ends, distance and flight time, the last turn's
// figures against the turn before, fares per class against the basic fare, aircraft, schedule,
// cabin service and meals, code share and rivals. From it the player steps through the route
// list, goes to the route's airports, sees the revenue trend, turns the route round and closes
// it (or cancels its code share). The route is held by its id, so that it stays the same route
// whatever moves under it.
class RouteDetail : public CVTLayer, public RecordHolder {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr float kPopupSeconds = 0.2f;
  static constexpr int kHelpTopic = 12;
  static constexpr int kServices = 14;
  static constexpr int kMeals = 6;
  enum RequestTag : std::int32_t { kCloseTag = 3, kSwapTag = 4, kCancelShareTag = 5 };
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
  // The row of the route a request was sent for, by its id; -1 when a download took it.
  int rowOfRequest() const;

  Menu* menu_ = nullptr;
  std::string font_;
  std::shared_ptr<RouteTrend> routeTrend_;
  std::int32_t shownRouteId_ = 0;
  std::int32_t requestRouteId_ = 0;
};

}  // namespace vantorra
