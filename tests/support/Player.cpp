#include "support/Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/HttpClient.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextInputClient.h"
#include "engine/Texture2D.h"

namespace vantorra::test {
namespace {

constexpr float kFrame = 1.0f / 30;

// Every node of the running scene in drawing order (children by z, then by arrival), with the
// visible ones only: what a person could see, back to front.
void visibleNodes(Node& node, std::vector<Node*>& out) {
  if (!node.isVisible()) return;
  std::vector<Node*> children;
  for (const auto& child : node.children()) children.push_back(child.get());
  std::stable_sort(children.begin(), children.end(),
                   [](Node* a, Node* b) { return a->zOrder() < b->zOrder(); });
  auto split =
      std::find_if(children.begin(), children.end(), [](Node* c) { return c->zOrder() >= 0; });
  for (auto it = children.begin(); it != split; ++it) visibleNodes(**it, out);
  out.push_back(&node);
  for (auto it = split; it != children.end(); ++it) visibleNodes(**it, out);
}

std::vector<Node*> onScreen() {
  std::vector<Node*> nodes;
  if (Scene* scene = Director::instance().runningScene()) visibleNodes(*scene, nodes);
  return nodes;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

void Player::frame() {
  HttpClient::instance().poll(std::chrono::milliseconds(1));
  Director::instance().flushTouchMoves();
  Director::instance().stepFrame(kFrame);
  ++frames_;
}

bool Player::waitFor(const std::function<bool()>& done, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    frame();
  }
  return true;
}

void Player::play(float seconds) {
  for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) frame();
}

Node* Player::caption(const std::string& text) const {
  Node* found = nullptr;
  for (Node* node : onScreen()) {
    auto* label = dynamic_cast<Label*>(node);
    if (label && label->string() == text && label->displayedOpacity() > 0) found = node;
  }
  return found;
}

Node* Player::picture(const std::string& file) const {
  Node* found = nullptr;
  for (Node* node : onScreen()) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || dynamic_cast<Label*>(node) || !sprite->texture()) continue;
    if (endsWith(sprite->texture()->sourcePath(), "/" + file)) found = node;
  }
  return found;
}

EditBox* Player::box(const std::string& label) const {
  Node* name = caption(label);
  if (!name) return nullptr;
  Vec2 at = centreOf(*name);
  EditBox* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Node* node : onScreen()) {
    auto* box = dynamic_cast<EditBox*>(node);
    if (!box) continue;
    Vec2 c = centreOf(*box);
    float dy = std::abs(c.y - at.y);
    if (c.x <= at.x || dy > box->contentSize().height) continue;
    if (c.x - at.x + dy < best) {
      best = c.x - at.x + dy;
      nearest = box;
    }
  }
  return nearest;
}

Vec2 Player::centreOf(const Node& node) {
  Size s = node.contentSize();
  return node.convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
}

bool Player::tap(Node* node) {
  if (!node) return false;
  Vec2 at = centreOf(*node);
  Size screen = Director::instance().winSize();
  if (at.x < 0 || at.y < 0 || at.x > screen.width || at.y > screen.height) return false;
  Director& director = Director::instance();
  director.injectTouchBegan(0, at);
  frame();
  director.injectTouchEnded(0, at);
  frame();
  return true;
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
  for (std::size_t i = 0; i <= held; ++i) entry->keyPressed(keys::kBackspace);
  entry->insertText(text);
  entry->keyPressed(keys::kReturn);
  frame();
  return entry->text() == text;
}

}  // namespace vantorra::test
