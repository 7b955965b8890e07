/*
 * Owns the window and drives each frame. run passes SDL events to handleEvent and then calls
 * stepFrame, which sends out queued finger moves, runs hooks, switches scenes, ticks timers and
 * actions, and draws. Once a scene runs, a change is only recorded in next_ or fade_, and
 * setNextScene makes it during a later frame. Mouse, fingers and wheel all become Touch objects
 * for one dispatcher. Without an open window frames still step, but nothing is drawn.
 */
#include "engine/Director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/Application.h"
#include "engine/Label.h"
#include "engine/NotificationCenter.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/TextInputClient.h"
#include "engine/Texture2D.h"

namespace vantorra {

namespace {

// handleEvent numbers the mouse 0 and fingers from 1 up, and the wheel's made-up touches are
// negative, so the ids do not clash.
constexpr int kMouseFinger = 0;
constexpr int kWheelProbe = -100;
constexpr int kPinchFingerA = -101;
constexpr int kPinchFingerB = -102;
// A wheel pinch ends when the wheel has rested this long.
constexpr double kWheelPinchRest = 0.25;
constexpr float kWheelPinchSpread = 100;
// Steps multiply: a spread of 100 becomes 115 after one step, and a step back returns it to 100.
constexpr float kWheelZoomPerStep = 1.15f;
constexpr float kWheelScrollPerStep = 40;
const Color4B kClearColor{7, 19, 31, 255};

double steadySeconds() {
  using namespace std::chrono;
  // Counts from the first call on a clock that never runs backwards, so setting the system time
  // cannot disturb frame times.
  static const auto start = steady_clock::now();
  return duration<double>(steady_clock::now() - start).count();
}

}  // namespace

Director& Director::instance() {
  static Director director;
  return director;
}

Director::Director() : clock_(steadySeconds) {}

Director::~Director() = default;

std::optional<std::string> Director::open(const WindowOptions& options) {
  if (window_) return std::nullopt;
  // Without a display SDL would fall back to drawing offscreen; only tests and shots ask for that.
  auto set = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
  if (!set("SDL_VIDEODRIVER")) {
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY"))
      return std::string("no display: set DISPLAY or WAYLAND_DISPLAY");
    // Skip a probe of Wayland that can only fail, and its complaint on the terminal.
    if (!set("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    return std::string("no display: ") + SDL_GetError();
  }
  // The render hints must be set before SDL_CreateRenderer, which reads them.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // With both off SDL makes no touch out of a mouse event or the reverse, so one tap arrives once.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    std::string error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    return error;
  }
  sdlRenderer_ =
      SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  // Second try without asking for acceleration, but still for drawing into textures, which capture
  // needs.
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!sdlRenderer_) {
    std::string error = std::string("cannot draw in the window: ") + SDL_GetError();
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return error;
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_);
  SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth_, &pixelHeight_);
  // Text events are wanted only while a text input client is set.
  SDL_StopTextInput();
  return std::nullopt;
}

void Director::close() {
  if (running_) {
    // The running scene goes through the whole leaving sequence while renderer and textures still
    // exist.
    running_->onExitTransitionDidStart();
    running_->onExit();
    running_->cleanup();
  }
  running_.reset();
  next_.reset();
  stack_.clear();
  fade_ = Fade{};
  releasePool_.clear();
  // SDL textures belong to their renderer and the renderer to its window, so they go in that
  // order: textures, renderer, window.
  textures_.removeAll();
  if (renderer_) renderer_->flush();
  // Texts are drawn again by the next renderer.
  Label::purgeCache();
  ++resolutionGeneration_;
  renderer_.reset();
  Texture2D::rendererClosed();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  sdlRenderer_ = nullptr;
  window_ = nullptr;
}

