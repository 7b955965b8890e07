/*
 * Shows the form for founding an airport and carries the order through. init builds the layout and
 * fills in place, cost and any starting name; Build checks the conditions and asks for
 * confirmation; CloseMessageYes sends the form; and responseFromServer calls started once the
 * server agrees. Until then neither money nor airport records change. The costs and the selected
 * place are read from Global at each stage, so they must stay the same from opening the form to
 * the reply.
 */
#include "airports/BuildAirportVC.h"

#include <fmt/printf.h>

#include "airports/AirportInfo.h"
#include "airports/AirportVC.h"
#include "core/protocol/FormBody.h"
#include "core/rules/Calendar.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kTitleAt{568, 592};
constexpr float kCaptionX = 150;
constexpr float kValueX = 380;
constexpr float kLocationY = 522;
constexpr float kCostY = 472;
constexpr float kTimeY = 422;
constexpr float kNameY = 364;
constexpr float kCodeY = 308;
constexpr Vec2 kBuildAt{980, 226};
constexpr Vec2 kCancelAt{980, 134};
constexpr char kBuildPath[] = "RU_Dodove/airport/build_airport_2.php";

// Places lie city by city in one flat array: airport 1 of city 2 is at 2 * kPlacesPerCity + 1. The
// airport index must stay below kPlacesPerCity, or it would run into the next city.
std::size_t placeIndex(const Global& g) {
  return static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
         static_cast<std::size_t>(g.selectedAirport);
}

// Null when no scene runs or another kind of screen is shown, so a late Yes does nothing.
BuildAirportVC* runningBuild() {
  Scene* scene = Director::instance().runningScene();
  if (!scene) return nullptr;
  return dynamic_cast<BuildAirportVC*>(screenUnderMain(*scene, {TAG_SCREEN_1}));
}

}  // namespace

bool BuildAirportVC::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_1);
  setModal(kTouchPriority);
  // Creates the labels and the form's controls, so it has to come before the texts are set below.
  createLayout();
  Global& g = *global;
  form.style = 0;
  form.background = 0;
  costLabel->setString(fmt::sprintf("%sK", SignCurrencyDollor(g.buildAirportCost)));
  creditsLabel->setString(fmt::sprintf("X %d", g.buildAirportCredits));
  const CityRecord& city = g.cities[static_cast<std::size_t>(g.selectedCity)];
  locationLabel->setString(
      fmt::sprintf("%s, %s", g.cityNames[static_cast<std::size_t>(g.selectedCity)],
                   g.countryNames[static_cast<std::size_t>(city.countryIndex)]));
  // The city's own airport place carries the name the world gives it.
  if (g.selectedAirport == 0)
    form.setStartingText(g.airportNames[placeIndex(g)], g.airportCodes[placeIndex(g)]);
  form.updateView(1);
  return true;
}

// Text sizes shrink with fontSizeAdjust: an adjustment of 4 gives 22 for the rows and 28 for the
// title. menu_ is made early because the form and both buttons are added to it.
void BuildAirportVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  const float size = 26 - adjust;
  addImage("Image/Background/build_bg.png", Vec2(568, 320), this);
  addGlowLabel(tr("Build New Airport"), font, 36 - 2 * adjust, kTitleAt, Vec2(0.5f, 0.5f), this);
  menu_ = addMenu(this, kControlPriority, 2);
  auto caption = [&](const char* text, float y) {
    Label* label = addLabel(tr(text), font, size, Vec2(kCaptionX, y), Vec2(0, 0.5f), this);
    // Leaves a gap of 12 before the value column: 380 - 150 - 12 = 218 points, so a long
    // translation does not run into the value.
    fitLabelWidth(label, kValueX - kCaptionX - 12);
  };
  // The literals go in untranslated, because caption calls tr itself.
  caption(trNoop("Location    : "), kLocationY);
  caption(trNoop("Build Cost  : "), kCostY);
  caption(trNoop("Build Time : "), kTimeY);
  caption(trNoop("Airport Name :  "), kNameY);
  caption(trNoop("IATA Code  :  "), kCodeY);
  locationLabel = addLabel("", font, size, Vec2(kValueX, kLocationY), Vec2(0, 0.5f), this);
  addImage("Image/Misc/coin.png", Vec2(kValueX + 16, kCostY), this);
  costLabel = addLabel("", font, size, Vec2(kValueX + 40, kCostY), Vec2(0, 0.5f), this);
  addImage("Image/Airport/credit.png", Vec2(kValueX + 256, kCostY), this);
  creditsLabel = addLabel("", font, size, Vec2(kValueX + 280, kCostY), Vec2(0, 0.5f), this);
  // A fixed text that has to agree with kBuildSeconds: 43200 / 3600 = 12. Changing one means
  // changing the other.
  addLabel(tr("12 hours"), font, size, Vec2(kValueX, kTimeY), Vec2(0, 0.5f), this);

  AirportNameForm::Layout layout;
  // 194 and 30 are half the box widths of 388 and 60, which lines up the left edges at kValueX for
  // boxes placed by their centre.
  layout.nameBoxAt = Vec2(kValueX + 194, kNameY);
  layout.nameBox = Size(388, 36);
  layout.codeBoxAt = Vec2(kValueX + 30, kCodeY);
  layout.codeBox = Size(60, 36);
  layout.backgroundAt = Vec2(230, 140);
  layout.terminalAt = Vec2(650, 140);
  layout.arrowGap = 164;
  layout.terminalArrowGap = 186;
  layout.captionRise = 96;
  layout.priority = kControlPriority;
  form.build(this, menu_, font, adjust, layout);

  MenuItemSprite* build = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png", [this](Node*) { Build(); },
      kBuildAt, menu_, 1, 1, tr("Build"), font, 26 - adjust);
  fitButtonLabel(build, 14);
  MenuItemSprite* cancel = addStrokeMenuItemImage(
      "Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseBuildAirport();
      },
      kCancelAt, menu_, 1, 1, tr("Cancel"), font, 26 - adjust);
  fitButtonLabel(cancel, 14);
}

