// Every engine control in its states, and the eight languages' scripts, on one screen.
#include <cmath>

#include "GalleryArt.h"
#include "ShotCatalogue.h"
#include "engine/ControlButton.h"
#include "engine/ControlSlider.h"
#include "engine/DrawNode.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemToggle.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

using namespace gallery;

constexpr const char* kFont = "Font/Futura-CondensedMedium.ttf";
constexpr const char* kScriptFont = "Font/helvetica regular.ttf";

// addList repeats these with i % 8 and addScripts shows each one once. Both have the count 8
// written out, so a change in the number of rows has to reach them too.
constexpr const char* kRows[] = {
    "Seoul – Tokyo ▲ 12 %", "서울 – 도쿄 노선", "Madrid – Buenos Aires", "Frankfurt – München",
    "臺北 – 香港 航線",     "東京 – 大阪 路線", "北京 – 上海 航线",      "Москва – Санкт-Петербург",
};

std::shared_ptr<Label> caption(const std::string& text, float size, Vec2 at,
                               Color3B color = colors::kWhite) {
  auto label = Label::create(text, kFont, size);
  label->setColor(color);
  label->setPosition(at);
  return label;
}

// Shows four push buttons, two toggles and a control button. Each picture is painted first, and
// the name it is cached under then serves as the file name for the controls.
void addButtons(Scene& scene) {
  std::string amber = roundedButton("gallery/amber.png", 180, 48, kAmberTop, kAmberBottom);
  std::string amberDown =
      roundedButton("gallery/amber_down.png", 180, 48, kAmberBottom, Color4B{176, 104, 0, 255});
  std::string slate = roundedButton("gallery/slate.png", 180, 48, kSlate, kSlateDark);
  std::string off = roundedButton("gallery/disabled.png", 180, 48, kSlateDark, kSlateDark);
  auto menu = Menu::create();
  // With the menu at the origin, the item positions below are also scene positions.
  menu->setPosition(0, 0);
  auto normal = MenuItemImage::create(amber, amberDown, off);
  auto pressed = MenuItemImage::create(amber, amberDown, off);
  auto disabled = MenuItemImage::create(amber, amberDown, off);
  auto second = MenuItemImage::create(slate, amber, off);
  const char* titles[] = {"Buy", "Pressed", "Disabled", "Cancel"};
  MenuItemImage* items[] = {normal.get(), pressed.get(), disabled.get(), second.get()};
  for (int i = 0; i < 4; ++i) {
    // The column runs downwards in steps of 64, at heights 520, 456, 392 and 328.
    items[i]->setPosition(130, 520 - i * 64);
    Size s = items[i]->contentSize();
    // The picture is 51 high: a 48-high face over a 3-high strip of shadow. The middle of the face
    // is therefore 27 from the bottom, not 25.5, and the 2 added here lifts the title to about
    // that height.
    items[i]->addChild(caption(titles[i], 22, Vec2(s.width / 2, s.height / 2 + 2),
                               i == 3 ? colors::kWhite : Color3B{28, 22, 10}));
  }
  // No touch takes place in a still picture, so the pressed look is set by hand.
  pressed->select();
  disabled->setEnabled(false);
  for (auto& item : {normal, pressed, disabled, second}) menu->addItem(item);

  std::string toggleOff = circle("gallery/toggle_off.png", 40, kSlateDark, kSlate);
  std::string toggleOn =
      circle("gallery/toggle_on.png", 40, kAmberTop, Color4B{255, 240, 200, 255});
  // Both toggles have the same two pictures and differ only in the selected index, so the off and
  // on states stand side by side at x 70 and 130.
  for (int i = 0; i < 2; ++i) {
    auto toggle =
        MenuItemToggle::create({MenuItemImage::create(toggleOff), MenuItemImage::create(toggleOn)});
    toggle->setSelectedIndex(i);
    toggle->setPosition(70 + i * 60, 250);
    menu->addItem(toggle);
  }
  scene.addChild(menu);
  scene.addChild(caption("Toggles", 18, Vec2(210, 250), Color3B{160, 200, 220}));

  auto background = Sprite::create(roundedButton("gallery/raised.png", 180, 44, kRaised, kPanel));
  auto control = ControlButton::create(background, "Control button", kFont, 20);
  control->setPreferredSize(Size(180, 44));
  control->setPosition(130, 180);
  scene.addChild(control);
}

void addSlider(Scene& scene) {
  std::string track = bar("gallery/track.png", 300, 14, kSlateDark);
  std::string fill = bar("gallery/fill.png", 300, 14, kAmberTop);
  std::string thumb = circle("gallery/thumb.png", 30, kCard, kGlow);
  auto slider = ControlSlider::create(track, fill, thumb);
  slider->setPosition(480, 574);
  // The caption below repeats this value as plain text, so the two have to be changed together.
  slider->setValue(0.62f);
  scene.addChild(slider);
  scene.addChild(caption("Volume 62 %", 16, Vec2(480, 596), Color3B{160, 200, 220}));
}

