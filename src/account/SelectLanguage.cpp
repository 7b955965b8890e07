/*
 * Shows the languages as a column of toggles and keeps the global language, the stored setting and
 * the marked item in step. At the start the stored value is read and brought into range, the items
 * are built, and updateView marks the current one. A tap writes the new language to Global and to
 * the settings, then runs updateView again, which also switches the translator, the label language
 * and the heading. Next replaces the scene.
 */
#include "account/SelectLanguage.h"

#include <string>

#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/PushSwitches.h"
#include "core/ui/Root.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"

namespace vantorra {
namespace {

// Where things stand, in design points: the items in one column about the screen's centre.
constexpr float kColumnX = 568;
constexpr float kItemStep = 64;
// Centres the column on y 320: eight items give 320 + 64 * 7 / 2 = 544 for the first and 544 - 448
// = 96 for the last.
constexpr float kFirstItemY = 320 + kItemStep * (kLanguageCount - 1) / 2.0f;
constexpr float kItemScaleX = 1.0584f;
constexpr float kItemScaleY = 0.9032f;
constexpr Vec2 kHeadingAt{48, 600};
constexpr float kHeadingSize = 36;
constexpr Vec2 kNextAt{1064, 52};  // where the registration screens have theirs

constexpr char kLanguageKey[] = "CHECK_LANGUAGE";
constexpr const char* kHeading = trNoop("Select Language");

// Pictures of one language, unmarked and marked. The place is kept apart from the language index
// so that the order on screen can differ from it.
struct Item {
  const char* off;
  const char* on;
  int place;  // from the top, 1 to 8
};
// By language index. Simplified Chinese stands above Japanese.
constexpr std::array<Item, kLanguageCount> kItems{{
    {"Image/Title/english_off.png", "Image/Title/english_on.png", 1},
    {"Image/Title/korean_off.png", "Image/Title/korean_on.png", 2},
    {"Image/Title/spanish_off.png", "Image/Title/spanish_on.png", 3},
    {"Image/Title/german_off.png", "Image/Title/german_on.png", 4},
    {"Image/Title/Chinese1_off.png", "Image/Title/Chinese1_on.png", 5},
    {"Image/Title/japanese_off.png", "Image/Title/japanese_on.png", 7},
    {"Image/Title/Chinese2_off.png", "Image/Title/Chinese2_on.png", 6},
    {"Image/Title/russian_off.png", "Image/Title/russian_on.png", 8},
}};

bool isLanguage(int language) {
  return language >= 0 && language < kLanguageCount;
}

}  // namespace

std::shared_ptr<Scene> SelectLanguage::scene() {
  auto scene = Scene::create();
  // If the layer cannot be made, the scene is returned empty rather than null.
  if (auto layer = create()) scene->addChild(layer);
  return scene;
}

std::shared_ptr<SelectLanguage> SelectLanguage::create() {
  auto layer = std::make_shared<SelectLanguage>();
  if (!layer->init()) return nullptr;
  return layer;
}

SelectLanguage::SelectLanguage() : global(&Global::sharedGlobal()) {}

bool SelectLanguage::init() {
  setTag(TAG_MAIN_SCREEN);
  // Has to run before updateView, which uses the global language as an index into items_.
  readStoredLanguage();
  global->fontSizeAdjust = 0;
  createLayout();
  updateView();
  readNotificationSwitches();
  return true;
}

// A missing key is a first start. A language the game does not have reads as English; a
// negative one leaves the language as it is.
void SelectLanguage::readStoredLanguage() {
  UserDefault& settings = UserDefault::instance();
  const int stored = settings.getInt(kLanguageKey, kEnglish);
  // English is written back here, so a missing or too large value is replaced in the settings too:
  // a stored 9 becomes English, while a stored 5 is used as it is.
  if (stored == kEnglish || stored >= kLanguageCount) {
    settings.setInt(kLanguageKey, kEnglish);
    global->language = kEnglish;
  } else if (stored > 0) {
    global->language = stored;
  }
  // After a negative stored value the language is whatever Global held, which may itself be out of
  // range.
  if (!isLanguage(global->language)) global->language = kEnglish;
}

void SelectLanguage::createLayout() {
  Size screen = Director::instance().winSize();
  addImage("Image/Title/language_bg.png", Vec2(screen.width / 2, screen.height / 2), this);
  heading_ = addGlowLabel(tr(kHeading), kLabelFont, kHeadingSize, kHeadingAt, Vec2(0, 0.5f), this);

  menu_ = addMenu(this, kMenuTouchPriority);
  for (int language = 0; language < kLanguageCount; ++language) {
    const Item& item = kItems[language];
    // Japanese has index 5 but place 7, so it stands at 544 - 64 * 6 = 160.
    Vec2 at(kColumnX, kFirstItemY - kItemStep * static_cast<float>(item.place - 1));
    items_[language] = addMenuItemToggle(
        item.off, item.on, [this](Node* sender) { SelectLanguageAction(sender); }, at, kItemScaleX,
        kItemScaleY, menu_);
    items_[language]->setTag(language);
  }
  nextButton_ = addMenuItemImage(
      "Image/Button/next_btn.png", "Image/Button/next_btn_dn.png", [this](Node*) { Next(); },
      kNextAt, menu_);
}

void SelectLanguage::readNotificationSwitches() {
  readPushSwitches(*global, UserDefault::instance());
}

// --- handlers ---------------------------------------------------------------------------

void SelectLanguage::SelectLanguageAction(Node* sender) {
  if (!sender || !isLanguage(sender->tag())) return;
  global->language = sender->tag();
  UserDefault::instance().setInt(kLanguageKey, global->language);
  updateView();
}

void SelectLanguage::updateView() {
  // All marks are cleared before one is set, so a second tap on the marked item leaves it marked,
  // whatever the toggle did by itself.
  for (MenuItemToggle* item : items_) item->setSelectedIndex(0);
  items_[global->language]->setSelectedIndex(1);
  global->fontSizeAdjust = fontSizeAdjustFor(global->language);
  // The heading speaks the language marked, as every screen after this one will.
  Translator::instance().setLanguage(global->language);
  Label::setLanguage(languageTag(global->language));
  // Read only after the translator has been switched, or the heading would still be in the
  // previous language.
  std::string text = tr(kHeading);
  // The change returns the label to use from now on, so heading_ must be taken from it.
  if (heading_->string() != text) heading_ = changeGlowLabel(heading_, text);
}

void SelectLanguage::Next() {
  Director& director = Director::instance();
  // A second tap during the transition would otherwise build another root scene.
  if (director.isInTransition()) return;
  director.replaceScene(makeRootScene(), kTransitionSeconds);
}

}  // namespace vantorra
