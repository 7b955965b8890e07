#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/VTLayer.h"

namespace vantorra {

class CustomScrollView;
class Global;
class Label;
class Menu;
class MenuItemSprite;
class Node;
class ScrollView;
class Sprite;

// The closing show of a channel, seen once: the company's final value and cash come in beside
// the captain, the rank lands, the rank's bonus rises, an airliner sweeps it all away, and the
// company's routes roll up like the credits of a film under changing skies until the exit button
// is pressed.
class EndingVC : public VTLayer {
 public:
  static constexpr int kTouchPriority = -175;
  static constexpr int kMenuPriority = -176;
  static constexpr int kListPriority = -176;
  static constexpr int kZOrder = 10010;
  // The layout factor of the show's positions.
  static constexpr float kLayoutFactor = 2.0f;
  static constexpr float kRowHeight = 54;
  static constexpr int kRowLabels = 18;
  static constexpr float kTimerSeconds = 0.02f;
  // Points the list rises a tick at speed 1.
  static constexpr float kScrollStep = 3;
  // Ticks between two skies behind the list.
  static constexpr int kTicksPerSky = 500;
  // Skies 1 to 9 take turns behind the list; 10 closes it.
  static constexpr int kSkyCount = 9;
  static constexpr int kFinalSky = 10;

  static std::shared_ptr<EndingVC> create() { return createScreen<EndingVC>(); }
  bool init() override;

  // The show's steps, each started by the one before.
  void BonusEndAnimationDidStop1();
  void BonusEndAnimationDidStop2();
  void PlaneEndAnimationDidStop1();
  void PlaneEndAnimationDidStop2();
  void StartScrollAnimationDidStop();
  void TimerOn();
  // Stops the rolling list; the hub calls it before it closes the screen.
  void TimerOff();
  bool timerRunning() const;
  void TimerFired();

  // The route list: its content, one row label refilled, the rows the labels hold for the list's
  // offset, and their places.
  void initScrollList();
  void updateScrollListUnit(int row);
  void updateScrollList();
  void drawScrollList();
  void scrollViewDidScroll(ScrollView* view);

  // Rows, the content's offset D of the row formula, and the height of the whole content.
  int rowCount = 0;
  float contentOffset = 0;
  float contentHeight = 0;
  // The first of the rows that the row labels hold.
  int firstRow = 0;
  int skyNumber = 1;
  int tickCount = 0;
  float scrollSpeed = 1.0f;

  Sprite* background = nullptr;
  Sprite* character = nullptr;
  Sprite* star = nullptr;
  Label* companyNameLabel = nullptr;
  Label* companyValueLabel = nullptr;
  Label* cashLabel = nullptr;
  Sprite* rankPicture = nullptr;
  Label* rankLabel = nullptr;
  Sprite* bonusPicture = nullptr;
  Label* bonusLabel = nullptr;
  Sprite* airplane = nullptr;
  Sprite* topBar = nullptr;
  Sprite* bottomBar = nullptr;
  MenuItemSprite* exitButton = nullptr;
  CustomScrollView* routeList = nullptr;
  std::array<Label*, kRowLabels> rowLabels{};

 private:
  void createLayout();
  void startTimeline();
  void showSky(int number);
  int rank() const;

  Menu* menu_ = nullptr;
};

// The credits a rank earns at the end of a channel, 0 for none.
int rankBonus(int rank);
// The bonus label: "X" and the bonus over the server's divisor, empty without a bonus.
std::string endingBonusText(int rank, int divisor);
// The rank on the laurel: the number, or "-" for a company without a rank.
std::string endingRankText(int rank);
// A row of the route list for the route at `row` of the player's own company.
std::string endingRouteText(const Global& global, int row);

}  // namespace vantorra
