#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/state/Ids.h"

#include "core/ui/MessageCloseRoutes.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace vantorra {

class FormBody;

inline constexpr char kAirportInfoPath[] = "RU_Dodove/airport/get_airport_info.php";

// The information request of the place Global::selectedCity / selectedAirport: build=0 asks the
// airport's price, build=1 what its next level costs.
FormBody airportInfoBody(bool upgrade);

// build=0, "get_airport_info_ok" last: the price in K$ (a state airport's purchase price, 90 % of
// it an own airport's sale price), the slot capacity, the level and the credits to buy it.
struct AirportPrice {
  std::int32_t price = 0;
  std::int32_t slotCapacity = 0;
  std::int32_t level = 0;
  std::int32_t credits = 0;
};
std::optional<AirportPrice> readAirportPrice(std::string_view reply);

// build=1, "get_airport_info_ok" last: the upgrade's cost in K$ and the slot capacity after it.
struct AirportUpgradeCost {
  std::int32_t cost = 0;
  std::int32_t slotCapacity = 0;
};
std::optional<AirportUpgradeCost> readAirportUpgradeCost(std::string_view reply);

// The pop-up of class T under the airport screen of the running scene, or null.
template <class T>
T* runningAirportPanel() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  return dynamic_cast<T*>(screenUnderMain(*scene, {TAG_SCREEN_1, TAG_SCREEN_2}));
}

}  // namespace vantorra
