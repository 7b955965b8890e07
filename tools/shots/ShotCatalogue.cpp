#include "ShotCatalogue.h"

namespace vantorra {

std::vector<Shot>& shotCatalogue() {
  static std::vector<Shot> shots;
  return shots;
}

}  // namespace vantorra