// Sixteen rows of 52 make a container 832 high inside a window of 420, so the list has more than
// it can show and has to clip its rows.
void addList(Scene& scene) {
  const float rowHeight = 52, width = 360;
  auto container = Node::create();
  int rows = 16;
  container->setContentSize(Size(width, rows * rowHeight));
  std::string rowPicture =
      roundedButton("gallery/row.png", static_cast<int>(width) - 8, 46, kRaised, kPanel, 6);
  for (int i = 0; i < rows; ++i) {
    auto row = Sprite::create(rowPicture);
    // Heights count from the bottom, so the index is turned round to put row 0 on top: its centre
    // is at 15.5 * 52 = 806, and that of row 15 at 26.
    row->setPosition(width / 2, (rows - i - 0.5f) * rowHeight);
    auto label = Label::create(kRows[i % 8], kScriptFont, 20);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(16, row->contentSize().height / 2 + 1);
    row->addChild(label);
    auto figure = Label::create(std::to_string(1200 + i * 37) + " K$", kFont, 20);
    figure->setColor(i % 3 == 0 ? Color3B{255, 107, 107} : Color3B{76, 217, 138});
    // Anchored at the right edge, figures of different widths still end on one line, 16 from the
    // end of the row. The names are anchored left in the same way.
    figure->setAnchorPoint(Vec2(1, 0.5f));
    figure->setPosition(row->contentSize().width - 16, row->contentSize().height / 2 + 1);
    row->addChild(figure);
    container->addChild(row);
  }
  auto list = ScrollView::create(Size(width, 420), container);
  list->setDirection(ScrollDirection::kVertical);
  list->setPosition(300, 60);
  // Starts from the minimum offset and adds 78, a row and a half, so the list rests away from that
  // end and a row is cut by the edge of the window.
  list->setContentOffset(Vec2(0, list->minContainerOffset().y + rowHeight * 1.5f));
  scene.addChild(list);
}

void addScripts(Scene& scene) {
  // The font changes from line to line: even rows use kFont, including the Chinese ones at 4 and
  // 6, and odd rows use kScriptFont. addList draws all eight in kScriptFont.
  for (int i = 0; i < 8; ++i) {
    auto label = Label::create(kRows[i], i % 2 ? kScriptFont : kFont, 22);
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(700, 560 - i * 40);
    scene.addChild(label);
  }
  // One label mixes Latin, a symbol, Korean, Chinese and Cyrillic, so the stroke is tried on all
  // of them within a single line.
  auto outlined = Label::create("Outlined ★ 항공 航空 Авиа", kFont, 28);
  outlined->enableStroke(colors::kBlack, 2);
  outlined->setColor(Color3B{255, 194, 61});
  outlined->setAnchorPoint(Vec2(0, 0.5f));
  outlined->setPosition(700, 220);
  scene.addChild(outlined);
}

void addEditBoxes(Scene& scene) {
  std::string field =
      roundedButton("gallery/field.png", 300, 40, kCard, Color4B{214, 224, 232, 255}, 6);
  struct Entry {
    const char* text;
    const char* placeholder;
    EditBox::InputFlag flag;
  };
  const Entry entries[] = {
      {"Kim Jae-won 김재원", "Captain", EditBox::InputFlag::kPlain},
      {"", "Company name", EditBox::InputFlag::kPlain},
      {"hunter2", "Password", EditBox::InputFlag::kPassword},
  };
  for (int i = 0; i < 3; ++i) {
    // Each box gets a background sprite of its own, while the picture behind the three is painted
    // once and shared by name.
    auto box = EditBox::create(Size(300, 40), Sprite::create(field));
    box->setFont(kScriptFont, 20);
    box->setFontColor(Color3B{20, 30, 40});
    box->setPlaceholderFontColor(Color3B{110, 120, 130});
    box->setPlaceholder(entries[i].placeholder);
    box->setInputFlag(entries[i].flag);
    box->setText(entries[i].text);
    box->setPosition(860, 150 - i * 50);
    scene.addChild(box);
  }
}