void Director::setFrameSize(int width, int height) {
  if (window_) {
    SDL_SetWindowSize(window_, width, height);
    SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth_, &pixelHeight_);
    // Offscreen windows may not report the new size at once.
    if (pixelWidth_ != width || pixelHeight_ != height) {
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      pixelWidth_ = w;
      pixelHeight_ = h;
    }
  } else {
    pixelWidth_ = width;
    pixelHeight_ = height;
  }
  ++resolutionGeneration_;
}

// --- scenes

void Director::runWithScene(std::shared_ptr<Scene> scene) {
  // With nothing running or waiting the scene enters at once, before this call returns; otherwise
  // the call becomes a replacement.
  if (running_ || next_) {
    replaceScene(std::move(scene));
    return;
  }
  stack_.push_back(scene);
  next_ = std::move(scene);
  setNextScene();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  if (stack_.empty()) {
    runWithScene(std::move(scene));
    return;
  }
  // Only the top is exchanged: a stack of A, B becomes A, C, and popScene can still return to A.
  // The running scene is left alone until a frame makes the switch.
  stack_.back() = scene;
  next_ = std::move(scene);
}

void Director::replaceScene(std::shared_ptr<Scene> scene, float seconds, Color3B color) {
  if (!scene) return;
  if (!running_ || seconds <= 0) {
    replaceScene(std::move(scene));
    return;
  }
  // The scene that goes hears of it once, when its fade begins, and lets go of its touches.
  bool told = fade_.active && !fade_.switched;
  fade_ = Fade{true, 0, seconds, color, false, std::move(scene)};
  // Handlers hear of the cancelled touches before the dispatcher is turned off for the length of
  // the fade.
  cancelTouchesInProgress();
  touches_.setEnabled(false);
  // If an earlier fade had already switched, the running scene is a newer one that has not been
  // told yet.
  if (!told) running_->onExitTransitionDidStart();
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
  if (!scene) return;
  stack_.push_back(scene);
  next_ = std::move(scene);
}

void Director::popScene() {
  // Popping the last scene ends the run loop instead of leaving an empty stack.
  if (stack_.size() <= 1) {
    end();
    return;
  }
  // The popped scene lives on through running_ until the switch.
  stack_.pop_back();
  next_ = stack_.back();
  popPending_ = true;
}

void Director::cancelTouchesInProgress() {
  pendingMoves_.clear();
  if (pinch_.active) {
    // Cleared before the handlers run, so they find no pinch under way.
    pinch_.active = false;
    touches_.cancelled({&pinch_.fingers[0], &pinch_.fingers[1]});
  }
  std::vector<Touch*> live;
  for (auto& [id, touch] : activeTouches_) live.push_back(&touch);
  if (!live.empty()) touches_.cancelled(live);
  activeTouches_.clear();
  // A button still held no longer drags: motion is ignored until the next press.
  mouseDown_ = false;
}

void Director::setNextScene() {
  if (!next_) return;
  // Touches in progress belong to the scene that goes.
  cancelTouchesInProgress();

  std::shared_ptr<Scene> outgoing = running_;
  // After a push the outgoing scene is still on the stack, so it exits without cleanup and can
  // come back. A replaced or popped one is no longer there and is cleaned up as well.
  bool outgoingStays = std::find(stack_.begin(), stack_.end(), outgoing) != stack_.end();
  if (outgoing) {
    // A fade told it when it began.
    if (!fade_.active) outgoing->onExitTransitionDidStart();
    outgoing->onExit();
    if (!outgoingStays) outgoing->cleanup();
  }
  // Set before onEnter, so runningScene() already gives the new scene there.
  running_ = std::move(next_);
  next_.reset();
  popPending_ = false;
  running_->onEnter();
  // In a fade stepFrame sends this later, once the overlay is gone.
  if (!fade_.active) running_->onEnterTransitionDidFinish();
  // Held until the frame ends, so the old scene is not destroyed in the middle of the switch.
  if (outgoing) releasePool_.push_back(std::move(outgoing));
}

// --- frame loop

void Director::addFrameHook(const std::string& key, std::function<void()> hook) {
  frameHooks_[key] = std::move(hook);
}

