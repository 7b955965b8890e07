// The eight languages' scripts in the game's two fonts, plain and outlined.
#include "ShotCatalogue.h"
#include "engine/Label.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

// The row loop below counts to a fixed 8, so a sample added or removed here needs that bound
// changed too.
constexpr const char* kSamples[] = {
    "Welcome aboard — ▲ ▼ ★ ℓ ’", "환영합니다 항공사 노선",   "Bienvenido a bordo, señor",
    "Willkommen an Bord, Größe",  "歡迎搭乘 航空公司 繁體",   "ようこそ 航空会社 カタカナ",
    "欢迎乘坐 航空公司 简体",     "Добро пожаловать на борт",
};

// Each font has a column, at x 40 and 600. The plain rows run from y 600 down to 348 and the
// outlined ones from 300 down to 62, so the two blocks stay apart.
std::shared_ptr<Scene> buildTextSamples() {
  auto scene = Scene::create();
  const char* fonts[] = {"Font/Futura-CondensedMedium.ttf", "Font/helvetica regular.ttf"};
  for (int column = 0; column < 2; ++column) {
    for (int row = 0; row < 8; ++row) {
      auto label = Label::create(kSamples[row], fonts[column], 24);
      // Anchored at the left middle, the samples of a column start at the same x however wide they
      // are.
      label->setAnchorPoint(Vec2(0, 0.5f));
      label->setPosition(40 + column * 560, 600 - row * 36);
      scene->addChild(label);
      auto outlined = Label::create(kSamples[row], fonts[column], 16);
      outlined->enableStroke(Color3B{0, 0, 0}, 1.5f);
      outlined->setColor(Color3B{255, 194, 61});
      outlined->setAnchorPoint(Vec2(0, 0.5f));
      outlined->setPosition(40 + column * 560, 300 - row * 34);
      scene->addChild(outlined);
    }
  }
  return scene;
}

const ShotRegistrar kTextSamples{Shot{"TextSamples", buildTextSamples}};

}  // namespace
}  // namespace vantorra
