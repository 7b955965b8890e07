#pragma once

#include "core/protocol/FormBody.h"

namespace vantorra {

class Global;

// The requests of the cabin screens, from the workspace.
inline constexpr char kRenovatePlanePath[] = "RU_Dodove/plane/renovate_plane_2.php";
inline constexpr char kRenovateModelPath[] = "RU_Dodove/plane/renovate_plane_model.php";
inline constexpr char kUpgradePlanePath[] = "RU_Dodove/plane/upgrade_plane.php";
inline constexpr char kRenovateOk[] = "renovate_ok";
inline constexpr char kUpgradeOk[] = "upgrade_ok";

// The cabin being edited: seats, pitches and seat types of the three classes, economy first.
FormBody& addCabin(FormBody& body, const Global& g);
// The new cabin of the aircraft at currentPlaneIndex, its satisfaction and its price.
FormBody renovatePlaneBody(const Global& g);
// The new cabin of every aircraft of that aircraft's model at or under the threshold.
FormBody renovateModelBody(const Global& g);
// The engine and coating the aircraft at currentPlaneIndex is to carry.
FormBody upgradePlaneBody(const Global& g);

}  // namespace vantorra
