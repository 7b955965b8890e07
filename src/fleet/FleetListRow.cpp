#include "fleet/FleetListRow.h"

#include "engine/LayerColor.h"

namespace vantorra {
namespace {

constexpr int kBackgroundTag = 100;
constexpr Color4B kSelected{25, 153, 204, 255};
constexpr Color4B kEvenRow{0, 0, 0, 76};
// Room kept between a label and the edges of its column.
constexpr float kInset = 6;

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
    auto label = Label::create("", font, fontSize);
    label->setDimensions(Size(column.width - 2 * kInset, rowHeight));
    label->setHorizontalAlignment(column.alignment);
    label->setVerticalAlignment(VerticalAlignment::kCenter);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(x + kInset, 0));
    label->setColor(column.colour);
    row->addChild(std::move(label), 0, tag++);
    x += column.width;
  }
  return row;
}

Label* fleetRowLabel(Node& row, int column) {
  return static_cast<Label*>(row.childByTag(column + 1));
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