// The checks run in order and the first that fails decides the message: running work, cash,
// credits, then name and code. Having exactly the cost passes. The Yes handler is set up front
// because two of the outcomes are confirm boxes, and CloseMessageYes tells them apart by
// messageId.
void BuildAirportVC::Build() {
  Global& g = *global;
  PlaySound_ok_button();
  g.messageYesHandler = [] {
    if (BuildAirportVC* screen = runningBuild()) screen->CloseMessageYes();
  };
  // Zero means no work is under way. There is one such time for the whole game, so a second
  // airport cannot be started during the first one's construction.
  if (g.airportWorkDoneTime != 0) {
    showMessageBox(BOX_ALERT, MSG_AIRPORT_WORK_RUNNING);
  } else if (g.cash < g.buildAirportCost) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
  } else if (g.credits < g.buildAirportCredits) {
    showMessageBox(BOX_CONFIRM, MSG_NOT_ENOUGH_CREDITS);
  } else if (form.acceptable()) {
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_BUILD_AIRPORT);
  } else {
    showMessageBox(BOX_ALERT, MSG_CHECK_AIRPORT_NAME_AND_CODE);
  }
}

void BuildAirportVC::CloseMessageYes() {
  showMessageVC(false, false);
  Global& g = *global;
  // Only the shortage of credits is singled out; another message answered with Yes is taken as
  // consent to build.
  if (g.messageId == MSG_NOT_ENOUGH_CREDITS) {
    g.viewId = VIEW_CREDIT_SCREEN;
    if (Hub* hub = runningHub()) hub->changeView();
    return;
  }
  // The name and code are read from the boxes again and must be in the form before body() makes
  // the request. started later stores these same strings, so the local name has the form
  // bannerForServer gave it.
  form.name = bannerForServer(form.nameBox->text());
  form.code = form.codeBox->text();
  requestToServer(0, kBuildPath, form.body());
}

// A refusal gets its own message and leaves the form open for another try. This screen sends one
// kind of request, so no tag is looked at.
void BuildAirportVC::responseFromServer(const std::string& reply) {
  if (reply == "build_airport_fail") {
    showMessageBox(BOX_ALERT, MSG_AIRPORT_UNDER_CONSTRUCTION);
    return;
  }
  if (!checkWholeReply(reply, "build_airport_ok", true)) return;
  started();
}

// The work's place is recorded once the construction runs: opening the form on another place
// leaves an unfinished work's place alone.
void BuildAirportVC::started() {
  Global& g = *global;
  g.airportWorkCity = g.selectedCity;
  g.airportWorkAirport = g.selectedAirport;
  // The end is counted from the server's time, and the seconds left are the interval between the
  // same two times. Both must be set: Build tests the end time, AirportUpgrade the seconds left.
  g.airportWorkDoneTime = getTimeSince(g.serverNow, kBuildSeconds);
  g.airportWorkSecondsLeft =
      static_cast<std::int32_t>(getTimeInterval(g.serverNow, g.airportWorkDoneTime));
  // The price is taken here, after the server's consent, so a refused order costs nothing.
  g.cash -= g.buildAirportCost;
  g.credits -= g.buildAirportCredits;
  const std::size_t index = placeIndex(g);
  AirportRecord& a = g.airports[index];
  a.ownerCompanyId = g.companyIds[static_cast<std::size_t>(g.viewedCompany)];
  a.level = -2;
  g.airportOwnerNames[index] = g.companyNames[0];
  g.airportNames[index] = form.name;
  g.airportCodes[index] = form.code;
  Hub* hub = runningHub();
  if (hub) hub->updateMoneyView();
  // viewId is set even when there is no hub; with one, the money display is refreshed before the
  // view changes.
  g.viewId = VIEW_AIRPORT_BUILD_STARTED;
  if (hub) hub->changeView();
}

}  // namespace vantorra
