/*
 * Builds the pictures, list rows and figure columns that fleet screens show of an aircraft model.
 * The column works in two steps: addFigureRows creates empty labels and hands them back through
 * the caller's spans, and showModelFigures later writes a model's numbers into the first six
 * values. Another model can therefore be shown without new labels.
 */
#include "fleet/ModelViews.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr int kHighlightTag = 11;
constexpr Color3B kHighlightColour{25, 153, 204};
constexpr const char* kRowPicture = "Image/Empty/1by1tp.png";

}  // namespace

std::string modelPictureFile(const Global& g, int model) {
  // Model and maker index are both clamped, so a selection of -1 gives the picture of model 0
  // instead of a read outside the tables.
  model = std::clamp(model, 0, static_cast<int>(kModelCount) - 1);
  const int maker =
      std::clamp(g.aircraftModels[model].makerIndex, 0, static_cast<int>(kMakerCount) - 1);
  return fmt::sprintf("Image/Plane/%s/%s.png", g.makerImageFolders[maker],
                      g.aircraftModelNames[model]);
}

void showPicture(Sprite* sprite, const std::string& file) {
  auto texture = Director::instance().textureCache().addImage(file);
  // A picture that does not load leaves the sprite as it was.
  if (!texture) return;
  const Size size = texture->contentSize();
  sprite->setTexture(texture);
  sprite->setTextureRect(Rect(0, 0, size.width, size.height));
}

void clearRowHighlight(MenuItemSprite* row) {
  row->removeChildByTag(kHighlightTag);
}

void highlightRow(MenuItemSprite* row) {
  // Clearing first keeps a row marked twice from stacking two fields.
  clearRowHighlight(row);
  auto field = Sprite::create("Image/Empty/1by1.png");
  field->setColor(kHighlightColour);
  const Size size = row->contentSize();
  field->setPosition(size.width / 2, size.height / 2);
  // Order -1 draws the field behind the row's content, and clearRowHighlight finds it by the tag.
  row->addChild(field, -1, kHighlightTag);
}

MenuItemSprite* addListRow(Menu* menu, float width, float height, float captionSize,
                           std::function<void(Node*)> handler) {
  MenuItemSprite* row =
      addMenuItemImageLabel(kRowPicture, kRowPicture, "", std::move(handler), Vec2(0, 0), menu,
                            width, height, "", kLabelFont, captionSize);
  // A row starts hidden, so the caller must show it once it is filled.
  row->setVisible(false);
  return row;
}

std::string classText(int classCount) {
  switch (classCount) {
    case 1:
      return "Economy only";
    case 2:
      return "Bus/Eco";
    case 3:
      return "Fir/Bus/Eco";
    default:
      return "Cargo";
  }
}

std::string machText(float mach) {
  return fmt::sprintf("%3.2f mach", mach);
}

std::string metresText(float metres) {
  return fmt::sprintf("%3.1fm", metres);
}

void addFigureRows(Node* parent, const FigureColumn& column, std::span<Label*> captions,
                   std::span<Label*> values) {
  for (std::size_t k = 0; k < values.size() && k < captions.size(); ++k) {
    // Rows run downwards: with firstY 400 and pitch 40, row 2 stands at 400 - 2 * 40 = 320.
    const float y = column.firstY - static_cast<float>(k) * column.pitch;
    captions[k] = addLabel("", kLabelFont, 24, Vec2(column.captionRight, y), Vec2(1, 0.5f), parent);
    values[k] = addColorLabel("", kLabelFont, 24, Vec2(column.valueLeft, y), Vec2(0, 0.5f),
                              column.valueColour, parent);
  }
}

void showModelFigures(std::span<Label* const> values, const AircraftModel& model) {
  // A freighter has no classes, and its maxSeats is then a payload in tons. The caller must pass
  // at least six labels.
  const bool cargo = model.classCount == 0;
  values[0]->setString(cargo ? fmt::sprintf(tr("%d ton"), model.maxSeats)
                             : fmt::sprintf("%d", model.maxSeats));
  values[1]->setString(classText(model.classCount));
  values[2]->setString(machText(model.cruiseSpeed));
  values[3]->setString(fmt::sprintf("%d km", model.range));
  values[4]->setString(metresText(model.length));
  values[5]->setString(metresText(model.height));
}

}  // namespace vantorra
