// Side views as the route screens paint an airline's aircraft: the livery's colour bands behind
// the picture, cut at the model's layout depths, and the airline's small logo scaled onto the
// logo square of the fin, in one, two and three colours.
#include <memory>
#include <string>

#include "ShotCatalogue.h"
#include "core/state/Global.h"
#include "core/state/WorldData.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

constexpr const char* kFont = "Font/Futura-CondensedMedium.ttf";
// The picture is shown 568 x 168 points, two points a layout unit.
constexpr float kShownWidth = 568, kShownHeight = 168;
// The small company logos are drawn 50 points wide and scaled to the square.
constexpr float kLogoBase = 50;

struct Livery {
  const char* model;
  int style;  // 0 one colour, 1 two, 2 three
  Color4B colours[3];
  Vec2 topCentre;
  int logo;
};

constexpr Livery kLiveries[] = {
    {"B747-400", 2, {{18, 52, 120, 255}, {236, 240, 244, 255}, {200, 30, 45, 255}}, {284, 628}, 12},
    {"A380-800", 1, {{236, 240, 244, 255}, {96, 36, 130, 255}, {0, 0, 0, 255}}, {852, 628}, 47},
    {"B727-200", 2, {{235, 235, 230, 255}, {230, 120, 20, 255}, {30, 90, 60, 255}}, {284, 420}, 3},
    {"Q400", 0, {{230, 60, 60, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}}, {852, 420}, 88},
    {"Concorde", 1, {{246, 246, 246, 255}, {20, 40, 90, 255}, {0, 0, 0, 255}}, {284, 212}, 150},
    {"DC-9-30", 2, {{60, 64, 72, 255}, {250, 200, 40, 255}, {245, 245, 245, 255}}, {852, 212}, 131},
};

std::shared_ptr<Scene> liveries() {
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B{7, 19, 31, 255}));
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  std::string text;
  auto global = std::make_unique<Global>();
  if (FileUtils::instance().readFile(kAircraftDataFile, text)) readAircraftData(*global, text);
  for (const Livery& l : kLiveries) {
    const AircraftModel* model = nullptr;
    for (size_t i = 0; i < kModelCount; ++i)
      if (global->aircraftModelNames[i] == l.model) model = &global->aircraftModels[i];
    if (!model) continue;
    const auto& layout = model->imageLayout;
    float left = l.topCentre.x - kShownWidth / 2, top = l.topCentre.y;
    // The bands, anchored at their top centre: the first colour over the whole picture, the
    // second down to the cheat line, the third down to the body's middle.
    const float depths[] = {kShownHeight, 2.0f * layout[3], 2.0f * layout[2]};
    for (int band = 0; band <= l.style; ++band) {
      auto colour = LayerColor::create(l.colours[band], kShownWidth, depths[band]);
      colour->setPosition(left, top - depths[band]);
      scene->addChild(colour);
    }
    auto picture = Sprite::create(std::string("Image/Plane/PlaneColor/") + l.model + "_color.png");
    picture->setScale(0.568f, 0.56565654f);
    picture->setPosition(l.topCentre.x, top - kShownHeight / 2);
    scene->addChild(picture);
    // The logo square: its side twice L4, its top left corner at (2 L0, 2 L1) from the
    // picture's top left.
    float side = 2.0f * layout[4], bottom = top - kShownHeight;
    auto logo = Sprite::createWithSpriteFrameName("logo_" + std::to_string(l.logo) + "_s.png");
    if (logo) {
      logo->setScale(side / kLogoBase);
      logo->setPosition(left + 2.0f * layout[0] + side / 2,
                        bottom + kShownHeight - 2.0f * layout[1] - side / 2);
      scene->addChild(logo);
    }
    auto name = Label::create(l.model, kFont, 20);
    name->setColor(Color3B{120, 160, 190});
    name->setPosition(left + 40, top - kShownHeight - 12);
    scene->addChild(name);
  }
  return scene;
}

const ShotRegistrar kShot{Shot{"AircraftLiveries", liveries}};

}  // namespace
}  // namespace vantorra
