#pragma once

#include <array>
#include <memory>

#include "core/ui/VTLayer.h"

namespace vantorra {

class MenuItemSprite;

// The 32 alliance logos in four rows of eight; a logo another alliance of the table uses is
// dimmed and cannot be chosen. A choice goes to the founding screen under it.
class AllianceLogoSelectVC : public VTLayer {
 public:
  static constexpr int kTouchPriority = -153;
  static constexpr int kMenuPriority = -154;
  static constexpr int kLogos = 32;
  static constexpr float kCellSize = 108;

  static std::shared_ptr<AllianceLogoSelectVC> create() {
    return createScreen<AllianceLogoSelectVC>();
  }
  bool init() override;

  void selectLogo(int logo);

  std::array<MenuItemSprite*, kLogos> logos{};
};

}  // namespace vantorra
