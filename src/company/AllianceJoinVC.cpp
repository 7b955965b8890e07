/*
 * Shows the alliance picked on the member list and sends the player's application to it. The Join
 * button asks for a paid confirmation, a yes sends the request, and the success reply books the
 * application and its price into Global before a notice goes up. Closing that notice leads to
 * ChangeViewByMessageClose, which has the parent member list take this screen away. The join
 * fields of Global are read both when drawing and when sending, so they must stay the same while
 * the screen is open.
 */
#include "company/AllianceJoinVC.h"

#include "company/AllianceMemberVC.h"
#include "company/AllianceWidgets.h"
#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/rules/AllianceRules.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

constexpr char kJoinPath[] = "RU_Dodove/alliance/join_alliance_2.php";
constexpr char kCheckOn[] = "Image/Alliance/check_1.png";
constexpr char kCheckOff[] = "Image/Alliance/check_0.png";

constexpr Vec2 kCentre{568, 320};
constexpr Vec2 kTitleAt{184, 556};
constexpr Vec2 kBenefitsAt{184, 508};
constexpr Vec2 kLogoAt{764, 452};
constexpr Vec2 kNameAt{764, 370};
constexpr Vec2 kMasterIconAt{632, 316};
constexpr Vec2 kMasterAt{664, 316};
constexpr Vec2 kMarkAt{204, 226};
constexpr Vec2 kOptionAt{240, 226};
constexpr Vec2 kCostAt{420, 116};
constexpr Vec2 kPriceAt{512, 116};
constexpr Vec2 kJoinAt{836, 116};
constexpr Vec2 kBackAt{212, 116};
constexpr Color3B kPriceColour{127, 255, 119};
// The least room between the cost's caption and its figure.
constexpr float kCostGap = 8;

// The notice of a sent application closes the application screen over the member list.
void routeClosedNotices() {
  // The local static runs its initializer on the first call only, so opening the screen again does
  // not add a second route.
  static const bool routed = [] {
    MessageCloseRoutes::instance().add(
        MSG_ALLIANCE_APPLICATION_SENT,
        screenAt<AllianceJoinVC>({TAG_SCREEN_1, TAG_SCREEN_2, TAG_SCREEN_3}));
    return true;
  }();
  (void)routed;
}

// Gives null when the node has no parent or the parent is another kind of screen, so every caller
// tests the result before closing anything.
AllianceMemberVC* memberList(Node* node) {
  return node ? dynamic_cast<AllianceMemberVC*>(node->parent()) : nullptr;
}

}  // namespace

bool AllianceJoinVC::init() {
  if (!CVTLayer::init()) return false;
  routeClosedNotices();
  // This tag has to match the last one in the route above, or the closed notice would not find
  // this screen.
  setTag(TAG_SCREEN_3);
  setModal(kTouchPriority);
  // The layout comes first because updateView writes into the labels and sprites it creates.
  createLayout();
  updateView();
  return true;
}

void AllianceJoinVC::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Alliance/join_bg.png", kCentre, this);
  addGlowLabel(tr("Alliance Join"), font, 40 - 3 * adjust, kTitleAt, Vec2(0, 0.5f), this);
  addAllianceBenefits(this,
                      {.at = kBenefitsAt,
                       .heading = Size(315, 104),
                       .headingSize = 30 - adjust,
                       .lineSize = 22 - adjust,
                       .lineStep = 34,
                       .lastLine = Size(300, 52),
                       .tintHeading = true,
                       .application = true},
                      font);
  logo = addAllianceLogo(this, kLogoAt, 0, false, 0.9f);
  nameLabel = addLabel("", font, 36, kNameAt, Vec2(0.5f, 0.5f), this);
  addImageScale("Image/Alliance/master_icon.png", kMasterIconAt, 0.9f, 0.9f, this);
  masterLabel = addLabel("", font, 30, kMasterAt, Vec2(0, 0.5f), this);
  // Both marks are placed on the same spot, and updateView shows exactly one of them.
  optionOff = addImage(kCheckOff, kMarkAt, this);
  optionOn = addImage(kCheckOn, kMarkAt, this);
  Label* option = addLabel(tr("Allow to open same route between members"), font, 30 - adjust,
                           kOptionAt, Vec2(0, 0.5f), this);
  fitLabelWidth(option, 720);
  Label* cost = addLabel(tr("Cost :"), font, 30 - adjust, kCostAt, Vec2(0, 0.5f), this);
  cost->setColor(kPriceColour);
  // The caption may take 512 - 420 - 8 = 84 units, so a long translation shrinks instead of
  // running into the figure.
  fitLabelWidth(cost, kPriceAt.x - kCostAt.x - kCostGap);
  addLabel(tr("X 10"), font, 30 - adjust, kPriceAt, Vec2(0, 0.5f), this)->setColor(kPriceColour);
  Menu* menu = addMenu(this, kMenuPriority);
  joinButton = addStrokeMenuItemImage(
      "Image/Button/green_btn.png", "Image/Button/green_btn_dn.png", [this](Node*) { Join(); },
      kJoinAt, menu, 1, 1, tr("Join"), font, 36 - adjust);
  fitButtonLabel(joinButton, 12);
  addMenuItemImage(
      "Image/Button/back0_btn.png", "Image/Button/back0_btn_dn.png",
      [this](Node*) {
        if (AllianceMemberVC* list = memberList(this)) list->CloseAllianceJoin();
      },
      kBackAt, menu);
}

