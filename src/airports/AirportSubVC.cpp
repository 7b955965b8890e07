/*
 * Draws the airport's information card and lets it fold down to its title bar. init creates the
 * widgets once with empty values, and updateView fills them from the place selected in Global, so
 * it can be called again when that data changes. Folding only switches visibility: transparent
 * buttons over the title and the body call OpenInfo and CloseInfo. infoExpanded holds the state,
 * and updateView applies it again after each refill.
 */
#include "airports/AirportSubVC.h"

#include <fmt/printf.h>

#include "airports/AirportVC.h"
#include "airports/Pictures.h"
#include "core/rules/Money.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

// The card: a title bar of 440 by 48 in the top left corner, the body of 440 by 188 under it,
// both just below the hub's status bar (580), which would otherwise cover the title.
constexpr float kCardTop = 556;
constexpr Vec2 kTitleBarAt{228, kCardTop};
// The title bar ends at 556 - 24 = 532, and the body's middle lies half its height of 188 below
// that: 532 - 94 = 438.
constexpr Vec2 kBodyAt{228, kCardTop - 118};
// The tap area stops at x = 346, short of the edit and help buttons centred at 372 and 420.
constexpr Size kTitleArea{346, 48};
constexpr Size kBodyArea{440, 188};
constexpr Vec2 kTitleAt{24, kCardTop};
constexpr Vec2 kHelpAt{420, kCardTop};
constexpr Vec2 kEditAt{372, kCardTop};
constexpr Vec2 kLevelAt{404, kCardTop - 66};
constexpr Vec2 kPlaceAt{24, kCardTop - 42};
constexpr float kCaptionX = 24;
constexpr float kSecondColumnX = 224;
constexpr float kFirstRowY = kCardTop - 70;
// Six rows run from y = 486 down to 486 - 5 * 26 = 356, just above the body's lower edge at 344.
constexpr float kRowStep = 26;
constexpr float kValueGap = 6;
constexpr float kTitleSize = 24;
constexpr float kLineSize = 19;
constexpr float kTitleWidth = 330;

constexpr Color3B kCaptionColor{156, 200, 224};

// Line, column and row of each caption.
struct Line {
  const char* caption;
  int column;
  int row;
};
// `texts` in updateView follows the same order, so a line added here needs its value at the same
// position there.
constexpr std::array<Line, AirportSubVC::kLines> kLineTable{{
    {trNoop("Owner :"), 0, 0},
    {trNoop("Business :"), 0, 1},
    {trNoop("Tourism :"), 1, 1},
    {trNoop("Slots :"), 0, 2},
    {trNoop("Total Routes :"), 1, 2},
    {trNoop("Total Passengers :"), 0, 3},
    {trNoop("Total Cargo :"), 0, 4},
    {trNoop("My Routes :"), 0, 5},
}};

AirportVC* hubOf(Node* card) {
  return dynamic_cast<AirportVC*>(card->parent());
}

}  // namespace

bool AirportSubVC::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setOpacity(0);
  createLayout();
  // Renaming is switched off once the current turn is the end turn. updateView changes only the
  // button's visibility, so a refresh doesn't enable it again.
  if (global->currentTurn == global->endTurn) editButton->setEnabled(false);
  global->helpTopic = 2;
  // Set before updateView, which reads it to show or hide the body.
  infoExpanded = true;
  updateView();
  return true;
}

void AirportSubVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Airport/airport_info1.png", kTitleBarAt, this);
  body = addImage("Image/Airport/airport_info2.png", kBodyAt, this);
  titleLabel = addLabel("", font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  levelIcon = addImage("Image/Airport/ariport_lv1_icon.png", kLevelAt, this);
  placeLabel = addLabel("", font, kLineSize + 1 - adjust, kPlaceAt, Vec2(0, 0.5f), this);
  for (std::size_t k = 0; k < kLineTable.size(); ++k) {
    // Column 1, row 2 gives x = 224 and y = 486 - 52 = 434.
    const Vec2 at(kLineTable[k].column == 0 ? kCaptionX : kSecondColumnX,
                  kFirstRowY - kRowStep * static_cast<float>(kLineTable[k].row));
    captions[k] = addColorLabel(tr(kLineTable[k].caption), font, kLineSize - adjust, at,
                                Vec2(0, 0.5f), kCaptionColor, this);
    // The value starts where its caption ends. The caption's width varies with language and font,
    // so the caption has to be built first and measured.
    values[k] =
        addLabel("", font, kLineSize - adjust,
                 at + Vec2(captions[k]->contentSize().width + kValueGap, 0), Vec2(0, 0.5f), this);
  }
  Menu* menu = addMenu(this, kMenuPriority);
  const char* area = "Image/Empty/1010.png";
  // The divisions by 10 take the empty picture as 10 by 10 units: a scale of 34.6 by 4.8 covers
  // the 346 by 48 area.
  titleArea = addMenuItemImageScale(
      area, area, area, [this](Node*) { OpenInfo(); }, Vec2(kTitleArea.width / 2, kTitleBarAt.y),
      kTitleArea.width / 10, kTitleArea.height / 10, menu);
  titleArea->setOpacity(0);
  bodyArea = addMenuItemImageScale(
      area, area, area, [this](Node*) { CloseInfo(); }, kBodyAt, kBodyArea.width / 10,
      kBodyArea.height / 10, menu);
  bodyArea->setOpacity(0);
  helpButton = addMenuItemImageScale(
      "Image/Button/help1_btn.png", "Image/Button/help1_btn.png", "",
      [](Node*) {
        if (Hub* main = runningHub()) main->HelpAction();
      },
      kHelpAt, 0.857f, 0.857f, menu);
  editButton = addMenuItemImage(
      "Image/Button/edit_btn.png", "Image/Button/edit_btn.png", "Image/Button/edit_btn.png",
      [this](Node*) {
        if (AirportVC* hub = hubOf(this)) hub->SetAirportName();
      },
      kEditAt, menu);
}

