// The main game screen's pictures where the hub puts them, over the world map at its opening
// scale with a network drawn: the bar and the row closed, every fan open at once with the badges,
// the airline switch and the tutorial pointer, and every pressed picture.
#include <cmath>
#include <numbers>
#include <string>

#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "core/state/Global.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr const char* kFont = "Font/Futura-CondensedMedium.ttf";

// The city nearest a place given in degrees.
const CityRecord& cityNear(float longitude, float latitude) {
  const auto& cities = shotWorld().cities;
  const float toRadians = std::numbers::pi_v<float> / 180;
  size_t best = 0;
  float bestDistance = 1e9f;
  for (size_t i = 0; i < cities.size(); ++i) {
    float dx = cities[i].longitude - longitude * toRadians;
    float dy = cities[i].latitude - latitude * toRadians;
    if (dx * dx + dy * dy < bestDistance) {
      bestDistance = dx * dx + dy * dy;
      best = i;
    }
  }
  return cities[best];
}

// A route as the map draws it: a stretched white pixel.
void line(Scene& scene, Vec2 a, Vec2 b, float width, Color3B colour, uint8_t opacity) {
  auto sprite = Sprite::create("Image/Empty/1by1.png");
  sprite->setAnchorPoint(Vec2(0, 0.5f));
  sprite->setPosition(a);
  sprite->setScale(std::hypot(b.x - a.x, b.y - a.y), width);
  sprite->setRotation(-std::atan2(b.y - a.y, b.x - a.x) * 180 / std::numbers::pi_v<float>);
  sprite->setColor(colour);
  sprite->setOpacity(opacity);
  scene.addChild(sprite);
}

// The map of style 0 with its city dots, a hub in Frankfurt with its own routes and a web of
// other airlines' routes in grey.
std::shared_ptr<Scene> mapScene() {
  auto scene = Scene::create();
  addMapTiles(*scene, 0);
  const struct {
    float lon, lat;
  } others[] = {{-74, 40.7f},     {-0.1f, 51.5f}, {139.7f, 35.7f}, {2.3f, 48.9f},
                {-118, 34},       {103.8f, 1.3f}, {55.3f, 25.2f},  {-43.2f, -22.9f},
                {151.2f, -33.9f}, {28, -26},      {37.6f, 55.8f},  {-87.6f, 41.9f},
                {116.4f, 39.9f},  {77.2f, 28.6f}, {-99.1f, 19.4f}};
  const int pairs[][2] = {{0, 1},  {0, 3},  {1, 6},  {6, 5},   {5, 2},  {2, 4},  {4, 0},
                          {0, 11}, {11, 4}, {3, 10}, {10, 12}, {12, 2}, {6, 13}, {13, 5},
                          {5, 8},  {7, 0},  {9, 6},  {1, 9},   {14, 0}, {14, 7}, {3, 7}};
  for (const auto& pair : pairs) {
    line(*scene, shotMapPoint(cityNear(others[pair[0]].lon, others[pair[0]].lat)),
         shotMapPoint(cityNear(others[pair[1]].lon, others[pair[1]].lat)), 1,
         Color3B{178, 178, 178}, 127);
  }
  const CityRecord& hub = cityNear(8.7f, 50.1f);
  const struct {
    float lon, lat;
  } destinations[] = {{-74, 40.7f},   {-0.1f, 51.5f},   {12.5f, 41.9f}, {-3.7f, 40.4f},
                      {31.2f, 30},    {55.3f, 25.2f},   {77.2f, 28.6f}, {18.1f, 59.3f},
                      {37.6f, 55.8f}, {-43.2f, -22.9f}, {3.4f, 6.5f}};
  for (const auto& d : destinations)
    line(*scene, shotMapPoint(hub), shotMapPoint(cityNear(d.lon, d.lat)), 1.5,
         Color3B{255, 255, 255}, 255);
  addCityDots(*scene);
  auto marker = Sprite::create("Image/Misc/marking_hub.png");
  marker->setPosition(shotMapPoint(hub));
  scene->addChild(marker);
  return scene;
}

void place(Scene& scene, const std::string& picture, Vec2 at, uint8_t opacity = 255) {
  auto sprite = Sprite::create(picture);
  sprite->setPosition(at);
  sprite->setOpacity(opacity);
  scene.addChild(sprite);
}

void text(Scene& scene, const std::string& s, Vec2 at, Vec2 anchor,
          Color3B colour = colors::kWhite) {
  auto label = Label::create(s, kFont, 24);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  label->setColor(colour);
  scene.addChild(label);
}

