#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Geometry.h"
#include "engine/Label.h"

namespace vantorra {

class Node;

// A row of the fleet lists: a background strip and one label per column, the columns side by side
// from the left. The labels are tagged by column from 1.
struct FleetColumn {
  float width;
  TextAlignment alignment;
  Color3B colour;
};

std::shared_ptr<Node> makeFleetListRow(std::span<const FleetColumn> columns, float rowHeight,
                                       const std::string& font, float fontSize);
Label* fleetRowLabel(Node& row, int column);
// The column's text, shrunk to fit its column.
void setFleetRowText(Node& row, std::span<const FleetColumn> columns, int column,
                     const std::string& text);
// The strip: highlighted for the selected row, dark on even rows, none on odd rows and past the
// last row.
void paintFleetRow(Node& row, int index, int selectedRow, int rowCount);

}  // namespace vantorra