void AirportSubVC::updateView() {
  const Global& g = *global;
  // The flat index used by the airport tables: with three places to a city, city 4 and place 2
  // give 14.
  const int index = g.selectedCity * static_cast<int>(kPlacesPerCity) + g.selectedAirport;
  const AirportRecord& record = g.airports[index];
  const CityRecord& city = g.cities[g.selectedCity];
  titleLabel->setString(fmt::sprintf("%s (%s)", g.airportNames[index], g.airportCodes[index]));
  fitLabelWidth(titleLabel, kTitleWidth);
  // Clamped to 0 to 7 because the level becomes part of a file name. The names count from 1, so
  // level 0 loads lv1 and level 7 loads lv8.
  const int level = std::clamp(record.level, 0, 7);
  const std::string icon = fmt::sprintf("Image/Airport/ariport_lv%d_icon.png", level + 1);
  setSpritePicture(levelIcon, icon);
  // A country index outside the table gives an empty name instead of reading past its end.
  const std::string country =
      city.countryIndex >= 0 && city.countryIndex < static_cast<int>(g.countryNames.size())
          ? g.countryNames[city.countryIndex]
          : std::string();
  placeLabel->setString(fmt::sprintf("%s, %s", g.cityNames[g.selectedCity], country));
  // The two counts and their sum share the last line: 3 passenger and 2 cargo routes read "3/2/5".
  const int passenger = getRouteNuminAirport(g, 0, g.selectedCity, g.selectedAirport, 0);
  const int cargo = getRouteNuminAirport(g, 0, g.selectedCity, g.selectedAirport, 1);
  const std::array<std::string, kLines> texts{
      g.airportOwnerNames[index],
      std::to_string(city.businessLevel),
      std::to_string(city.tourLevel),
      fmt::sprintf("%d/%d", record.slotsTaken, record.slotCapacity),
      std::to_string(record.totalRoutes),
      Currency(record.totalPassengers),
      Currency(record.totalCargo),
      fmt::sprintf("%d/%d/%d", passenger, cargo, passenger + cargo)};
  for (std::size_t k = 0; k < kLines; ++k) values[k]->setString(texts[k]);
  // Fitted after the text is set, since the width depends on the owner's name.
  fitLabelWidth(values[0], 300);
  // The edit button appears only when the airport's owner is the company being viewed.
  editButton->setVisible(record.ownerCompanyId == g.companyIds[g.viewedCompany]);
  setBodyVisible(infoExpanded);
}

// The title, its tap area and the help and edit buttons are left out, so a folded card can still
// be opened again.
void AirportSubVC::setBodyVisible(bool visible) {
  body->setVisible(visible);
  levelIcon->setVisible(visible);
  placeLabel->setVisible(visible);
  bodyArea->setVisible(visible);
  for (std::size_t k = 0; k < kLines; ++k) {
    captions[k]->setVisible(visible);
    values[k]->setVisible(visible);
  }
}

void AirportSubVC::OpenInfo() {
  // Returns before the sound, so tapping the title of an open card does nothing; closing is the
  // body's job.
  if (infoExpanded) return;
  PlaySound_main_menu();
  infoExpanded = true;
  setBodyVisible(true);
}

void AirportSubVC::CloseInfo() {
  if (!infoExpanded) return;
  PlaySound_main_menu();
  infoExpanded = false;
  setBodyVisible(false);
}

}  // namespace vantorra
