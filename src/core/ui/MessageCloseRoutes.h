#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "core/ui/MessageCloseTarget.h"

namespace vantorra {

class Node;

// Who is told when a message box closes, by the box's message id. Each id holds finders, tried
// in the order they were added; the first that finds its screen (of the right class, at its
// tag) is called and the rest are skipped. A screen that is missing or of another class is
// skipped silently. The root scene's ids and the hub's step after a passenger route's notice are
// in from the start; every other screen adds its own.
class MessageCloseRoutes {
 public:
  // Given the box's root (the running scene); null when the screen is not there.
  using Finder = std::function<MessageCloseTarget*(Node& root)>;
  using CancelFinder = std::function<MessageCancelTarget*(Node& root)>;
  using AfterClose = std::function<void()>;

  static MessageCloseRoutes& instance();
  MessageCloseRoutes();

  void add(int messageId, Finder finder);
  // Told when Cancel of a confirm box with the id is pressed, before the box closes.
  void addCancel(int messageId, CancelFinder finder);
  // Runs after the box with the id has been removed (to chain the next box, for instance).
  void addAfterClose(int messageId, AfterClose step);
  // Drops every entry of the id, the core's own included.
  void remove(int messageId);

  // Tells the first screen found; false when none was.
  bool close(int messageId, Node& root) const;
  bool cancel(int messageId, Node& root) const;
  void afterClose(int messageId) const;

 private:
  std::map<int, std::vector<Finder>> close_;
  std::map<int, std::vector<CancelFinder>> cancel_;
  std::map<int, std::vector<AfterClose>> after_;
};

// The node reached from the root through the main screen (TAG_MAIN_SCREEN) and then the tags in
// order, or null where one is missing: {TAG_SCREEN_1, TAG_SCREEN_2} is the pop-up of the
// first-level screen.
Node* screenUnderMain(Node& root, const std::vector<int>& tags);

// A finder of the screen of class T at the tags under the main screen.
template <class T>
MessageCloseRoutes::Finder screenAt(std::initializer_list<int> tags) {
  std::vector<int> path(tags);
  return [path](Node& root) -> MessageCloseTarget* {
    return dynamic_cast<T*>(screenUnderMain(root, path));
  };
}

}  // namespace vantorra