void Director::removeFrameHook(const std::string& key) {
  frameHooks_.erase(key);
}

void Director::releaseAtFrameEnd(std::shared_ptr<Node> node) {
  if (node) releasePool_.push_back(std::move(node));
}

void Director::pause() {
  paused_ = true;
}
void Director::resume() {
  paused_ = false;
}

void Director::stepFrame(float dt) {
  if (dt > 0) frameRate_ = 1.0f / dt;
  // Moves go out first, so timers and actions of this frame work with the fingers' latest places.
  flushTouchMoves();
  // A copy, because a hook may add or remove hooks while the loop runs; such changes count from
  // the next frame.
  auto hooks = frameHooks_;
  for (auto& [key, hook] : hooks) hook();
  // During a fade the switch waits for its middle, below.
  if (next_ && !fade_.active) setNextScene();
  updateWheelGesture();
  if (!paused_) {
    scheduler_.tick(dt);
    actions_.tick(dt);
    if (fade_.active) {
      fade_.elapsed += dt;
      // A fade of 1 second switches at 0.5, when the overlay hides the screen. A long dt can pass
      // the middle and the end in one frame, so both are tested in turn.
      if (!fade_.switched && fade_.elapsed >= fade_.duration / 2) {
        fade_.switched = true;
        // The stack must change before setNextScene, which looks there to decide whether the
        // outgoing scene is cleaned up.
        stack_.back() = fade_.incoming;
        next_ = fade_.incoming;
        setNextScene();
      }
      if (fade_.elapsed >= fade_.duration) {
        auto scene = running_;
        // Reset before the callback below, which may itself start a new fade that a later reset
        // would wipe out.
        fade_ = Fade{};
        touches_.setEnabled(true);
        if (scene) scene->onEnterTransitionDidFinish();
      }
    }
  }
  if (animating_ && !background_ && renderer_) {
    drawScene();
    renderer_->present();
  }
  // Last of all, so that nodes removed during the frame outlive its timers, actions and drawing.
  releasePool_.clear();
}

void Director::drawScene() {
  renderer_->beginFrame(designSize_, pixelWidth_, pixelHeight_, kClearColor);
  if (running_) running_->visit(*renderer_, AffineTransform::identity(), 255, colors::kWhite);
  drawFadeOverlay();
}

void Director::drawFadeOverlay() {
  if (!fade_.active || fade_.duration <= 0) return;
  float half = fade_.duration / 2;
  // Rises to 1 at the middle and falls again: for a duration of 1, elapsed 0.25 and 0.75 both give
  // 0.5, an alpha of 127.
  float t = fade_.elapsed < half ? fade_.elapsed / half : 1 - (fade_.elapsed - half) / half;
  auto alpha = static_cast<uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255);
  Size s = designSize_;
  renderer_->drawSolidPolygon({{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}},
                              Color4B{fade_.color.r, fade_.color.g, fade_.color.b, alpha});
}

Image Director::capture() {
  if (!renderer_) return {};
  // Uses the window's pixel size and scale, so the picture matches the screen: 2272 pixels for
  // 1136 points are 2 per point. Neither time nor the window's picture moves on.
  auto target =
      Texture2D::renderTarget(pixelWidth_, pixelHeight_, pixelsPerPointX(), pixelsPerPointY());
  if (!target) return {};
  renderer_->beginTarget(*target, kClearColor);
  if (running_) running_->visit(*renderer_, AffineTransform::identity(), 255, colors::kWhite);
  drawFadeOverlay();
  renderer_->endTarget();
  return target->readPixels();
}

int Director::run(Application& app) {
  app_ = &app;
  if (!app.applicationDidFinishLaunching()) return 1;
  double last = steadySeconds();
  while (!quit_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    if (quit_) break;
    double now = steadySeconds();
    // A stall of 3 seconds counts as half a second, so animations do not leap ahead.
    auto dt = static_cast<float>(std::min(now - last, 0.5));
    last = now;
    stepFrame(dt);
    // Only the rest of the interval is slept: at 1/30 second, a frame that took 10 ms leaves about
    // 23.
    double spare = interval_ - (steadySeconds() - now);
    // In the background nothing is drawn, so wake up less often.
    if (background_) spare = std::max(spare, 0.1);
    if (spare > 0) std::this_thread::sleep_for(std::chrono::duration<double>(spare));
  }
  app_ = nullptr;
  return 0;
}

