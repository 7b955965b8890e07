#include "core/ui/RecordHolder.h"

#include <memory>
#include <vector>

#include "engine/Node.h"

namespace vantorra {

void findRecordsAgainUnder(Node& node) {
  // A screen may close itself, and so leave its parent's children, while it is asked: walk a
  // copy, keeping each node alive until it has been asked.
  if (auto* holder = dynamic_cast<RecordHolder*>(&node)) {
    Node* parent = node.parent();
    holder->findRecordsAgain();
    // A screen that closed took its pop-ups with it.
    if (node.parent() != parent) return;
  }
  const std::vector<std::shared_ptr<Node>> children = node.children();
  for (const auto& child : children) {
    if (child->parent() == &node) findRecordsAgainUnder(*child);
  }
}

}  // namespace vantorra
