#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ActionManager.h"
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace vantorra {

class Application;
class Node;
class Renderer;
class Scene;
class TextInputClient;

struct WindowOptions {
  std::string title = "Vantorra Online";
  int width = 1136;
  int height = 640;
  bool visible = true;
};

// The engine's one director: window, frame loop, scenes, timers, actions and touches.
class Director {
 public:
  static Director& instance();

  // Opens the window and its renderer (OpenGL first). An error text on failure.
  std::optional<std::string> open(const WindowOptions& options);
  void close();
  bool isOpen() const { return window_ != nullptr; }

  // The design screen every layout is written for.
  Size winSize() const { return designSize_; }
  void setDesignSize(Size s) { designSize_ = s; }
  Vec2 visibleOrigin() const { return {}; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // How many pixels a point takes on screen, per axis (the design screen is stretched to fit).
  float pixelsPerPointX() const { return pixelWidth_ / designSize_.width; }
  float pixelsPerPointY() const { return pixelHeight_ / designSize_.height; }
  // Grows each time the window's pixel size changes or the drawing context is lost, so that text
  // is drawn again.
  int resolutionGeneration() const { return resolutionGeneration_; }
  // Sizes the drawing surface in pixels (the window follows when it is shown).
  void setFrameSize(int width, int height);

  float animationInterval() const { return interval_; }
  void setAnimationInterval(float seconds) { interval_ = seconds; }

  // --- scenes
  void runWithScene(std::shared_ptr<Scene> scene);
  void replaceScene(std::shared_ptr<Scene> scene);
  // Fades the running scene out to the colour and the new scene in, over `seconds` in all.
  void replaceScene(std::shared_ptr<Scene> scene, float seconds, Color3B color = colors::kBlack);
  void pushScene(std::shared_ptr<Scene> scene);
  void popScene();
  Scene* runningScene() const { return running_.get(); }
  size_t sceneDepth() const { return stack_.size(); }
  bool isInTransition() const { return fade_.active; }

  // --- the frame loop
  // Runs frames until the window is closed or end() is called; calls the application's hooks.
  int run(Application& app);
  void end() { quit_ = true; }
  // One frame: input, timers and actions for dt seconds, drawing. Tests call it directly.
  void stepFrame(float dt);
  // Draws the running scene now and returns the design screen's pixels at the window's size.
  Image capture();
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  void stopAnimation() { animating_ = false; }
  void startAnimation() { animating_ = true; }
  bool isAnimating() const { return animating_; }

  // Seconds since some start; tests replace it to run on a clock of their own.
  void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
  double now() const { return clock_(); }

  // Runs every loop iteration, also while paused or in the background (network, host answers).
  void addFrameHook(const std::string& key, std::function<void()> hook);
  void removeFrameHook(const std::string& key);

  // Keeps a removed node alive to the end of the frame.
  void releaseAtFrameEnd(std::shared_ptr<Node> node);

  // --- input
  TouchDispatcher& touchDispatcher() { return touches_; }
  void setTextInputClient(TextInputClient* client);
  TextInputClient* textInputClient() const { return textInput_; }
  // Touches in design points, as the window's events or a test would give them.
  void injectTouchBegan(int id, Vec2 p);
  void injectTouchMoved(int id, Vec2 p);
  void injectTouchEnded(int id, Vec2 p);
  void injectTouchCancelled(int id, Vec2 p);
  // Dispatches the finger moves that came in since the last frame, all together.
  void flushTouchMoves();
  // The fingers down now, wheel pinch included.
  std::vector<const Touch*> activeTouches() const;
  // The mouse wheel at a point: scrolls the list under it, and otherwise pinches about it.
  void injectWheel(Vec2 p, float steps);
  void handleEvent(const SDL_Event& event);

  Scheduler& scheduler() { return scheduler_; }
  ActionManager& actionManager() { return actions_; }
  TextureCache& textureCache() { return textures_; }
  Renderer& renderer() { return *renderer_; }
  bool hasRenderer() const { return renderer_ != nullptr; }
  float frameRate() const { return frameRate_; }

  // Window events that the application cares about.
  void setApplication(Application* app) { app_ = app; }

 private:
  Director();
  ~Director();
  void setNextScene();
  void cancelTouchesInProgress();
  void drawScene();
  void drawFadeOverlay();
  void updateWheelGesture();
  void endWheelPinch();
  void enterBackground();
  void enterForeground();
  Touch* activeTouch(int id);
  void finishTouch(int id, Vec2 p, bool cancelled);
  void queueTouchMove(int id, Vec2 p);
  Vec2 windowToDesign(float x, float y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  Size designSize_{1136, 640};
  int pixelWidth_ = 1136;
  int pixelHeight_ = 640;
  int resolutionGeneration_ = 0;
  float interval_ = 1.0f / 30;
  float frameRate_ = 0;
  bool paused_ = false;
  bool animating_ = true;
  bool quit_ = false;
  bool background_ = false;
  std::function<double()> clock_;
  Application* app_ = nullptr;

  std::shared_ptr<Scene> running_;
  std::shared_ptr<Scene> next_;
  std::vector<std::shared_ptr<Scene>> stack_;
  bool popPending_ = false;
  struct Fade {
    bool active = false;
    float elapsed = 0;
    float duration = 0;
    Color3B color;
    bool switched = false;
    std::shared_ptr<Scene> incoming;
  } fade_;

  Scheduler scheduler_;
  ActionManager actions_;
  TextureCache textures_;
  TouchDispatcher touches_;
  TextInputClient* textInput_ = nullptr;
  std::map<int, Touch> activeTouches_;
  std::vector<int> pendingMoves_;  // fingers moved since their moves were last dispatched
  std::map<int64_t, int> fingerIds_;
  bool mouseDown_ = false;
  struct WheelPinch {
    bool active = false;
    Vec2 center;
    float spread = 0;
    double lastEvent = 0;
    Touch fingers[2];
  } pinch_;
  std::map<std::string, std::function<void()>> frameHooks_;
  std::vector<std::shared_ptr<Node>> releasePool_;
};

}  // namespace vantorra
