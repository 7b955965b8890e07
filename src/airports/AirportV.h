#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Sprite;

// The living picture of the airport place the hub shows: its backdrop by day or by night, the
// terminal of its style and level, its runways, fuel tanks, warehouse with two shuttling trucks
// and maintenance shop, windsocks, a radar and up to three aircraft with their shadows that
// land, taxi to the gate, wait, taxi out and take off again.
class AirportV : public VTLayer {
 public:
  static constexpr float kFrameSeconds = 0.2f;
  static constexpr float kPlaneSeconds = 0.05f;
  static constexpr int kWaypointCount = 12;
  static constexpr int kSprites = 6;  // 0, 2, 4 aircraft; 1, 3, 5 their shadows
  static constexpr int kWindsocks = 7;
  static constexpr int kGate = 5;
  static constexpr int kGone = 11;
  // Ticks of waiting at the gate and after take-off: 20 seconds.
  static constexpr int kWaitTicks = 400;

  // One taxiing sprite: its path in half-scale points from the top left of the 568 by 320 half
  // screen.
  struct TaxiTrack {
    float speed = 1;
    std::array<Vec2, kWaypointCount> waypoints{};
    std::array<float, kWaypointCount> speedFactors{};
    std::array<int, kWaypointCount> frames{};
    int target = 0;
    int waypointCount = kWaypointCount;
    int waitTicks = 0;
  };

  static std::shared_ptr<AirportV> create() { return createScreen<AirportV>(); }
  AirportV();
  ~AirportV() override;
  bool init() override;

  void getCurrentTime();
  void initPlaneAnimationData();
  void updateView();
  void startTimerAnimation();
  void offTimerAnimation();
  void startTimerPlaneAnimation();
  void offTimerPlaneAnimation();
  void firedTimerAnimation();
  void firedTimerPlaneAnimation();
  void moveTrucks();
  void endMoveTrucksAnimationDidStop();
  // Puts pair k (aircraft and shadow) on waypoint d of their tracks.
  void placePair(int pair, int waypoint);

  bool nightMode = false;
  int windsockFrame = 0;
  int shopFrame = 0;
  int radarFrame = 0;
  bool lightFadingOut = false;
  float lightOpacity = 0;
  std::array<std::string, 3> liverySuffixes{};
  std::array<int, 3> liveries{};
  std::array<Vec2, 8> buildingPositions{};
  std::array<TaxiTrack, kSprites> taxiTracks{};

  Sprite* background = nullptr;
  Sprite* terminal = nullptr;
  std::array<Sprite*, 3> runwaySprites{};
  std::array<Sprite*, kWindsocks> windsocks{};
  std::array<Sprite*, 3> tanks{};
  std::array<Sprite*, 3> tankLights{};
  Sprite* shop = nullptr;
  Sprite* shopLight = nullptr;
  Sprite* warehouse = nullptr;
  Sprite* warehouseLight = nullptr;
  std::array<Sprite*, 2> trucks{};
  std::array<Sprite*, kSprites> planes{};
  Sprite* radar = nullptr;

 private:
  void createLayout();
  Sprite* addImage(Vec2 at);
  Sprite* addImage(Vec2 at, float scaleX, float scaleY);
  // The picture's file, with "_night" before its extension by night.
  std::string picture(const std::string& file) const;
  void stepSprite(int index);
  void setPlaneFrame(int index, int frame);
  int sizeVariant() const;
};

// A half-scale point of the 568 by 320 half screen on the 1136 by 640 picture.
Vec2 pictureFromHalfScale(Vec2 half);

}  // namespace vantorra
