/*
 * Collects the channels of all servers by asking them one after another, each good reply adding to
 * the list and starting the next request. After the last reply the page is drawn; a tap then leads
 * through a question to a join request, and its reply fixes the player's server and channel and
 * locks the page. Both kinds of request use the server address held in Global, so it has to be
 * pointed at the right server before each is sent. Replies are told apart by the tag of the
 * request.
 */
#include "account/SelectChannel.h"

#include <fmt/printf.h>

#include "core/protocol/FormBody.h"
#include "core/protocol/Reply.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/state/ServerAddress.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/FadeCover.h"
#include "core/ui/MainScreen.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Root.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

// Where things stand, in design points.
constexpr Vec2 kHeadingAt{40, 596};
constexpr float kColumnX[2] = {340, 796};
constexpr float kTopRowY = 470;
// The buttons are 80 high, so this step leaves 4 points between rows.
constexpr float kRowStep = 84;
constexpr Vec2 kLeftArrowAt{64, 302};
constexpr Vec2 kRightArrowAt{1072, 302};
constexpr Vec2 kBackAt{60, 52};
constexpr Vec2 kNextAt{1064, 52};

// Inside a channel button (420 by 80): the name at the left, the date in the middle, the players
// at the right, each kept to its part of the face.
constexpr float kButtonMiddle = 40;
// The three parts do not overlap: the name runs from 22 to 146, the date, centred on 196, from 150
// to 242, and the players from 250 to 398. A change to one width or position has to keep these
// gaps.
constexpr float kNameX = 22;
constexpr float kNameWidth = 124;
constexpr float kDateX = 196;
constexpr float kDateWidth = 92;
constexpr float kPlayersRight = 398;
constexpr float kPlayersWidth = 148;
constexpr float kButtonFontSize = 30;
constexpr float kHeadingSize = 32;

constexpr Color3B kNameColor{255, 230, 0};
constexpr Color3B kPlayersColor{0, 255, 252};

constexpr char kChannelListPath[] = "RU_Dodove/initial_set/channel_info_2.php";
constexpr char kJoinPath[] = "RU_Dodove/initial_set/select_channel_2.php";
constexpr std::string_view kJoinOk = "channel_sel_ok";

// Changes only the request address. The player's own server, global->serverIndex, stays as it is
// while the servers are asked in turn.
void pointAtServer(Global& g, int server) {
  g.serverUrlFormat = configuredServerUrlFormat(server);
}

}  // namespace

bool SelectChannel::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_MAIN_SCREEN);
  setModal(kTouchPriority);
  createLayout();
  updateView();
  // updateView never touches Next, so it is switched off here and stays off until lockChoice.
  nextButton->setEnabled(false);
  askServer(0);
  return true;
}

void SelectChannel::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/select_channel_bg.jpg", Vec2(568, 320), this);
  addGlowLabel(tr("Select Channel"), font, kHeadingSize - adjust, kHeadingAt, Vec2(0, 0.5f), this);

  menu_ = addMenu(this, kControlPriority);
  for (int tag = 0; tag < kButtonCount; ++tag) channelButtons[tag] = addChannelButton(tag);

  const char* arrow = "Image/Button/arrow_l_btn.png";
  leftArrow = addMenuItemImage(
      arrow, "Image/Button/arrow_l_btn_dn.png", arrow, [this](Node*) { LeftPage(); }, kLeftArrowAt,
      menu_);
  rightArrow = addMenuItemImage(
      arrow, "Image/Button/arrow_l_btn_dn.png", arrow, [this](Node*) { RightPage(); },
      kRightArrowAt, menu_);
  // Both arrows use the same pictures; half a turn makes this one point the other way.
  rightArrow->setRotation(180);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [](Node*) {
        if (Root* root = runningRoot()) root->BackFromSelectChannel();
      },
      kBackAt, menu_);
  const char* next = "Image/Button/next_btn.png";
  nextButton = addMenuItemImage(
      next, next, next,
      [](Node*) {
        if (Root* root = runningRoot()) root->NextSelectChannel();
      },
      kNextAt, menu_);

  auto cover = FadeCover::create();
  fadeCover = cover.get();
  addChild(cover, FadeCover::kZOrder);
}

MenuItemSprite* SelectChannel::addChannelButton(int tag) {
  const char* normal = "Image/Button/channel_btn.png";
  const int row = tag / 2;
  // Tags run left to right, then down: tag 3 is in row 1, column 1, at x 796 and y 470 - 84 = 386.
  Vec2 at(kColumnX[tag % 2], kTopRowY - kRowStep * static_cast<float>(row));
  MenuItemSprite* button = addMenuItemImage(
      normal, "Image/Button/channel_btn_dn.png", normal,
      [this](Node* sender) { showChannelInfo(sender); }, at, menu_);
  // showChannelInfo works out the list entry from this tag and the page, so it must equal the
  // button's index in channelButtons.
  button->setTag(tag);
  const std::string font = fontForLanguage(global->language);
  ButtonLabels& labels = channelLabels[tag];
  labels.name = addColorLabel("", font, kButtonFontSize, Vec2(kNameX, kButtonMiddle), Vec2(0, 0.5f),
                              kNameColor, button);
  labels.date = addColorLabel("", kLabelFont, kButtonFontSize, Vec2(kDateX, kButtonMiddle),
                              Vec2(0.5f, 0.5f), colors::kWhite, button);
  labels.players = addColorLabel("", font, kButtonFontSize, Vec2(kPlayersRight, kButtonMiddle),
                                 Vec2(1, 0.5f), kPlayersColor, button);
  return button;
}

// --- the page ----------------------------------------------------------------------------