void AllianceJoinVC::updateView() {
  // Each label is fitted after its text is set, since the width to fit depends on the new text.
  const Global& g = *global;
  nameLabel->setString(g.joinAllianceName);
  fitLabelWidth(nameLabel, 380);
  masterLabel->setString(g.joinAllianceMasterName);
  fitLabelWidth(masterLabel, 300);
  showAllianceLogo(logo, g.joinAllianceLogo, false, 0.9f);
  // Any value other than 0 counts as allowed; the two conditions are opposites, so the marks
  // cannot both show.
  optionOn->setVisible(g.joinAllianceOption0 != 0);
  optionOff->setVisible(g.joinAllianceOption0 == 0);
}

void AllianceJoinVC::Join() {
  // The price passed here is the constant that responseFromServer later subtracts, so the sum
  // asked for and the sum taken stay equal.
  askForPaidStep(kAllianceApplicationCredits, MSG_CONFIRM_APPLY_ALLIANCE,
                 [this] { CloseMessageYes(); });
}

void AllianceJoinVC::CloseMessageYes() {
  // The message id must be the one Join asked with, as it ties this answer to that question.
  answerPaidStep(MSG_CONFIRM_APPLY_ALLIANCE, [this] { JoinAlliance(); });
}

void AllianceJoinVC::JoinAlliance() {
  // The tag sent here is what responseFromServer compares against before it treats a reply as the
  // answer to the application.
  requestToServer(
      kJoinTag, kJoinPath,
      FormBody::login(*global).add("alliance_id", global->joinAllianceId).add("join", 1));
}

// Any answer but the success word, the turn change's too, is a communication error.
void AllianceJoinVC::responseFromServer(const std::string& reply) {
  if (requestTag != kJoinTag) return;
  Global& g = *global;
  // The whole reply must equal the success word. On any other text the method returns before
  // touching Global, so neither the credits nor the alliance id change.
  if (reply != kJoinedOk) {
    g.messageExtraText = bracketed(reply);
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    return;
  }
  // The id is stored negated: after applying to alliance 7, myAllianceId is -7.
  g.myAllianceId = -g.joinAllianceId;
  if (g.joinAllianceId > 0) {
    // The index is negative when the alliance is not in the local table; the count is then left
    // alone rather than written outside the array.
    const int row = getAllianceArrayIndex(g, g.joinAllianceId);
    if (row >= 0) g.alliances[static_cast<std::size_t>(row)].memberCount += 1;
  }
  // The credits go down only here, after the server has accepted, and before the hub redraws its
  // money view. Without a running hub just the redraw is skipped.
  g.credits -= kAllianceApplicationCredits;
  if (Hub* hub = runningHub()) hub->updateMoneyView();
  showDelayMessageBox(BOX_NOTICE, MSG_ALLIANCE_APPLICATION_SENT);
}

void AllianceJoinVC::ChangeViewByMessageClose(int messageId) {
  // Other notices, such as the communication error, leave the screen open so the player can try
  // again or go back.
  if (messageId != MSG_ALLIANCE_APPLICATION_SENT) return;
  if (AllianceMemberVC* list = memberList(this)) list->CloseAllianceJoinVC();
}

}  // namespace vantorra