// The fans: the button's picture with its two items raised by its height.
struct Fan {
  const char *button, *first, *second;
  float x;
};
constexpr Fan kFans[] = {
    {"icon_bottom_1invest", "icon_bottom_1_1", "icon_bottom_1_2", 246},
    {"icon_bottom_3airport", "icon_bottom_3_1", "icon_bottom_3_2", 338},
    {"icon_bottom_4plane", "icon_bottom_4_1", "icon_bottom_4_2", 522},
    {"icon_bottom_5", "icon_bottom_5_3", "icon_bottom_5_2", 614},
};
struct Single {
  const char* name;
  Vec2 at;
};
constexpr Single kSingles[] = {
    {"icon_bottom_3route", {430, 42}},  {"icon_bottom_6report", {706, 42}},
    {"icon_bottom_2news", {798, 42}},   {"icon_bottom_inapp", {890, 42}},
    {"icon_bottom_zoomout", {128, 30}},
};
constexpr const char* kSettingItems[] = {"icon_setting_sound", "icon_setting_user", "icon_push",
                                         "icon_setting_ch", "icon_setting_exit"};

std::string gameMain(const std::string& name, bool pressed) {
  return "Image/GameMain/" + name + (pressed ? "_dn" : "") + ".png";
}

// The bottom bar, its fans (closed or open) and the row under the status bar.
std::shared_ptr<Scene> hub(bool open, bool pressed) {
  auto scene = mapScene();
  for (const Fan& fan : kFans) {
    if (open) {
      place(*scene, gameMain(fan.second, false), Vec2(fan.x, 42 + 2 * 88));
      place(*scene, gameMain(fan.first, false), Vec2(fan.x, 42 + 88));
    }
    place(*scene, gameMain(fan.button, pressed), Vec2(fan.x, 42));
  }
  for (const Single& single : kSingles) place(*scene, gameMain(single.name, pressed), single.at);
  place(*scene, "Image/GameMain/icon_bottom_ranking.png", Vec2(1008, 30));
  place(*scene, "Image/Misc/icon_new.png", Vec2(766, 72));
  place(*scene, "Image/Misc/icon_new.png", Vec2(584, 72));
  place(*scene,
        open || pressed ? "Image/GameMain/icon_setting_btn_dn.png"
                        : "Image/GameMain/icon_setting_btn.png",
        Vec2(176, 558));
  if (open) {
    for (int i = 0; i < 5; ++i)
      place(*scene, "Image/GameMain/" + std::string(kSettingItems[i]) + ".png",
            Vec2(276 + 100 * i, 556));
  } else {
    place(*scene, pressed ? "Image/Button/cargo_btn.png" : "Image/Button/passenger_btn.png",
          Vec2(276, 556));
    place(*scene,
          pressed ? "Image/GameMain/routeview_btn_dn.png" : "Image/GameMain/routeview_btn.png",
          Vec2(376, 556));
    if (pressed) place(*scene, "Image/Button/icon_noroute.png", Vec2(476, 556));
  }
  // The right-hand column: the airline switch, the delivery chip with its two buttons, the work
  // chip; and the pointer, here on the aircraft fan as the tutorial's step 6 puts it.
  place(*scene, pressed ? "Image/GameMain/viewroute_on.png" : "Image/GameMain/viewroute_off.png",
        Vec2(972, 120));
  text(*scene, "      Aurora Pacific", Vec2(972, 120), Vec2(0.5f, 0.5f),
       pressed ? colors::kWhite : Color3B{102, 102, 102});
  place(*scene, "Image/Misc/notice1.png", Vec2(1068, 516), 242);
  text(*scene, open ? "120:00" : "30:00", Vec2(1026, 516), Vec2(0, 0.5f));
  if (open) {
    place(*scene, "Image/Misc/notice1_0.png", Vec2(1024, 452));
    place(*scene, "Image/Misc/notice1_1.png", Vec2(1088, 452));
  } else {
    place(*scene, pressed ? "Image/Misc/notice2_up.png" : "Image/Misc/notice2.png", Vec2(1056, 464),
          242);
    text(*scene, "23:59:58", Vec2(1008, 460), Vec2(0, 0.5f));
  }
  if (open) {
    auto pointer = Sprite::create("Image/Tutorial/arrow.png");
    pointer->setPosition(522 + pointer->contentSize().width, 42 + 88);
    scene->addChild(pointer);
  }
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"HubArt-closed", [] { return hub(false, false); }}},
    ShotRegistrar{Shot{"HubArt-open", [] { return hub(true, false); }}},
    ShotRegistrar{Shot{"HubArt-pressed", [] { return hub(false, true); }}},
};

}  // namespace
}  // namespace vantorra
