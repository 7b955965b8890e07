#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/VTLayer.h"
#include "main/MapGeometry.h"

namespace vantorra {

class CProgressView;
class DrawOtherRoute;
class DrawRoute;
class Hub;
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
class SpriteBatchNode;
class Texture2D;

// The world map under the game hub: the map pictures, the cities with their names, the player's
// airports and slots, the two route layers, the countdowns of pending slot requests, the city
// popup with the marking of a new route, and the aircraft flying along the routes. It pans,
// pinches (the mouse wheel pinches too), zooms on a double tap and opens a city on a tap. What it
// shows follows the shared state; the hub calls its operations by name after changing it.
//
// Every node is made once, when the layer is built, and afterwards only moved, retextured or
// hidden. Split by duty: GameMainV.cpp (the map, gestures, zoom, labels),
// GameMainVCityInfo.cpp (the popup and the marking), GameMainVFlying.cpp (the aircraft).
class GameMainV : public VTLayer {
 public:
  static constexpr int kCityLabelLimit = 40;
  static constexpr float kLabelFontSize = 20;
  static constexpr int kLabelPool = 60;
  static constexpr int kFlyingPlanes = 10;
  static constexpr int kSlotRequests = 3;
  // The class chooser's icons carry the class they choose as their tag.
  static constexpr int kPassengerIconTag = 0;
  static constexpr int kCargoIconTag = 1;
  // Where the layer puts what it hides.
  static constexpr Vec2 kHiddenAt{0, -100};
  static constexpr Vec2 kPopupHiddenAt{-300, -300};
  // Drawing order, back to front: the map (-2), the other airlines' routes and the own routes
  // (both -1, in that order), the aircraft, the cities' labels, the popup and the route panels.
  static constexpr int kTileZ = -2;
  static constexpr int kRouteZ = -1;
  static constexpr int kPlaneZ = 0;
  static constexpr int kOverlayZ = 1;
  static constexpr int kPopupZ = 2;

  static std::shared_ptr<GameMainV> create() { return createScreen<GameMainV>(); }
  bool init() override;

  // --- the map (GameMainV.cpp)
  // Back to the opening view, everything drawn for it.
  void drawRect();
  // The pictures of the current map style on the tiles; drawMap follows.
  void loadMapImage();
  // The tiles for the current scale and centre, after the clamp and wrap.
  void drawMap();
  void drawRoute();
  void drawOtherRoute();
  // Dots, names, slot labels, the hub marker and the slot-request bars of the cities on screen.
  void showCityLabels();
  // Centres the city at scale 8.
  void zoomInCity(int city);
  // Once a second: the countdowns of the slot requests.
  void updateRequestSlotDisplay();
  // The hub's zoom-out button.
  void ZoomOut();
  // The popup's and the route panels' buttons take taps (the hub's setMenuEnabled).
  void setPopupMenusEnabled(bool enabled);

  // --- the city popup and the route marking (GameMainVCityInfo.cpp)
  void GetSelectedCity();
  void showCityInfo();
  void showRouteCityMark();
  void showRouteCityPannel();
  // 1 shows the passenger/cargo chooser at the marking button, 0 fades it out.
  void showSelectRouteType(int show);
  void SelectAirport0();
  void SelectAirport1();
  void SelectAirport2();
  void CloseCityInfo();
  // Panel A: ends the marking.
  void AirportPannel0();

  // --- the aircraft (GameMainVFlying.cpp)
  void startTimerAnimation();
  void offTimerAnimation();
  void resetFlyingPlane();
  void assignFlyingPlane(int fromEndpoint);
  void firedTimerAnimation();
  void moveFlyingPlane();
  void showFlyingPlane();

  // --- gestures and the zoom animation
  void touchesBegan(const std::vector<Touch*>& touches) override;
  void touchesMoved(const std::vector<Touch*>& touches) override;
  void touchesEnded(const std::vector<Touch*>& touches) override;
  void touchesCancelled(const std::vector<Touch*>& touches) override;
  void calldoubleTapReset() { tapCounter = 0; }
  // Starts the zoom animation of the current zoom mode: hides the labels, steps the scale every
  // 1/60 s, then shows everything again.
  void ZoomInOut();
  void onExit() override;
  void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
             Color3B parentColor) override;

  // A progress bar of the given size and colours.
  static CProgressView* addProgress(Size size, Color3B inner, Color3B border, Color3B background,
                                    Vec2 position, Node* parent);

  // One aircraft drifting along a route; points in map units, x on the chosen copy.
  struct FlyingPlane {
    bool active = false;
    int route = 0;
    Vec2 start;
    Vec2 destination;
    Vec2 current;
    float heading = 0;  // radians
    float speed = 0;    // map units a step
  };

