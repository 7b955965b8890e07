#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "account/HubChoice.h"
#include "core/ui/CVTLayer.h"

namespace vantorra {

class CustomScrollView;
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Sprite;

// The last step of a new airline: the city that becomes its main hub. The server's current
// figures of every city come first; then three linked lists (area, country, city) offer the
// cities with an airport in service, the world map shows the chosen one with its players and
// levels, and Next registers it.
class SelectMainHub : public CVTLayer {
 public:
  // The screen takes every touch after its lists and buttons have seen it.
  static constexpr int kTouchPriority = 1;
  static constexpr int kListPriority = 0;
  // Request tags.
  static constexpr int kFiguresTag = 100;
  static constexpr int kChoiceTag = 101;
  static constexpr float kRowHeight = 44;
  // A touch that moves further than this is a scroll, not a choice.
  static constexpr float kTapSlop = 10;
  // Next's tag: live, or inert.
  static constexpr int kNextLive = 0;
  static constexpr int kNextInert = 1;

  enum ListKind { kAreaList, kCountryList, kCityList, kListCount };

  static std::shared_ptr<SelectMainHub> create() { return createScreen<SelectMainHub>(); }
  bool init() override;

  // The figures request.
  void getCityInfo();
  // Ranks the choices and builds the three lists from the current choice.
  void getOrder();
  // Makes the chosen city the main hub in Global and shows it.
  void updateView();

  // The rows of a list, then their places and the current row's mark.
  void setScrollAreaLabels();
  void setScrollCountryLabels();
  void setScrollCityLabels();
  void drawScrollAreaLabels();
  void drawScrollCountryLabels();
  void drawScrollCityLabels();

  // A tap inside a list at a point of the screen.
  void touchArea(Vec2 point);
  void touchCountry(Vec2 point);
  void touchCity(Vec2 point);
  // The caption buttons: each shows or hides its list.
  void Area();
  void Country();
  void City();
  void showScrollView();

  void Next();
  void CloseMessageYes();
  void responseFromServer(const std::string& reply) override;

  bool touchBegan(Touch& touch) override;
  void touchEnded(Touch& touch) override;

  bool nextIsLive() const;
  // The row a point of the screen falls on in a list, before any clamping.
  int rowAt(ListKind list, Vec2 point) const;
  // A city is chosen and can be registered.
  bool hasChoice() const;

  int chosenArea = 0;
  int chosenCountry = 0;
  int chosenCity = 0;
  HubOrder order;
  std::array<bool, kListCount> listShown{true, true, true};
  // The lists are built (the figures were handled); until then touches choose nothing.
  bool listsBuilt = false;
  Vec2 touchStart;

  std::array<CustomScrollView*, kListCount> lists{};
  std::array<LayerColor*, kListCount> backings{};
  std::array<Label*, kListCount> captions{};
  std::array<MenuItemSprite*, kListCount> toggles{};
  Sprite* marker = nullptr;
  Label* markerUsers = nullptr;
  Label* markerLevels = nullptr;
  MenuItemSprite* nextButton = nullptr;
  MenuItemSprite* backButton = nullptr;

 protected:
  void requestFailed(const Completion& completion) override;

 private:
  void createLayout();
  void createList(ListKind list);
  void fillList(ListKind list, const std::vector<std::string>& names);
  void markRow(ListKind list, int rank);
  void scrollToTop(ListKind list);
  void setNextLive(bool live);
  // Puts the marker's tip on the city, its card above it or, near the top, below it.
  void placeMarker(Vec2 city);
  void figuresAnswered(const std::string& reply);
  void choiceAnswered(const std::string& reply);
  // Closing the alert of a failed figures request asks again while nothing can be chosen.
  void askAgainIfStuck();
  static void routeAlertCloses();

  Menu* menu_ = nullptr;
  std::array<LayerColor*, kListCount> rowMarks_{};
  bool askAgain_ = false;
};

}  // namespace vantorra
