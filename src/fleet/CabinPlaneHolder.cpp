/*
 * Follows one aircraft by its id, since its row may change when the records are replaced.
 */
#include "fleet/CabinPlaneHolder.h"

#include <span>

#include "core/state/Global.h"
#include "engine/Node.h"

namespace vantorra {

void CabinPlaneHolder::holdCurrentPlane() {
  const Global& g = Global::sharedGlobal();
  const int i = g.currentPlaneIndex;
  // An index that names no aircraft must not leave an earlier id held.
  planeId_.reset();
  if (i >= 0 && i < g.planeCount[0] && i < static_cast<int>(kMaxPlanes)) {
    planeId_ = g.planes[0][i].id;
  }
}

void CabinPlaneHolder::findRecordsAgain() {
  // With nothing held, the index and the screen stay as they are.
  if (!planeId_) return;
  Global& g = Global::sharedGlobal();
  const std::optional<int> row = rowWithId(std::span<const PlaneRecord>(g.planes[0]),
                                           g.planeCount[0], &PlaneRecord::id, *planeId_);
  if (row) {
    g.currentPlaneIndex = *row;
  } else {
    screen_.removeFromParent();
  }
}

}  // namespace vantorra
