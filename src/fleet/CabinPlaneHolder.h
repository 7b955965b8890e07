#pragma once

#include <optional>

#include "core/ui/RecordHolder.h"

namespace vantorra {

class Node;

// Keeps the own aircraft a cabin screen renovates or upgrades (Global::currentPlaneIndex) by its
// id across a download: the index follows the aircraft to its new row, and the screen closes
// when the aircraft is gone.
class CabinPlaneHolder : public RecordHolder {
 public:
  explicit CabinPlaneHolder(Node& screen) : screen_(screen) {}

  // Remembers the aircraft at currentPlaneIndex, or none when the index names no aircraft.
  void holdCurrentPlane();
  void findRecordsAgain() override;

 private:
  Node& screen_;
  std::optional<int> planeId_;
};

}  // namespace vantorra
