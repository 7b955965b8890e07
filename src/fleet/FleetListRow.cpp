/*
 * Builds a fleet list row as a node with a background strip and one label for each column, then
 * fills and paints it by tag. The same columns must be passed when building and when setting text,
 * since the label's place and its shrink width both come from them.
 */
#include "fleet/FleetListRow.h"

#include "core/ui/Builders.h"
#include "engine/LayerColor.h"

namespace vantorra {
namespace {

constexpr int kBackgroundTag = 100;
constexpr Color4B kSelected{25, 153, 204, 255};
constexpr Color4B kEvenRow{0, 0, 0, 76};
// Room kept between a label and the edges of its column.
constexpr float kInset = 6;

float anchorOf(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::kLeft:
      return 0;
    case TextAlignment::kCenter:
      return 0.5f;
    case TextAlignment::kRight:
      return 1;
  }
  // Reached only with a value outside the three enumerators, which is then treated as left.
  return 0;
}

}  // namespace

std::shared_ptr<Node> makeFleetListRow(std::span<const FleetColumn> columns, float rowHeight,
                                       const std::string& font, float fontSize) {
  auto row = Node::create();
  float width = 0;
  for (const FleetColumn& column : columns) width += column.width;
  row->setContentSize(Size(width, rowHeight));
  row->addChild(LayerColor::create(kEvenRow, width, rowHeight), -1, kBackgroundTag);
  float x = 0;
  int tag = 1;
  for (const FleetColumn& column : columns) {
    // One line each, shrunk to its column rather than wrapped.
    const float anchor = anchorOf(column.alignment);
    auto label = Label::create("", font, fontSize);
    label->setAnchorPoint(Vec2(anchor, 0.5f));
    // The anchor also picks the point inside the inset column. With a width of 100, left gives x +
    // 6, centre x + 50 and right x + 94.
    label->setPosition(Vec2(x + kInset + (column.width - 2 * kInset) * anchor, rowHeight / 2));
    label->setColor(column.colour);
    row->addChild(std::move(label), 0, tag++);
    x += column.width;
  }
  return row;
}

Label* fleetRowLabel(Node& row, int column) {
  // Column 0 has tag 1. The strip has tag 100, so a column index must stay below 99.
  return static_cast<Label*>(row.childByTag(column + 1));
}

void setFleetRowText(Node& row, std::span<const FleetColumn> columns, int column,
                     const std::string& text) {
  Label* label = fleetRowLabel(row, column);
  label->setString(text);
  fitLabelWidth(label, columns[static_cast<std::size_t>(column)].width - 2 * kInset);
}

void paintFleetRow(Node& row, int index, int selectedRow, int rowCount) {
  auto* strip = static_cast<LayerColor*>(row.childByTag(kBackgroundTag));
  const bool shown = index < rowCount && (index == selectedRow || index % 2 == 0);
  strip->setVisible(shown);
  if (!shown) return;
  const Color4B colour = index == selectedRow ? kSelected : kEvenRow;
  strip->setColor(Color3B{colour.r, colour.g, colour.b});
  strip->setOpacity(colour.a);
}

}  // namespace vantorra