  enum ZoomMode { kZoomNone = 0, kZoomOut = 1, kZoomIn = 2 };

  // Gesture state.
  Vec2 firstTouchPoint{0, -200};
  Vec2 lastTouchPoint{0, -200};
  Vec2 lastTapPoint{0, -200};
  bool tapCandidate = false;
  int gestureFingers = 0;
  float lastPinchDistance = 0;
  float scaleAtTouchStart = kMinMapScale;
  int tapCounter = 0;
  // Zoom animation.
  int zoomMode = kZoomNone;
  float zoomTarget = 1;
  float zoomExponent = 0.2f;

  std::array<FlyingPlane, kFlyingPlanes> flyingPlanes{};

  // The nodes, for the hub and for tests.
  std::array<Sprite*, 8> tiles{};
  std::array<Sprite*, kLabelPool> cityDots{};
  std::array<Label*, kLabelPool> cityNameLabels{};
  std::array<std::array<Sprite*, kPlacesPerCity>, kLabelPool> slotBackgrounds{};
  std::array<std::array<Label*, kPlacesPerCity>, kLabelPool> slotLabels{};
  Sprite* hubMarker = nullptr;
  std::array<CProgressView*, kSlotRequests> requestBars{};
  std::array<Label*, kSlotRequests> requestLabels{};
  DrawOtherRoute* otherRoutes = nullptr;
  DrawRoute* myRoutes = nullptr;
  std::array<Sprite*, kFlyingPlanes> planeSprites{};

  // The city popup: one menu moved to the city, its items and labels at fixed offsets.
  Menu* cityPopup = nullptr;
  std::array<MenuItemSprite*, kPlacesPerCity> airportTabs{};
  Label* airportCodeLabel = nullptr;
  Label* cityLabel = nullptr;
  Label* businessLabel = nullptr;
  Label* slotsLabel = nullptr;
  MenuItemSprite* goAirportButton = nullptr;
  MenuItemSprite* markingButton = nullptr;
  MenuItemSprite* closeButton = nullptr;
  Sprite* routeCityMark = nullptr;
  // The two route panels on the right: A the first city, B the city tapped.
  Menu* routePanelMenu = nullptr;
  std::array<Node*, 2> routePanels{};
  std::array<MenuItemSprite*, 2> routePanelButtons{};
  std::array<Label*, 2> routePanelCodes{};
  std::array<Label*, 2> routePanelCities{};
  Label* routeDistanceLabel = nullptr;
  // The passenger/cargo chooser, over the marking button.
  Sprite* chooserBackground = nullptr;
  MenuItemSprite* passengerIcon = nullptr;
  MenuItemSprite* cargoIcon = nullptr;

 private:
  void createLayout();
  void createPopup();
  void createRoutePanels();
  void awakeLayout();
  void createPools();
  void createFlyingPlanes();

  MapView view() const;
  Hub* hub();
  // Pinch and pan: the map's centre and the route layers, which follow the same move.
  void panBy(Vec2 delta);
  void pinchTo(Vec2 midpoint, float distance);
  void afterMove();
  void moveRouteLayers(float factor, Vec2 shift);
  void endGesture(bool tapped, int touchesInSet);
  void setZoomHidden(bool hidden);
  void scheduleDrawMap(float dt);
  void zoomInAction();
  void zoomOutAction();
  void callZoomInOutAnimationDidStop();
  // Popup helpers.
  void selectAirportTab(int place);
  void placeTutorialPointer(Node* target);
  void changeMenuItemImage(MenuItemSprite* item, const std::string& normal,
                           const std::string& pressed, bool pressedGiven);
  void setPanel(int panel, int city, int place);
  // Aircraft helpers.
  bool tryRoute(FlyingPlane& plane, int route, int fromEndpoint);
  bool isFlown(int route) const;

  // The tiles under the route picture, which holds them too, and the tiles drawn into it.
  void drawTilesInto(Renderer& renderer, const AffineTransform& transform);

  Node* tileLayer_ = nullptr;  // left out while the route picture covers the screen
  Node* overlay_ = nullptr;    // what the zoom animation hides
  Node* planesNode_ = nullptr;
  Node* popupBody_ = nullptr;
  std::map<int, Vec2> fingers_;
  std::array<std::string, kPlacesPerCity> tabPictures_{};
  std::array<std::shared_ptr<Texture2D>, 2> planeTextures_{};
  std::array<std::string, 4> mapPictures_{};
};

}  // namespace vantorra