void Director::enterBackground() {
  // Window events and app events can both report the same change; the application hears of it
  // once.
  if (background_) return;
  background_ = true;
  if (app_) app_->applicationDidEnterBackground();
}

void Director::enterForeground() {
  if (!background_) return;
  background_ = false;
  if (app_) app_->applicationWillEnterForeground();
}

// --- input

void Director::setTextInputClient(TextInputClient* client) {
  if (textInput_ == client) return;
  TextInputClient* old = textInput_;
  // The new client is in place before the old one ends editing, so the old one no longer finds
  // itself set.
  textInput_ = client;
  if (old) old->endEditing();
  if (client) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

Touch* Director::activeTouch(int id) {
  auto it = activeTouches_.find(id);
  return it == activeTouches_.end() ? nullptr : &it->second;
}

void Director::injectTouchBegan(int id, Vec2 p) {
  if (fade_.active) return;
  // Queued moves happened before this touch, so handlers must get them first.
  flushTouchMoves();
  // A real finger ends a wheel pinch first, so a tap never lands in the middle of a zoom.
  if (pinch_.active) endWheelPinch();
  // An id that is still down is cancelled first, so its earlier touch does not stay without an
  // end.
  if (activeTouch(id)) injectTouchCancelled(id, p);
  // A tap anywhere but the edit box ends editing before any handler sees the tap.
  if (textInput_ && !textInput_->containsWorldPoint(p)) {
    TextInputClient* client = textInput_;
    // Cleared before endEditing, so a setTextInputClient(nullptr) made from there returns at once.
    textInput_ = nullptr;
    SDL_StopTextInput();
    client->endEditing();
  }
  // A std::map keeps its elements in place when others come or go, so pointers to this touch hold
  // until it is erased.
  Touch& t = activeTouches_[id];
  t = Touch{id, p, p, p, Touch::Kind::kFinger};
  touches_.began({&t});
}

void Director::injectTouchMoved(int id, Vec2 p) {
  Touch* t = activeTouch(id);
  if (!t) return;
  // Handlers can take the step as location minus previousLocation.
  t->previousLocation = t->location;
  t->location = p;
  touches_.moved({t});
}

void Director::injectTouchEnded(int id, Vec2 p) {
  finishTouch(id, p, false);
}

void Director::injectTouchCancelled(int id, Vec2 p) {
  finishTouch(id, p, true);
}

void Director::finishTouch(int id, Vec2 p, bool cancelled) {
  // Sends the finger's queued move before its end, while the touch is still in activeTouches_.
  flushTouchMoves();
  Touch* t = activeTouch(id);
  if (!t) return;
  t->previousLocation = t->location;
  t->location = p;
  // The finger is gone before handlers run, so one of them may start a new touch with its id.
  Touch copy = *t;
  activeTouches_.erase(id);
  if (cancelled) {
    touches_.cancelled({&copy});
  } else {
    touches_.ended({&copy});
  }
}

void Director::queueTouchMove(int id, Vec2 p) {
  Touch* t = activeTouch(id);
  if (!t) return;
  // Only the first move since the last dispatch sets previousLocation: 10 to 12 to 15 arrives as
  // one move from 10 to 15.
  if (std::find(pendingMoves_.begin(), pendingMoves_.end(), id) == pendingMoves_.end()) {
    t->previousLocation = t->location;
    pendingMoves_.push_back(id);
  }
  t->location = p;
}

void Director::flushTouchMoves() {
  if (pendingMoves_.empty()) return;
  std::vector<Touch*> moved;
  for (int id : pendingMoves_) {
    // A finger may have gone since its move was queued.
    if (Touch* t = activeTouch(id)) moved.push_back(t);
  }
  // Emptied before the handlers run, since they may come back here through another inject call.
  pendingMoves_.clear();
  // All fingers that moved since the last frame travel together, as a pinch needs them.
  if (!moved.empty()) touches_.moved(moved);
}

std::vector<const Touch*> Director::activeTouches() const {
  std::vector<const Touch*> out;
  for (const auto& [id, touch] : activeTouches_) out.push_back(&touch);
  if (pinch_.active) {
    out.push_back(&pinch_.fingers[0]);
    out.push_back(&pinch_.fingers[1]);
  }
  return out;
}

void Director::injectWheel(Vec2 p, float steps) {
  if (fade_.active || steps == 0) return;
  if (!pinch_.active) {
    Touch probe{kWheelProbe, p, p, p, Touch::Kind::kWheel};
    // A list gets the first chance: 2 steps offer it a scroll of 80 points. It is asked only when
    // no pinch is under way, so a zoom does not turn into a scroll halfway.
    if (touches_.wheel(probe, Vec2(0, steps * kWheelScrollPerStep))) return;
    pinch_.active = true;
    pinch_.center = p;
    pinch_.spread = kWheelPinchSpread;
    // The two made-up fingers start 50 points left and right of the pointer.
    Vec2 a = p - Vec2(pinch_.spread / 2, 0), b = p + Vec2(pinch_.spread / 2, 0);
    pinch_.fingers[0] = Touch{kPinchFingerA, a, a, a, Touch::Kind::kPinch};
    pinch_.fingers[1] = Touch{kPinchFingerB, b, b, b, Touch::Kind::kPinch};
    touches_.began({&pinch_.fingers[0], &pinch_.fingers[1]});
  }
  pinch_.lastEvent = now();
  // One step takes the spread from 100 to 115, moving each finger from 50 to 57.5 points off the
  // centre. Negative steps bring them together, and the centre stays where the pinch began.
  pinch_.spread *= std::pow(kWheelZoomPerStep, steps);
  // The lower bound keeps the fingers apart, so a zoom worked out from their distance never
  // divides by zero.
  pinch_.spread = std::clamp(pinch_.spread, 2.0f, 100000.0f);
  Vec2 half(pinch_.spread / 2, 0);
  for (int i = 0; i < 2; ++i) pinch_.fingers[i].previousLocation = pinch_.fingers[i].location;
  pinch_.fingers[0].location = pinch_.center - half;
  pinch_.fingers[1].location = pinch_.center + half;
  touches_.moved({&pinch_.fingers[0], &pinch_.fingers[1]});
}

void Director::updateWheelGesture() {
  // A wheel sends no release, so each frame checks for the rest, also while paused.
  if (pinch_.active && now() - pinch_.lastEvent >= kWheelPinchRest) endWheelPinch();
}

void Director::endWheelPinch() {
  pinch_.active = false;
  // The end carries no movement, so the last step is not applied twice.
  for (auto& f : pinch_.fingers) f.previousLocation = f.location;
  touches_.ended({&pinch_.fingers[0], &pinch_.fingers[1]});
}

Vec2 Director::windowToDesign(float x, float y) const {
  int w = 1, h = 1;
  if (window_) SDL_GetWindowSize(window_, &w, &h);
  // SDL's y grows downwards, the design's upwards. In a 568 x 320 window with a 1136 x 640 design,
  // (142, 80) becomes (284, 480). The max calls prevent a division by zero.
  return {x / std::max(w, 1) * designSize_.width, (1 - y / std::max(h, 1)) * designSize_.height};
}

void Director::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          if (sdlRenderer_) {
            SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth_, &pixelHeight_);
            ++resolutionGeneration_;
          }
          break;
        // Minimising is going to the background; restoring is the return.
        case SDL_WINDOWEVENT_MINIMIZED:
          enterBackground();
          break;
        case SDL_WINDOWEVENT_RESTORED:
          enterForeground();
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      enterBackground();
      break;
    case SDL_APP_WILLENTERFOREGROUND:
      enterForeground();
      break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_RENDER_TARGETS_RESET:
      // The drawing context was lost: pictures come back from their files, texts are drawn again;
      // nothing else changes.
      textures_.reloadAll();
      ++resolutionGeneration_;
      NotificationCenter::instance().post("event_come_to_foreground");
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      injectTouchBegan(kMouseFinger, windowToDesign(static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Motion without the button held is hovering, not a drag.
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      injectTouchMoved(kMouseFinger, windowToDesign(static_cast<float>(event.motion.x),
                                                    static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      injectTouchEnded(kMouseFinger, windowToDesign(static_cast<float>(event.button.x),
                                                    static_cast<float>(event.button.y)));
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // Where the pointer was when the wheel turned, not where it is now.
      float steps = event.wheel.preciseY;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
      injectWheel(windowToDesign(static_cast<float>(event.wheel.mouseX),
                                 static_cast<float>(event.wheel.mouseY)),
                  steps);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int64_t key = static_cast<int64_t>(event.tfinger.fingerId);
      auto it = fingerIds_.find(key);
      if (it == fingerIds_.end()) {
        // A motion or lift of a finger whose press was not seen has no touch to act on.
        if (event.type != SDL_FINGERDOWN) break;
        int id = 1;
        while (activeTouch(id)) ++id;
        it = fingerIds_.emplace(key, id).first;
      }
      // SDL gives finger places as fractions of the window, from 0 to 1, so they need no window
      // size.
      Vec2 p{event.tfinger.x * designSize_.width, (1 - event.tfinger.y) * designSize_.height};
      int id = it->second;
      if (event.type == SDL_FINGERDOWN) {
        injectTouchBegan(id, p);
      } else if (event.type == SDL_FINGERMOTION) {
        queueTouchMove(id, p);
      } else {
        // Forgotten before the end is dispatched; SDL may use the same finger id again for a new
        // press.
        fingerIds_.erase(it);
        injectTouchEnded(id, p);
      }
      break;
    }
    case SDL_TEXTINPUT:
      if (textInput_) textInput_->insertText(event.text.text);
      break;
    case SDL_TEXTEDITING:
      if (textInput_) textInput_->setComposition(event.edit.text, event.edit.start);
      break;
    case SDL_TEXTEDITING_EXT:
      // Long compositions (a whole phrase of Han characters) come this way.
      if (textInput_ && event.editExt.text)
        textInput_->setComposition(event.editExt.text, event.editExt.start);
      // SDL hands this text over to the receiver, so it is freed even when no client wants it.
      SDL_free(event.editExt.text);
      break;
    case SDL_KEYDOWN: {
      if (!textInput_) break;
      SDL_Keycode k = event.key.keysym.sym;
      bool ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
      if (ctrl && k == SDLK_v) {
        // SDL returns a copy that the caller must free.
        if (char* clip = SDL_GetClipboardText()) {
          textInput_->insertText(clip);
          SDL_free(clip);
        }
        break;
      }
      int key = k == SDLK_BACKSPACE                        ? keys::kBackspace
                : k == SDLK_DELETE                         ? keys::kDelete
                : k == SDLK_LEFT                           ? keys::kLeft
                : k == SDLK_RIGHT                          ? keys::kRight
                : k == SDLK_HOME                           ? keys::kHome
                : k == SDLK_END                            ? keys::kEnd
                : (k == SDLK_RETURN || k == SDLK_KP_ENTER) ? keys::kReturn
                : k == SDLK_ESCAPE                         ? keys::kEscape
                : k == SDLK_TAB                            ? keys::kTab
                                                           : 0;
      // Keys without a mapping give 0 and are dropped; typed characters arrive through
      // SDL_TEXTINPUT instead.
      if (key) textInput_->keyPressed(key);
      break;
    }
    default:
      break;
  }
}

}  // namespace vantorra
