/*
 * Shows a form filled with the selected airport's present name, code, style and backdrop, and
 * sends the edited form to the server. Global changes only once a good reply arrives; the hub is
 * then told to change its view. Both the filling and the storing find the airport through Global's
 * selected city and place, so the selection must stay the same while a request is under way.
 */
#include "airports/SetAirportNameVC.h"

#include "airports/AirportVC.h"
#include "core/protocol/FormBody.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr Vec2 kTitleAt{568, 540};
constexpr float kCaptionX = 150;
constexpr float kNameY = 470;
constexpr float kCodeY = 414;
constexpr Vec2 kOkAt{684, 112};
constexpr Vec2 kCancelAt{452, 112};
constexpr char kRenamePath[] = "RU_Dodove/airport/rename_airport_2.php";

// Airports lie in flat arrays, city after city: place 1 of city 2 is at 2 * kPlacesPerCity + 1.
// The casts come before the arithmetic, so a negative selection would turn into a huge index; a
// place must be selected before this is called.
std::size_t placeIndex(const Global& g) {
  return static_cast<std::size_t>(g.selectedCity) * kPlacesPerCity +
         static_cast<std::size_t>(g.selectedAirport);
}

}  // namespace

SetAirportNameVC::SetAirportNameVC() : ServerRequester(static_cast<Node&>(*this)) {}

bool SetAirportNameVC::init() {
  if (!AirportPanel::init()) return false;
  // The layout comes first because it builds the form that the lines below fill and refresh.
  createLayout();
  const Global& g = *global;
  const AirportRecord& a = g.airports[placeIndex(g)];
  form.style = a.style;
  form.background = a.backgroundImage;
  form.setStartingText(g.airportNames[placeIndex(g)], g.airportCodes[placeIndex(g)]);
  // The record's level goes in one higher, as the level shown: a stored 2 is passed as 3.
  form.updateView(a.level + 1);
  return true;
}

void SetAirportNameVC::createLayout() {
  addBackground("Image/Background/changeairport_bg.png");
  addTitle(tr("Change Airport Name"), kTitleAt);
  auto caption = [&](const char* text, float y) {
    // The captions are anchored at their left middle, so they start at x 150 whatever their
    // length, and the 200-point limit keeps a long translation from running past x 350.
    Label* label =
        addLabel(tr(text), font, kCaptionSize - adjust, Vec2(kCaptionX, y), Vec2(0, 0.5f), this);
    fitLabelWidth(label, 200);
  };
  caption(trNoop("New Airport Name"), kNameY);
  caption(trNoop("New Airport Code"), kCodeY);
  AirportNameForm::Layout layout;
  layout.nameBoxAt = Vec2(570, kNameY);
  layout.nameBox = Size(400, 36);
  layout.codeBoxAt = Vec2(400, kCodeY);
  layout.codeBox = Size(60, 36);
  layout.backgroundAt = Vec2(340, 250);
  layout.terminalAt = Vec2(796, 250);
  layout.arrowGap = 164;
  layout.captionRise = 96;
  layout.priority = kMenuPriority;
  form.build(this, menu, font, adjust, layout);
  MenuItemSprite* ok = addStrokeMenuItemImage(
      "Image/Button/yello_btn.png", "Image/Button/yello_btn_dn.png",
      [this](Node*) { SetNewAirportOK(); }, kOkAt, menu, 1, 1, tr("OK"), font, 26 - adjust);
  fitButtonLabel(ok, 14);
  MenuItemSprite* cancel = addStrokeMenuItemImage(
      "Image/Button/gray_btn.png", "Image/Button/gray_btn_dn.png",
      [this](Node*) {
        // The hub is looked up at the moment of the tap, and without one the tap does nothing.
        if (AirportVC* parentHub = hub()) parentHub->CloseSetAirportName();
      },
      kCancelAt, menu, 1, 1, tr("Cancel"), font, 26 - adjust);
  fitButtonLabel(cancel, 14);
}

// A form that is not acceptable stops here with an alert; nothing is sent and the pop-up keeps
// what the player typed.
void SetAirportNameVC::SetNewAirportOK() {
  if (!form.acceptable()) {
    showMessageBox(BOX_ALERT, MSG_CHECK_AIRPORT_NAME_AND_CODE);
    return;
  }
  requestToServer(0, kRenamePath, form.body());
}

void SetAirportNameVC::responseFromServer(const std::string& reply) {
  // A reply that fails the check leaves Global untouched, so the old name stays in force.
  if (!checkWholeReply(reply, "rename_ok", true)) return;
  Global& g = *global;
  const std::size_t index = placeIndex(g);
  g.airportNames[index] = form.name;
  g.airportCodes[index] = form.code;
  g.airports[index].backgroundImage = form.background;
  g.airports[index].style = form.style;
  // The view id is set after the new values are stored and before changeView, so the hub finds
  // both in place when it runs.
  g.viewId = VIEW_AIRPORT_NAME_CHANGED;
  if (Hub* main = runningHub()) main->changeView();
}

}  // namespace vantorra
