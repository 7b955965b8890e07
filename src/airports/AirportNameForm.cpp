/*
 * Runs the form in which an airport's name, code, terminal style and backdrop are chosen. build
 * has to come first, because the boxes and previews are null until then. Afterwards the edit
 * callbacks copy the checked text into name and code, and the arrows step the two picture indices
 * and redraw through updateView. body sends these kept fields, while acceptable judges the text in
 * the boxes.
 */
#include "airports/AirportNameForm.h"

#include <fmt/printf.h>

#include "airports/AirportVC.h"
#include "airports/Pictures.h"
#include "core/protocol/FormBody.h"
#include "core/rules/AirportRules.h"
#include "core/rules/EntryRules.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr Size kBackgroundPreview{248, 140};
constexpr Color3B kHint{170, 190, 205};

}  // namespace

void AirportNameForm::build(Node* parent, Menu* menu, const std::string& font, float adjust,
                            const Layout& layout) {
  nameBox = addEntryBox(
      {layout.nameBox, font, layout.nameFontSize, kLongestName, EditBox::InputFlag::kSensitive,
       layout.priority},
      layout.nameBoxAt, [this](EditBox& box) { nameEdited(box); }, parent, 1);
  codeBox = addEntryBox(
      {layout.codeBox, kLabelFont, layout.codeFontSize, kCodeLength,
       EditBox::InputFlag::kAllCapitals, layout.priority},
      layout.codeBoxAt, [this](EditBox& box) { codeEdited(box); }, parent, 1);
  // `box` is the middle of the entry box, so half the width plus the gap lands outside its right
  // edge: a box 200 wide with a gap of 16 puts the hint 116 right of the middle.
  auto hint = [&](const std::string& text, Vec2 box, Size size) {
    addColorLabel(text, font, 20 - adjust, box + Vec2(size.width / 2 + layout.hintGap, 0),
                  Vec2(0, 0.5f), kHint, parent);
  };
  hint(tr("4-40 Characters"), layout.nameBoxAt, layout.nameBox);
  hint(tr("3 Characters"), layout.codeBoxAt, layout.codeBox);

  // Both previews start with fixed pictures; updateView, which build doesn't call, sets them from
  // the fields.
  backgroundPreview = addImage("Image/Airport/airport_back_0_s.jpg", layout.backgroundAt, parent);
  terminalPreview = addImage("Image/Airport/airport0_lv1.png", layout.terminalAt, parent);
  struct Picker {
    const char* caption;
    Vec2 at;
    int tag;
    float gap;
  };
  const float terminalGap = layout.terminalArrowGap > 0 ? layout.terminalArrowGap : layout.arrowGap;
  for (const Picker& p :
       {Picker{trNoop("Background Type"), layout.backgroundAt, 1, layout.arrowGap},
        Picker{trNoop("Airport Type"), layout.terminalAt, 0, terminalGap}}) {
    addGlowLabel(tr(p.caption), font, 24 - adjust, p.at + Vec2(0, layout.captionRise),
                 Vec2(0.5f, 0.5f), parent);
    // Copied so that the lambdas own the value; `p` refers to an element that is gone once the
    // loop ends.
    const int tag = p.tag;
    addMenuItemImage(
        "Image/Button/arrow_l_btn.png", "Image/Button/arrow_l_btn_dn.png", "",
        [this, tag](Node*) { Left(tag); }, p.at - Vec2(p.gap, 0), menu)
        ->setTag(tag);
    addMenuItemImage(
        "Image/Button/arrow_r_btn.png", "Image/Button/arrow_r_btn_dn.png", "",
        [this, tag](Node*) { Right(tag); }, p.at + Vec2(p.gap, 0), menu)
        ->setTag(tag);
  }
}

void AirportNameForm::Right(int tag) {
  PlaySound_plus_minus();
  if (tag == 1) {
    // Wraps past the end: with 19 backdrops, 18 is followed by 0.
    background = (background + 1) % kBackgrounds;
  } else {
    style = (style + 1) % kStyles;
  }
  updateView(shownLevel);
}

void AirportNameForm::Left(int tag) {
  PlaySound_plus_minus();
  if (tag == 1) {
    // The count is added before the 1 is taken off because % keeps a negative sign in C++: from 0,
    // (0 + 19 - 1) % 19 gives 18, the last backdrop.
    background = (background + kBackgrounds - 1) % kBackgrounds;
  } else {
    style = (style + kStyles - 1) % kStyles;
  }
  updateView(shownLevel);
}

void AirportNameForm::updateView(int level) {
  shownLevel = level;
  setSpritePicture(backgroundPreview,
                   fmt::sprintf("Image/Airport/airport_back_%d_s.jpg", background));
  // Read after the picture is set, so that the scale fits the new one: a picture 496 wide gets 248
  // / 496 = 0.5. A picture without a size is left unscaled, which avoids a division by zero.
  const Size size = backgroundPreview->contentSize();
  if (size.width > 0 && size.height > 0) {
    backgroundPreview->setScaleX(kBackgroundPreview.width / size.width);
    backgroundPreview->setScaleY(kBackgroundPreview.height / size.height);
  }
  showTerminalPreview(terminalPreview, style, shownLevel);
}

void AirportNameForm::setStartingText(const std::string& startName, const std::string& startCode) {
  // A starting code that fails the check is replaced by an empty one. name and code are then read
  // back from the boxes, so that the fields and the boxes agree.
  nameBox->setText(bannerForServer(startName));
  codeBox->setText(checkValidCode(startCode) ? startCode : "");
  name = nameBox->text();
  code = codeBox->text();
}

// A backtick would cut every player's download apart where the name stands.
void AirportNameForm::nameEdited(EditBox& box) {
  name = bannerForServer(box.text());
  // The cleaned name goes back into the box, so the player sees what will be sent.
  box.setText(name);
}

void AirportNameForm::codeEdited(EditBox& box) {
  // One bad character clears the whole code. The check comes before the copy below, so a rejected
  // code leaves `code` empty.
  if (!checkValidCode(box.text())) {
    showMessageBox(BOX_ALERT, MSG_ILLEGAL_CODE_CHARACTERS);
    box.setText("");
  }
  code = box.text();
}

// Counted as the name will be sent, without backticks.
bool AirportNameForm::acceptable() const {
  return airportNameAndCodeAcceptable(bannerForServer(nameBox->text()), codeBox->text());
}

FormBody AirportNameForm::body() const {
  const Global& g = Global::sharedGlobal();
  return FormBody::login(g)
      .add("city", g.selectedCity)
      .add("airport", g.selectedAirport)
      .add("airport_name", name)
      .add("airport_code", code)
      .add("airport_style", style)
      .add("background_img", background);
}

}  // namespace vantorra