// A title with a soft cyan halo: the text drawn 24 times around a circle into a render texture,
// added up, behind the text itself.
void addGlowTitle(Scene& scene) {
  auto title = Label::create("Vantorra Online", kFont, 36);
  // The radius of the halo follows the font size, about 5.1 for size 36. The size is written out
  // here and in both labels, so all three have to change together.
  float r = 36 / 7.0f;
  Size s = title->contentSize();
  // The texture is larger than the text by r on every side. A copy moved by r in any direction
  // then just reaches the border and isn't cut off.
  auto halo = RenderTexture::create(s.width + 2 * r, s.height + 2 * r);
  auto ring = Label::create("Vantorra Online", kFont, 36);
  ring->setColor(Color3B{0, 255, 252});
  // The copies are faint because they add up: 24 at 40 of 255 come to more than three times full
  // strength where all overlap, and fade outwards where fewer do.
  ring->setOpacity(40);
  ring->setBlendFunc(blend::kAdditive);
  halo->begin();
  // Stops before 360, which would draw the copy at 0 degrees a second time.
  for (int degrees = 0; degrees < 360; degrees += 15) {
    float a = degreesToRadians(static_cast<float>(degrees));
    ring->setPosition(s.width / 2 + r + std::sin(a) * r, s.height / 2 + r + std::cos(a) * r);
    halo->drawNode(*ring);
  }
  halo->end();
  halo->setPosition(s.width / 2, s.height / 2);
  // As a child of the title the halo moves with it, and the negative order puts it behind the
  // letters.
  title->addChild(halo, -1);
  title->setPosition(140, 600);
  scene.addChild(title);
}

// A rounded progress bar drawn from lines, curves and rectangles.
void addProgressBar(Scene& scene) {
  auto barNode = DrawNode::create();
  const float w = 300, h = 16;
  Vec2 o(330, 520);
  barNode->drawSolidRect(o + Vec2(h / 2, 0), o + Vec2(w - h / 2, h), Color4B{52, 66, 79, 255});
  // The control point works out at x = -8, with both ends at x = 8. The middle of the curve is
  // then at 0.25 * 8 - 0.5 * 8 + 0.25 * 8 = 0, exactly the left end of the bar.
  barNode->drawQuadBezier(o + Vec2(h / 2, 0), o + Vec2(-h / 2 + h / 2 - h / 2, h / 2),
                          o + Vec2(h / 2, h), 50, 1, Color4B{91, 107, 122, 255});
  // 70 % of 300 is 210. The rectangle covers x 8 to 202, leaving half the bar's height free at
  // both ends, and sits 2 inside the track above and below.
  float fill = w * 0.7f;
  barNode->drawSolidRect(o + Vec2(h / 2, 2), o + Vec2(fill - h / 2, h - 2),
                         Color4B{76, 217, 138, 255});
  for (int i = 0; i < 2; ++i) {
    Vec2 end = o + Vec2(i == 0 ? h / 2 : w - h / 2, h / 2);
    std::vector<Vec2> cap;
    for (int k = 0; k <= 16; ++k) {
      // Seventeen points in steps of 11.25 degrees make a half circle. The left cap runs from 90
      // to 270 degrees and the right one from 270 to 450, so each bulges outwards.
      float a = degreesToRadians(90 + (i == 0 ? 0 : 180) + k * 180.0f / 16);
      cap.push_back(end + Vec2(std::cos(a), std::sin(a)) * (h / 2));
    }
    // The left cap has the colour of the fill and the right one that of the track, which suits
    // only a bar that is begun but not full.
    barNode->drawSolidPolygon(cap, i == 0 ? Color4B{76, 217, 138, 255} : Color4B{52, 66, 79, 255});
  }
  scene.addChild(barNode);
  scene.addChild(caption("Download 70 %", 16, Vec2(480, 548), Color3B{160, 200, 220}));
}

// A nine-slice card behind the text column.
void addCard(Scene& scene) {
  std::string card = roundedButton("gallery/card.png", 48, 48, kRaised, kPanel, 8);
  // The source is 51 high because roundedButton adds 3 rows of shadow to the 48 asked for. The
  // borders outside the centre are at least 12 wide, so the corners of radius 8 keep their shape
  // when the panel is stretched.
  auto panel = Scale9Sprite::create(card, Rect(0, 0, 48, 51), Rect(12, 12, 24, 24));
  panel->setPreferredSize(Size(420, 600));
  panel->setPosition(900, 320);
  scene.addChild(panel, -1);
}

// The order of the calls matters little for the backdrop: the background at -10 and the card at -1
// are behind the controls, although the card is added last.
std::shared_ptr<Scene> buildGallery() {
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(Color4B{7, 19, 31, 255}), -10);
  addButtons(*scene);
  addSlider(*scene);
  addList(*scene);
  addScripts(*scene);
  addEditBoxes(*scene);
  addGlowTitle(*scene);
  addProgressBar(*scene);
  addCard(*scene);
  return scene;
}

const ShotRegistrar kGallery{Shot{"EngineGallery", buildGallery}};

}  // namespace
}  // namespace vantorra
