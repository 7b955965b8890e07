#include "core/ui/MessageCloseRoutes.h"

#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/state/MessageIds.h"
#include "core/ui/Hub.h"
#include "core/ui/Root.h"
#include "engine/Node.h"

namespace vantorra {

MessageCloseRoutes& MessageCloseRoutes::instance() {
  static MessageCloseRoutes routes;
  return routes;
}

MessageCloseRoutes::MessageCloseRoutes() {
  // Registration done, company and hub registered, channel left or company removed, channel
  // entered: the root scene moves on.
  for (int id : {MSG_ID_REGISTERED, MSG_COMPANY_REGISTERED, MSG_MAIN_HUB_REGISTERED,
                 MSG_CHANNEL_DATA_REMOVED, MSG_ENTERING_CHANNEL, MSG_GOODBYE}) {
    add(id, [](Node& root) -> MessageCloseTarget* { return dynamic_cast<Root*>(&root); });
  }
  // The new passenger route can fly more often: the hub opens its service step. The route
  // screens add the cargo route's step after this one.
  addAfterClose(MSG_MORE_FLIGHTS_POSSIBLE, [] {
    Global& g = Global::sharedGlobal();
    if (g.classifyMode != 0) return;
    g.viewId = VIEW_SELECT_SERVICE;
    if (Hub* hub = runningHub()) hub->changeView();
  });
}

void MessageCloseRoutes::add(int messageId, Finder finder) {
  close_[messageId].push_back(std::move(finder));
}

void MessageCloseRoutes::addCancel(int messageId, CancelFinder finder) {
  cancel_[messageId].push_back(std::move(finder));
}

void MessageCloseRoutes::addAfterClose(int messageId, AfterClose step) {
  after_[messageId].push_back(std::move(step));
}

void MessageCloseRoutes::remove(int messageId) {
  close_.erase(messageId);
  cancel_.erase(messageId);
  after_.erase(messageId);
}

bool MessageCloseRoutes::close(int messageId, Node& root) const {
  auto it = close_.find(messageId);
  if (it == close_.end()) return false;
  for (const Finder& find : it->second) {
    if (MessageCloseTarget* target = find(root)) {
      target->ChangeViewByMessageClose(messageId);
      return true;
    }
  }
  return false;
}

bool MessageCloseRoutes::cancel(int messageId, Node& root) const {
  auto it = cancel_.find(messageId);
  if (it == cancel_.end()) return false;
  for (const CancelFinder& find : it->second) {
    if (MessageCancelTarget* target = find(root)) {
      target->CloseMessageNo(messageId);
      return true;
    }
  }
  return false;
}

void MessageCloseRoutes::afterClose(int messageId) const {
  auto it = after_.find(messageId);
  if (it == after_.end()) return;
  // A step may add entries; run a copy.
  auto steps = it->second;
  for (const AfterClose& step : steps) step();
}

Node* screenUnderMain(Node& root, const std::vector<int>& tags) {
  Node* node = root.childByTag(TAG_MAIN_SCREEN);
  for (int tag : tags) node = node ? node->childByTag(tag) : nullptr;
  return node;
}

}  // namespace vantorra
