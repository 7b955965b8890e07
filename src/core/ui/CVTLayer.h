#pragma once

#include "core/ui/ServerRequester.h"
#include "core/ui/VTLayer.h"

namespace vantorra {

// The base of every screen that talks to the game server: a screen with its own request layer.
class CVTLayer : public VTLayer, public ServerRequester {
 public:
  CVTLayer();
  ~CVTLayer() override;
};

}  // namespace vantorra
