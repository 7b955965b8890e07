/*
 * Builds its nodes once in init and afterwards changes only their texts, pictures, tags, places
 * and visibility. familySelected decides which of two views is up, while shownMaker, shownFamily
 * and modelRow say what it shows. A tap changes this state first, then updateView fills in the
 * texts, and the two animation methods show one view and hide the other. The model on show is kept
 * in Global::selectedModel; Back and Buy are passed on to the running OrderPlane.
 */
#include "fleet/BuyPlane.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "core/rules/Money.h"
#include "core/rules/OrderRules.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/MoveTo.h"
#include "engine/Sprite.h"
#include "fleet/ModelViews.h"
#include "fleet/OrderPlane.h"

namespace vantorra {
namespace {

// The left panel holds the maker between its arrows and the two list columns; the right window
// the maker's picture and description, or the model's picture, figures and price. The hub's
// status bar covers the top 60 points: the header (Back, title, help) stands in the band between
// it and the left panel, the panels as low as the window allows.
constexpr Vec2 kCentre{568, 320};
constexpr float kHeaderY = 550;
constexpr float kBackScale = 0.8f;
constexpr Vec2 kLeftPanelAt{282, 270};
constexpr Vec2 kWindowAt{800, 280};
constexpr Vec2 kTitleAt{96, kHeaderY};
constexpr Vec2 kBackAt{48, kHeaderY};
constexpr Vec2 kMakerNameAt{266, 470};
constexpr float kMakerNameWidth = 200;
constexpr Vec2 kPreviousAt{118, 470};
constexpr Vec2 kNextAt{414, 470};
constexpr float kArrowScale = 0.75f;
constexpr Vec2 kMakerPictureAt{800, 370};
constexpr Vec2 kDescriptionAt{800, 148};
constexpr Size kDescriptionBox{544, 96};
constexpr Vec2 kModelPictureAt{652, 280};
constexpr float kModelPictureScale = 0.8f;
constexpr Vec2 kModelNameAt{966, 520};
constexpr float kCaptionRight = 980;
constexpr float kValueLeft = 990;
constexpr float kFirstFigureY = 452;
constexpr float kFigurePitch = 32;
constexpr float kCaptionWidth = 150;
constexpr Vec2 kPriceAt{972, 142};
constexpr Vec2 kBuyAt{972, 72};
constexpr Vec2 kHelpAt{452, kHeaderY};
// The title ends short of the help button beside it.
constexpr float kTitleWidth = kHelpAt.x - kTitleAt.x - 30;
constexpr Color3B kValueColour{0, 255, 255};

// The lists: rows of 140 by 40, 44 apart, from the top of the panel.
constexpr float kFamilyLeft = 124;
constexpr float kModelLeft = 280;
constexpr float kListTop = 208;
constexpr float kRowWidth = 140;
constexpr float kRowHeight = 40;
constexpr float kRowPitch = 44;
constexpr float kRowSize = 24;
constexpr float kScreenHeight = 640;
constexpr float kListSlide = 0.2f;

// Gives the centre of a row, measured from the bottom of the screen: row 0 lies at 640 - 208 - 20
// = 412, and row 1 with a pitch of 44 at 368. A pitch of 0 puts any row on the place of row 0,
// which is how the model list is folded up.
float rowY(int row, float pitch) {
  return kScreenHeight - kListTop - kRowHeight / 2 - row * pitch;
}

// The catalogue's own captions: the aircraft detail words some of them differently.
const char* const kCaptions[] = {
    trcNoop("catalogue", "Max Seats :"),       trcNoop("catalogue", "Class :"),
    trcNoop("catalogue", "Cruise Speed :"),    trcNoop("catalogue", "Range :"),
    trcNoop("catalogue", "Length :"),          trcNoop("catalogue", "Height :"),
    trcNoop("catalogue", "Wing span :"),       trcNoop("catalogue", "Lifespan :"),
    trcNoop("catalogue", "Fuel Efficiency :"),
};

}  // namespace

// The order matters: setTexts works on labels and buttons that createLayout makes, and updateView
// writes to the row buttons that initSelectButton makes. The selection is reset before updateView
// reads it.
bool BuyPlane::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_SCREEN_2);
  global->helpTopic = kHelpTopic;
  setModal(kTouchPriority);
  createLayout();
  setTexts();
  // In this tutorial step Back is blocked and dimmed, so the player can't leave the catalogue with
  // it. This has to wait until createLayout has made the button.
  if (global->tutorialMode && global->tutorialStep == kTutorialOpenStep) {
    backButton->setEnabled(false);
    backButton->setOpacity(kDisabledOpacity);
    if (Hub* hub = runningHub()) hub->tutorialRun();
  }
  global->selectedModel = 0;
  familySelected = false;
  shownMaker = 0;
  shownFamily = 0;
  modelRow = 0;
  initSelectButton();
  updateView();
  // With no family chosen yet, this call brings up the maker view and the next one hides the model
  // rows and folds them together.
  FamilyButtonAnimation();
  ModelButtonAnimation();
  return true;
}

