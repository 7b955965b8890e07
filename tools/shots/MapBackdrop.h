#pragma once

namespace vantorra {

class Node;

// The world map of a style (0 to 4) at its opening scale, whole on the screen, as the game's
// screens stand over it.
void addWorldMap(Node& parent, int style);

}  // namespace vantorra