void SelectChannel::updateView() {
  for (int tag = 0; tag < kButtonCount; ++tag) {
    // On page 2, button 3 shows entry 2 * 10 + 3 = 23.
    int entry = page * kButtonCount + tag;
    MenuItemSprite* button = channelButtons[tag];
    ButtonLabels& labels = channelLabels[tag];
    if (entry < channelCount()) {
      const ChannelEntry& channel = channels[entry];
      button->setEnabled(true);
      labels.name->setString(fmt::sprintf(tr("Ch.%d"), channel.number));
      labels.date->setString(channelDate(channel.date));
      labels.players->setString(fmt::sprintf(tr("%d Users"), channel.players));
      // Fitted after the text is set, because the width depends on the new text.
      fitLabelWidth(labels.name, kNameWidth);
      fitLabelWidth(labels.date, kDateWidth);
      fitLabelWidth(labels.players, kPlayersWidth);
    } else {
      button->setEnabled(false);
      // A short last page would otherwise keep the texts of the page before: with 13 channels,
      // page 1 fills buttons 0 to 2 and clears 3 to 9.
      for (Label* label : {labels.name, labels.date, labels.players}) label->setString("");
    }
  }
  leftArrow->setEnabled(page > 0);
  rightArrow->setEnabled(page < channelPageCount(channels.size()) - 1);
}

void SelectChannel::LeftPage() {
  PlaySound_plus_minus();
  // The bound is tested here as well as by the arrow's state, so page cannot fall below 0.
  if (page > 0) --page;
  updateView();
}

void SelectChannel::RightPage() {
  PlaySound_plus_minus();
  if (page < channelPageCount(channels.size()) - 1) ++page;
  updateView();
}

void SelectChannel::lockChoice() {
  // Has to come first: it enables buttons and arrows to suit the page, which the lines below then
  // switch off.
  updateView();
  leftArrow->setEnabled(false);
  rightArrow->setEnabled(false);
  for (MenuItemSprite* button : channelButtons) button->setEnabled(false);
  nextButton->setEnabled(true);
}

// --- choosing and joining ------------------------------------------------------------------

void SelectChannel::showChannelInfo(Node* button) {
  int tag = button->tag();
  int entry = page * kButtonCount + tag;
  // A tap on a button with no entry behind it leaves the earlier selection as it was.
  if (tag < 0 || tag >= kButtonCount || entry >= channelCount()) return;
  // An index into the whole list, not a button's tag, so it stays right when the page is turned.
  selectedChannel = entry;
  selectedChannelNumber = std::to_string(channels[entry].number);
  // The handler holds no pointer to this screen but looks up the running one when Yes is pressed;
  // if another screen is running by then, nothing is sent.
  global->messageYesHandler = [] {
    if (auto* screen = runningMainScreen<SelectChannel>()) screen->CloseMessageYes();
  };
  global->messageExtraText =
      fmt::sprintf(tr("Channel : %s\nDate : %s\nPlayers : %s"), selectedChannelNumber,
                   channelLabels[tag].date->string(), channelLabels[tag].players->string());
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_JOIN_CHANNEL);
}

void SelectChannel::CloseMessageYes() {
  showMessageVC(false, false);
  requestToServer(kJoinTag, kJoinPath,
                  FormBody::login(*global).add("channel", selectedChannelNumber));
}

// --- requests and replies ---------------------------------------------------------------

void SelectChannel::askServer(int server) {
  pointAtServer(*global, server);
  requestToServer(kChannelListTag, kChannelListPath, std::nullopt);
}

// A reply to a request with any other tag is ignored.
void SelectChannel::responseFromServer(const std::string& reply) {
  if (requestTag == kChannelListTag) {
    channelListAnswered(reply);
  } else if (requestTag == kJoinTag) {
    joinAnswered(reply);
  }
}

void SelectChannel::channelListAnswered(const std::string& reply) {
  std::optional<std::vector<ChannelEntry>> list = readChannelList(reply);
  if (!list) {
    // The servers after this one are not asked; the page stays empty.
    pointAtServer(*global, 0);
    global->messageExtraText = bracketed(reply);
    showDelayMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
    return;
  }
  appendChannels(channels, *list);
  // The count of answers is also the index of the next server. With three servers, the first two
  // replies ask servers 1 and 2, and the third ends the series.
  ++serversAsked;
  if (serversAsked >= global->serverCount) {
    updateView();
    // The address still points at the last server asked. Later requests, the join among them, go
    // to the player's current server instead.
    pointAtServer(*global, global->serverIndex);
  } else {
    askServer(serversAsked);
  }
}

void SelectChannel::joinAnswered(const std::string& reply) {
  // Only this exact text counts as joined; after anything else the server, the channel and the
  // buttons stay unchanged.
  if (reply != kJoinOk) {
    replyFailed(reply, true);
    return;
  }
  if (selectedChannel < 0 || selectedChannel >= channelCount()) return;
  const std::int32_t number = channels[selectedChannel].number;
  // The channel's number alone decides the server, so no record is kept of which server listed it.
  // The address is then moved to that server for the requests that follow.
  global->serverIndex = serverOfChannel(number);
  global->channel = number;
  pointAtServer(*global, global->serverIndex);
  global->messageExtraText = selectedChannelNumber;
  showDelayMessageBox(BOX_NOTICE, MSG_ENTERING_CHANNEL);
  joinedChannel = selectedChannel;
  lockChoice();
}

// A failed join changes nothing here: address and selection stay as they were.
void SelectChannel::requestFailed(const Completion& completion) {
  // A list request that did not get through ends the series at that server.
  if (completion.tag == kChannelListTag) pointAtServer(*global, 0);
}

}  // namespace vantorra