// Places the nodes of both views on top of each other and sorts them into two lists, so that
// switching views is only a matter of visibility. Texts that depend on language or selection start
// empty or in English and are set later.
void BuyPlane::createLayout() {
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/buyairplane2_bg.jpg", kCentre, this);
  addImage("Image/Background/buyairplane window1.png", kLeftPanelAt, this);
  Sprite* makerWindow = addImage("Image/Background/buyairplane window2.png", kWindowAt, this);
  Sprite* modelWindow = addImage("Image/Background/buyairplane window3.png", kWindowAt, this);
  makerPicture = addImage("Image/Frame/company_0.jpg", kMakerPictureAt, this);
  titleLabel = addGlowLabel("Buy New Airplane", kLabelFont, 34 - 1.5f * adjust, kTitleAt,
                            Vec2(0, 0.5f), this);
  makerNameLabel = addLabel("", kLabelFont, 34, kMakerNameAt, this);
  makerDescription = addSizeLabel("", kLabelFont, 22, kDescriptionAt, kDescriptionBox,
                                  TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  modelPicture = addImageScale("Image/Empty/1by1tp.png", kModelPictureAt, kModelPictureScale,
                               kModelPictureScale, this);
  modelNameLabel = addLabel("", kLabelFont, 36, kModelNameAt, this);
  // Fills captions_ and values, so it has to run before seatsCaption is taken from captions_ and
  // before the loop below that puts both arrays into the model view.
  addFigureRows(this, {kCaptionRight, kValueLeft, kFirstFigureY, kFigurePitch, kValueColour},
                captions_, values);
  // A second name for row 0, whose wording depends on the model: showModel sets it to seats or
  // payload.
  seatsCaption = captions_[0];
  priceValue = addColorLabel("", kLabelFont, 30, kPriceAt, Vec2(0.5f, 0.5f), kValueColour, this);

  Menu* menu = addMenu(this, kMenuPriority);
  auto help = [](Node*) {
    if (Hub* hub = runningHub()) hub->HelpAction();
  };
  // Two help buttons share one place and one action. Each belongs to a different view, so only one
  // of them is visible once a view has been chosen.
  makerHelp = addMenuItemImage("Image/Button/help1_btn.png", "Image/Button/help1_btn.png", help,
                               kHelpAt, menu);
  modelHelp = addMenuItemImage("Image/Button/help1_btn.png", "Image/Button/help1_btn.png", help,
                               kHelpAt, menu);
  MenuItemSprite* previous = addMenuItemImageScale(
      "Image/Button/arrow_l_btn.png", "Image/Button/arrow_l_btn_dn.png", "",
      [this](Node*) { PreviousCompany(); }, kPreviousAt, kArrowScale, kArrowScale, menu);
  MenuItemSprite* next = addMenuItemImageScale(
      "Image/Button/arrow_r_btn.png", "Image/Button/arrow_r_btn_dn.png", "",
      [this](Node*) { NextCompany(); }, kNextAt, kArrowScale, kArrowScale, menu);
  (void)previous;
  (void)next;
  backButton = addMenuItemImageScale(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png", "",
      [](Node*) {
        // The hub is looked up at the moment of the tap, not stored, and without a running
        // OrderPlane the tap does nothing.
        if (OrderPlane* hub = OrderPlane::running()) hub->CloseBuyPlane();
      },
      kBackAt, kBackScale, kBackScale, menu);
  buyButton = addStrokeMenuItemImage(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", "Image/Button/green_btn.png",
      [](Node*) {
        if (OrderPlane* hub = OrderPlane::running()) hub->BuyFromBuyPlane();
      },
      kBuyAt, menu, 1, 1, "BUY", kLabelFont, 32 - adjust);

  // Nodes that belong to one view only. The title, the maker's name, the arrows and Back are in
  // neither list and so stay visible in both views.
  makerViewNodes = {makerWindow, makerPicture, makerDescription, makerHelp};
  modelViewNodes = {modelWindow, modelPicture, modelNameLabel, priceValue, buyButton, modelHelp};
  for (std::size_t k = 0; k < values.size(); ++k) {
    modelViewNodes.push_back(values[k]);
    modelViewNodes.push_back(captions_[k]);
  }
  // The model view starts hidden, as no family is chosen when the screen opens.
  for (Node* node : modelViewNodes) node->setVisible(false);
}

void BuyPlane::setTexts() {
  const int language = global->language;
  const std::string font = fontForLanguage(language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  // The label that changeGlowLabel returns is stored again, so that the font and width calls below
  // work on the label now in use.
  titleLabel = changeGlowLabel(titleLabel, tr("Buy New Airplane"));
  titleLabel->setFontName(font);
  fitLabelWidth(titleLabel, kTitleWidth);
  // Starts at 1 because caption 0 changes with the model and gets its text in showModel; only its
  // font is set here, below the loop.
  for (std::size_t k = 1; k < captions_.size(); ++k) {
    captions_[k]->setFontName(font);
    captions_[k]->setString(trc("catalogue", kCaptions[k]));
    // Fitting comes last, since both the font and the text change the width.
    fitLabelWidth(captions_[k], kCaptionWidth);
  }
  seatsCaption->setFontName(font);
  changeStrokeButtonLabel(buyButton, trc("catalogue", "BUY"), font);
  fitButtonLabel(buyButton, 12);
  // Other languages keep the font the description was created with.
  if (usesScriptFont(language)) makerDescription->setFontName(font);
  // Japanese descriptions run longer.
  if (language == 5) makerDescription->setFontSize(18);
  (void)adjust;
}

// --- the lists -------------------------------------------------------------------------------

void BuyPlane::initSelectButton() {
  Menu* menu = addMenu(this, kMenuPriority, 0, 101);
  for (int r = 0; r < kFamilyRows; ++r) {
    familyButtons[r] =
        addListRow(menu, kRowWidth, kRowHeight, kRowSize, [this](Node* row) { FamilySelect(row); });
    // Only a starting value: updateView replaces it with the family's index for the rows it fills.
    familyButtons[r]->setTag(r);
    familyButtons[r]->setPosition(Vec2(kFamilyLeft + kRowWidth / 2, rowY(r, kRowPitch)));
  }
  for (int r = 0; r < kModelRows; ++r) {
    modelButtons[r] =
        addListRow(menu, kRowWidth, kRowHeight, kRowSize, [this](Node* row) { ModelSelect(row); });
    modelButtons[r]->setTag(r);
    modelButtons[r]->setPosition(Vec2(kModelLeft + kRowWidth / 2, rowY(r, kRowPitch)));
  }
}

// Lets stepMaker pass over makers that have nothing to sell in the current turn.
bool BuyPlane::makerHasModelOnSale(int maker) const {
  const Global& g = *global;
  for (const AircraftModel& model : g.aircraftModels) {
    if (model.makerIndex == maker && onSale(model, g.currentTurn)) return true;
  }
  return false;
}

// The result holds indexes into aircraftModels, and its order is the order of the rows. updateView
// fills the rows from it and ModelButtonAnimation counts with it, so both have to see the same
// filter.
std::vector<int> BuyPlane::familyModels() const {
  const Global& g = *global;
  std::vector<int> models;
  for (int m = 0; m < static_cast<int>(kModelCount); ++m) {
    const AircraftModel& model = g.aircraftModels[m];
    if (model.makerIndex == shownMaker && model.familyIndex == shownFamily &&
        onSale(model, g.currentTurn)) {
      models.push_back(m);
    }
  }
  return models;
}

// Writes the texts for the current state but leaves switching the views to the animation methods.
// The family list is filled in either view; after that comes either the maker's description or the
// model rows with the chosen model.
void BuyPlane::updateView() {
  Global& g = *global;
  makerNameLabel->setString(g.makerNames[shownMaker]);
  fitLabelWidth(makerNameLabel, kMakerNameWidth);
  int row = 0;
  for (int j = 0; j < static_cast<int>(kFamiliesPerMaker) && row < kFamilyRows; ++j) {
    const std::string& name = g.familyNames[shownMaker][j];
    // A slot without a name holds no family to list.
    if (name.empty()) continue;
    const bool listed = std::any_of(g.aircraftModels.begin(), g.aircraftModels.end(),
                                    [&](const AircraftModel& model) {
                                      return model.makerIndex == shownMaker &&
                                             model.familyIndex == j && onSale(model, g.currentTurn);
                                    });
    if (!listed) continue;
    // row moves on only for a listed family, so the list has no gaps, and the tag keeps the real
    // index. If families 0 and 2 are on sale but 1 is not, rows 0 and 1 carry the tags 0 and 2.
    MenuItemSprite* button = familyButtons[row++];
    changeStrokeButtonLabel(button, fmt::sprintf(tr("%s Family"), name), kLabelFont);
    fitButtonLabel(button, 4);
    button->setVisible(true);
    button->setTag(j);
  }
  // Rows left over from a maker with more families would otherwise still show the old names.
  for (; row < kFamilyRows; ++row) familyButtons[row]->setVisible(false);

  // The maker view ends here, so selectedModel keeps its earlier value until a family is chosen.
  if (!familySelected) {
    for (MenuItemSprite* button : familyButtons) button->unselect();
    makerDescription->setString(makerDescriptionText(shownMaker));
    showPicture(makerPicture, fmt::sprintf("Image/Frame/company_%d.jpg", shownMaker));
    return;
  }
  for (MenuItemSprite* button : modelButtons) clearRowHighlight(button);
  const std::vector<int> models = familyModels();
  // Stops at the number of buttons: with 13 models the last two would get no row.
  for (std::size_t r = 0; r < models.size() && r < modelButtons.size(); ++r) {
    changeStrokeButtonLabel(modelButtons[r], g.aircraftModelNames[models[r]], kLabelFont);
    fitButtonLabel(modelButtons[r], 4);
    // From here on the tag is a model index instead of a row number, which is why ModelSelect
    // renumbers the rows before it reads one.
    modelButtons[r]->setTag(models[r]);
  }
  // Without this return the upper bound of the clamp below would be -1, under its lower bound of
  // 0, which std::clamp does not allow.
  if (models.empty()) return;
  // Keeps the row within the filled ones: row 5 with three models becomes row 2.
  modelRow =
      std::clamp(modelRow, 0, static_cast<int>(std::min(models.size(), modelButtons.size())) - 1);
  highlightRow(modelButtons[modelRow]);
  g.selectedModel = modelButtons[modelRow]->tag();
  showModel(g.selectedModel);
}

// Fills the model view for an index into aircraftModels. It also sets Global::classifyMode, so
// showing a model changes shared state as well as the screen.
void BuyPlane::showModel(int index) {
  Global& g = *global;
  const AircraftModel& model = g.aircraftModels[index];
  const std::string font = fontForLanguage(g.language);
  modelNameLabel->setString(g.aircraftModelNames[index]);
  showPicture(modelPicture, modelPictureFile(g, index));
  priceValue->setString(fmt::sprintf("$%sK", Currency(model.price)));
  // A model without passenger classes counts as cargo: its first figure is captioned as payload,
  // classifyMode becomes 1, and the tutorial does not let it be bought.
  const bool cargo = model.classCount == 0;
  seatsCaption->setString(cargo ? trc("catalogue", "Max Payload :")
                                : trc("catalogue", "Max Seats :"));
  fitLabelWidth(seatsCaption, kCaptionWidth);
  // Runs before the three settings below, so that their wording of rows 6 to 8 is the one that
  // stays.
  showModelFigures(values, model);
  g.classifyMode = cargo ? 1 : 0;
  // Outside the tutorial the button's enabled state is left alone.
  if (g.tutorialMode) {
    buyButton->setEnabled(g.tutorialStep == kTutorialBuyStep && !cargo);
  }
  // Rounded to one decimal: 35.84 becomes 358.4, then 358, then 35.8.
  values[6]->setString(metresText(std::round(model.wingSpan * 10.0f) / 10.0f));
  // Reads the same in every language, as the class texts do.
  values[7]->setString("20 Years");
  values[8]->setString(fmt::sprintf("%3.1f", model.fuelEfficiency));
  (void)font;
}

// --- the taps --------------------------------------------------------------------------------

void BuyPlane::stepMaker(int step) {
  PlaySound_plus_minus();
  for (int k = 0; k < static_cast<int>(kMakerCount); ++k) {
    // Adding kMakerCount keeps the left side of % from going negative: a step of -1 from maker 0
    // gives kMakerCount - 1, the last maker.
    shownMaker =
        (shownMaker + step + static_cast<int>(kMakerCount)) % static_cast<int>(kMakerCount);
    if (makerHasModelOnSale(shownMaker)) break;
  }
  for (MenuItemSprite* button : familyButtons) clearRowHighlight(button);
  // Has to be cleared before the calls below, as all three choose their branch by it.
  familySelected = false;
  updateView();
  FamilyButtonAnimation();
  ModelButtonAnimation();
}

void BuyPlane::PreviousCompany() {
  stepMaker(-1);
}

void BuyPlane::NextCompany() {
  stepMaker(1);
}

// Opens the model view on the first model of the tapped family. The row's tag is the family index
// that updateView put there.
void BuyPlane::FamilySelect(Node* sender) {
  auto* tapped = dynamic_cast<MenuItemSprite*>(sender);
  if (!tapped) return;
  shownFamily = tapped->tag();
  for (MenuItemSprite* button : familyButtons) clearRowHighlight(button);
  highlightRow(tapped);
  // Set before ModelSelect, because updateView would otherwise stop at the maker's description.
  familySelected = true;
  for (MenuItemSprite* button : modelButtons) {
    // A slide still running would go on moving the row away from the place set next. Stacked on
    // row 0, the rows then spread out when ModelButtonAnimation moves them.
    button->stopAllActions();
    button->setPosition(Vec2(kModelLeft + kRowWidth / 2, rowY(0, kRowPitch)));
    button->setVisible(false);
  }
  ModelSelect(modelButtons[0]);
  FamilyButtonAnimation();
  ModelButtonAnimation();
}

void BuyPlane::ModelSelect(Node* sender) {
  // The tags may still be model indexes from updateView. Renumbering first turns a tap on the
  // third row into 2, whatever model it showed; updateView then writes the model indexes back.
  for (int r = 0; r < kModelRows; ++r) modelButtons[r]->setTag(r);
  modelRow = sender->tag();
  updateView();
}

// Does its work only while no family is chosen, and then brings up the maker view.
void BuyPlane::FamilyButtonAnimation() {
  if (familySelected) return;
  for (int r = 0; r < kFamilyRows; ++r) {
    // The maker's name stands at x 266, so the rows are centred at 194, the same as kFamilyLeft
    // plus half a row.
    familyButtons[r]->setPosition(Vec2(makerNameLabel->position().x - 72, rowY(r, kRowPitch)));
  }
  makerHelp->setVisible(true);
  buyButton->setVisible(false);
  modelHelp->setVisible(false);
  for (Node* node : makerViewNodes) node->setVisible(true);
  for (Node* node : modelViewNodes) node->setVisible(false);
}

// Slides the model rows apart when a family is chosen and folds them onto row 0 when none is. In
// the first case it also brings up the model view, so it complements FamilyButtonAnimation.
void BuyPlane::ModelButtonAnimation() {
  const float pitch = familySelected ? kRowPitch : 0;
  for (int r = 0; r < kModelRows; ++r) {
    MenuItemSprite* button = modelButtons[r];
    // Hidden first, so that only rows with a model come back below.
    button->setVisible(false);
    button->stopAllActions();
    button->runAction(MoveTo::create(kListSlide, Vec2(kModelLeft + kRowWidth / 2, rowY(r, pitch))));
  }
  if (!familySelected) return;
  const std::size_t shown = std::min(familyModels().size(), modelButtons.size());
  for (std::size_t r = 0; r < shown; ++r) modelButtons[r]->setVisible(true);
  makerHelp->setVisible(false);
  for (Node* node : makerViewNodes) node->setVisible(false);
  for (Node* node : modelViewNodes) node->setVisible(true);
  buyButton->setVisible(true);
  modelHelp->setVisible(true);
}

}  // namespace vantorra
