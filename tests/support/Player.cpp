/*
 * Plays the game through the Director: lookups walk the running scene's visible nodes, and
 * gestures inject touches at world points worked out from those nodes. Game time passes here only
 * through frame(), which polls the network, flushes touch moves and steps the director by a fixed
 * thirtieth of a second. Taps and drags first wait until the shared busy_ check, if one is set,
 * turns false, then refuse points off screen.
 */
#include "support/Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ControlSlider.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextInputClient.h"
#include "engine/Texture2D.h"

namespace vantorra::test {
namespace {

constexpr float kFrame = 1.0f / 30;

// Every node of the running scene in drawing order (children by z, then by arrival), with the
// visible ones only: what a person could see, back to front.
void collectVisible(Node& node, std::vector<Node*>& out) {
  // A hidden node takes its whole subtree with it, whatever its children say of themselves.
  if (!node.isVisible()) return;
  std::vector<Node*> children;
  for (const auto& child : node.children()) children.push_back(child.get());
  std::stable_sort(children.begin(), children.end(),
                   [](Node* a, Node* b) { return a->zOrder() < b->zOrder(); });
  // Needs the sort above. Children of negative z come before their parent: with z of -1, 0 and 2
  // the order is -1, the parent, 0, 2.
  auto split =
      std::find_if(children.begin(), children.end(), [](Node* c) { return c->zOrder() >= 0; });
  for (auto it = children.begin(); it != split; ++it) collectVisible(**it, out);
  out.push_back(&node);
  for (auto it = split; it != children.end(); ++it) collectVisible(**it, out);
}

bool onTheScreen(Vec2 at) {
  const Size screen = Director::instance().winSize();
  return at.x >= 0 && at.y >= 0 && at.x <= screen.width && at.y <= screen.height;
}

// True when the node is `within` or held by it, or when no node is given.
bool holds(const Node* within, const Node* node) {
  if (!within) return true;
  for (const Node* n = node; n; n = n->parent())
    if (n == within) return true;
  return false;
}

bool endsWith(const std::string& text, const std::string& tail) {
  // The size check comes first, since the subtraction would wrap round for a text shorter than the
  // tail.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Where a control is looked for from its label: on its right in its row, or below it in its
// column.
enum class Side { kRight, kBelow };

// The control of this kind nearest the label on that side.
template <class Control>
Control* nearestTo(const Node& label, Side side) {
  // Scores each candidate by its distance along the side plus its distance off the line, centre to
  // centre. With a label at (100, 200) and a box 40 high at (300, 210), along is 200, off is 10
  // and the score 210.
  const Vec2 at = Player::centreOf(label);
  const bool right = side == Side::kRight;
  Control* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Node* node : Player::visibleNodes()) {
    auto* control = dynamic_cast<Control*>(node);
    if (!control) continue;
    const Vec2 c = Player::centreOf(*control);
    // World y grows upwards, so a control below the label has the smaller y.
    const float along = right ? c.x - at.x : at.y - c.y;
    const float off = right ? std::abs(c.y - at.y) : std::abs(c.x - at.x);
    // A control counts as in the row when its centre is within its own height of the label's, and
    // as in the column when within half its width.
    const float reach = right ? control->contentSize().height : control->contentSize().width / 2;
    if (along <= 0 || off > reach) continue;
    if (along + off < best) {
      best = along + off;
      nearest = control;
    }
  }
  return nearest;
}

}  // namespace

std::vector<Node*> Player::visibleNodes() {
  std::vector<Node*> nodes;
  if (Scene* scene = Director::instance().runningScene()) collectVisible(*scene, nodes);
  return nodes;
}

void Player::frame() {
  HttpClient::instance().poll(std::chrono::milliseconds(1));
  Director::instance().flushTouchMoves();
  Director::instance().stepFrame(kFrame);
  ++frames_;
}

// The condition is tested before the clock, so one that already holds costs no frame. The limit is
// real time while frames advance game time, so the two need not agree.
bool Player::waitFor(const std::function<bool()>& done, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    frame();
  }
  return true;
}

void Player::play(float seconds) {
  Director& director = Director::instance();
  const bool drawing = director.isAnimating();
  director.stopAnimation();
  // Rounded to whole frames: 0.1 seconds runs 3 frames, 0.01 runs none.
  for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) frame();
  if (drawing) director.startAnimation();
}

void Player::drawnFrame() {
  Director& director = Director::instance();
  // Remembers whether drawing was on, so that a player who had it off gets it off again.
  const bool drawing = director.isAnimating();
  director.startAnimation();
  frame();
  if (!drawing) director.stopAnimation();
}

Node* Player::caption(const std::string& text, const Node* within) const {
  Node* found = nullptr;
  for (Node* node : visibleNodes()) {
    auto* label = dynamic_cast<Label*>(node);
    // A label faded to nothing still counts as visible in the tree, so its opacity is checked too.
    // Later matches overwrite earlier ones, which leaves the frontmost.
    if (label && label->string() == text && label->displayedOpacity() > 0 && holds(within, node))
      found = node;
  }
  return found;
}

Node* Player::picture(const std::string& file, const Node* within) const {
  // A name known to the frame cache is matched by frame only; otherwise the texture's path
  // decides. The slash put before the name keeps "btn.png" from matching "big_btn.png".
  const std::shared_ptr<SpriteFrame> frame = SpriteFrameCache::instance().frame(file);
  Node* found = nullptr;
  for (Node* node : visibleNodes()) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!holds(within, node)) continue;
    if (!sprite || dynamic_cast<Label*>(node) || !sprite->texture()) continue;
    if (frame ? sprite->isFrameDisplayed(*frame)
              : endsWith(sprite->texture()->sourcePath(), "/" + file))
      found = node;
  }
  return found;
}

EditBox* Player::box(const std::string& label) const {
  Node* name = caption(label);
  if (!name) return nullptr;
  // Any box in the label's row wins, even when one below is closer.
  if (auto* beside = nearestTo<EditBox>(*name, Side::kRight)) return beside;
  return nearestTo<EditBox>(*name, Side::kBelow);
}

ControlSlider* Player::slider(const std::string& label) const {
  Node* name = caption(label);
  return name ? nearestTo<ControlSlider>(*name, Side::kRight) : nullptr;
}

Vec2 Player::centreOf(const Node& node) {
  return pointOf(node, Vec2(0.5f, 0.5f));
}

Vec2 Player::pointOf(const Node& node, Vec2 fraction) {
  Size s = node.contentSize();
  return node.convertToWorldSpace(Vec2(s.width * fraction.x, s.height * fraction.y));
}

bool Player::tap(Node* node, Vec2 fraction) {
  if (!node) return false;
  // Waits before working out the point, so a node that moved meanwhile is touched where it is now.
  if (busy_ && !waitFor([this] { return !busy_(); })) return false;
  return tapAt(pointOf(*node, fraction));
}

bool Player::tapAt(Vec2 at) {
  if (busy_ && !waitFor([this] { return !busy_(); })) return false;
  if (!onTheScreen(at)) return false;
  Director& director = Director::instance();
  director.injectTouchBegan(0, at);
  // Down and up each get a frame of their own, so the game steps once with the finger down.
  frame();
  director.injectTouchEnded(0, at);
  frame();
  return true;
}

bool Player::drag(Vec2 from, Vec2 to, int moves) {
  if (busy_ && !waitFor([this] { return !busy_(); })) return false;
  if (!onTheScreen(from) || !onTheScreen(to)) return false;
  Director& director = Director::instance();
  director.injectTouchBegan(0, from);
  frame();
  for (int i = 1; i <= moves; ++i) {
    // Four moves from x 0 to 100 touch 25, 50, 75 and 100, so the last lands on the end point.
    // With no moves the loop, and so the division, is skipped.
    const float f = static_cast<float>(i) / static_cast<float>(moves);
    director.injectTouchMoved(0, Vec2(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
    frame();
  }
  director.injectTouchEnded(0, to);
  frame();
  return true;
}

// Unlike the touches, this neither waits for busy_ nor checks that the point is on screen.
void Player::wheel(Vec2 at, float steps) {
  Director::instance().injectWheel(at, steps);
  frame();
}

bool Player::tapCaption(const std::string& text) {
  return tap(caption(text));
}

bool Player::tapPicture(const std::string& file) {
  return tap(picture(file));
}

bool Player::type(const std::string& label, const std::string& text) {
  EditBox* entry = box(label);
  if (!entry || !tap(entry)) return false;
  // Clear what the box held, as a person would, then type.
  entry->keyPressed(keys::kEnd);
  const std::size_t held = entry->text().size();
  // Runs one press past the size held: a size of 5 gives 6 presses, and an empty box still gets
  // one.
  for (std::size_t i = 0; i <= held; ++i) entry->keyPressed(keys::kBackspace);
  entry->insertText(text);
  entry->keyPressed(keys::kReturn);
  frame();
  // Read back after Return and a frame, so a box that cut or changed the text gives false.
  return entry->text() == text;
}

}  // namespace vantorra::test
