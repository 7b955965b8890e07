/*
 * Shows a panel with the operator's notices on five pages and the company's alarms in a recycled
 * list, both read from the global state. init builds the nodes, copies the alarm count into rows_
 * and binds the list to it, so createLayout must run before setTexts, updateView and the list
 * calls. A tap on a row's button sends a removal request and notes the index in removing_. The row
 * goes only when responseFromServer gets the confirming reply, which then shifts the alarms and
 * keeps rows_ and the global count equal.
 */
#include "main/Alarm.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/rules/Calendar.h"
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/state/Ids.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "core/ui/Hub.h"
#include "core/ui/RecycledList.h"
#include "core/ui/Sound.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

namespace vantorra {
namespace {

constexpr Vec2 kBackgroundAt{568, 306};
constexpr Vec2 kHeadingAt{568, 596};
constexpr float kHeadingSize = 36;
constexpr Vec2 kNoticeAt{568, 516};
constexpr Size kNoticeBox{770, 132};
constexpr float kNoticeSize = 24;
constexpr float kNoticeSizeScripts = 22;
constexpr Vec2 kSignatureAt{898, 432};
constexpr Vec2 kNewMarkAt{148, 590};
constexpr float kNewMarkScaleX = 1.294f;
constexpr float kNewMarkScaleY = 1.263f;
constexpr float kDotX = 508;
constexpr float kDotStep = 30;
constexpr float kDotY = 436;
constexpr std::uint8_t kDimDot = 102;
constexpr Vec2 kAlarmHeadingAt{156, 388};
constexpr Vec2 kListAt{128, 14};
constexpr Size kListSize{880, 348};
constexpr float kEmptySize = 30;
constexpr float kEmptyDrop = 80;
constexpr Vec2 kLeftAt{138, 516};
constexpr Vec2 kRightAt{994, 516};
constexpr Vec2 kBackAt{136, 36};
// A notice younger than a day is new.
constexpr std::int64_t kNewNoticeSeconds = 86'400;

// A row: the kind's picture seen through its frame, the month, the sentence and the button.
constexpr Size kRowFrame{880, 60};
// The picture's frame is 60 high and is stretched to 60 * 1.0667 = 64, which leaves a gap of 4
// between rows of 68.
constexpr float kRowStretch = 1.0667f;
constexpr float kDateX = 72;
constexpr Size kDateBox{100, 64};
constexpr float kTextX = 180;
constexpr Size kTextBox{620, 64};
constexpr float kLabelDrop = 4;
constexpr float kButtonX = 800;
constexpr float kButtonDrop = 20;
constexpr float kRowTextSize = 24;
constexpr float kSmallestTextSize = 16;
constexpr Color3B kDateColour{255, 255, 0};

enum RowTag { kPictureTag = 1, kDateTag, kTextTag, kButtonMenuTag };

bool noticeTextIsSmaller(int language) {
  return language == 1 || language == 4 || language == 5 || language == 6;
}

// Kind 2's long sentence is set smaller in Korean, German and Japanese.
float alarmTextSize(int kind, int language) {
  // Kind 2 alone departs from 24: it gets 22 in language 1 and 20 in languages 3 and 5. This is
  // the size to start from, as a sentence too long for its box is set smaller still.
  if (kind != 2) return kRowTextSize;
  if (language == 1) return 22;
  if (language == 3 || language == 5) return 20;
  return kRowTextSize;
}

}  // namespace

// Fills the format of the alarm's kind with names looked up from its subject. A kind out of range
// or an empty format gives an empty string, so the row then shows its picture and date without a
// sentence.
std::string alarmText(const Global& global, const AlarmItem& alarm) {
  if (alarm.kind < 0 || alarm.kind >= static_cast<int>(kAlarmKinds)) return {};
  const std::string& format = global.alarmFormats[static_cast<std::size_t>(alarm.kind)];
  if (format.empty()) return {};
  switch (alarm.kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      return fmt::sprintf(format, modelNameOf(global, alarm.subject));
    // The format has to expect airport, city and country in this order. Kind 6 takes the default
    // branch, where the format is the whole sentence and does not go through sprintf.
    case 7:
    case 8:
      return fmt::sprintf(format, airportNameOf(global, alarm.subject, alarm.detail),
                          cityNameOf(global, alarm.subject),
                          countryNameOfCity(global, alarm.subject));
    default:
      return format;
  }
}

bool Alarm::init() {
  if (!VTLayer::init()) return false;
  setTag(TAG_INBOX);
  setModal(kTouchPriority);
  createLayout();
  setTexts();
  global->hasNewAlarm = false;
  // The clamp keeps the row count between 0 and kMaxAlarms. rows_ has to be set before
  // setRowCount, because a row is filled by comparing its index with it.
  rows_ = std::clamp(global->alarmCount, 0, static_cast<int>(kMaxAlarms));
  page_ = 0;
  setPageDotImage();
  const bool notices = global->noticeCount >= 1;
  notice_->setVisible(notices);
  signature_->setVisible(notices);
  updateView();
  list_->setRowCount(rows_);
  list_->scrollToTop();
  empty_->setVisible(rows_ == 0);
  return true;
}

void Alarm::createLayout() {
  addImage("Image/Misc/notice_bg.png", kBackgroundAt, this);
  noticeHeading_ = addColorLabel("", kLabelFont, kHeadingSize, kHeadingAt, Vec2(0.5f, 0.5f),
                                 colors::kBlack, this);
  notice_ = addSizeLabel("", kLabelFont, kNoticeSize, kNoticeAt, kNoticeBox, TextAlignment::kLeft,
                         VerticalAlignment::kCenter, this);
  signature_ =
      addLabel("- Quillmarsh -", kLabelFont, kNoticeSize, kSignatureAt, Vec2(1, 0.5f), this);
  newMark_ =
      addImageScale("Image/Misc/newalarm.png", kNewMarkAt, kNewMarkScaleX, kNewMarkScaleY, this);
  for (int i = 0; i < kPages; ++i) {
    Sprite* dot = addImage("Image/Misc/pagemark.png", Vec2(0, 0), this);
    dot->setPosition(kDotX + kDotStep * static_cast<float>(i),
                     kDotY - dot->contentSize().height / 2);
    dots_[static_cast<std::size_t>(i)] = dot;
  }
  // The list lies under the buttons: the back button stands over its lower left corner.
  RecycledList::Layout layout{kListSize, kRowHeight, kRowSlots, kListPriority, 1};
  // The first function makes a row's nodes and the second fills them for an alarm index, so the
  // same nodes serve one alarm after another. rows_ is still 0 here, so a row filled now would
  // come out blank.
  auto list = RecycledList::create(
      layout, [this](int slot) { return makeRow(slot); },
      [this](Node& row, int alarm) { updateScrollListUnit(row, alarm); });
  list->setPosition(kListAt);
  list_ = list.get();
  addChild(std::move(list));
  Menu* menu = addMenu(this, kMenuPriority);
  addMenuItemImage(
      "Image/Button/arrow_l_btn.png", "Image/Button/arrow_l_btn_dn.png", [this](Node*) { Left(); },
      kLeftAt, menu);
  addMenuItemImage(
      "Image/Button/arrow_r_btn.png", "Image/Button/arrow_r_btn_dn.png", [this](Node*) { Right(); },
      kRightAt, menu);
  addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [](Node*) {
        if (Hub* hub = runningHub()) hub->CloseAlarm();
      },
      kBackAt, menu);
}

void Alarm::setTexts() {
  const int language = global->language;
  const char* font = fontForLanguage(language);
  // The heading reads the same in every language, as the message boxes' titles do.
  noticeHeading_->setString("Notice");
  if (usesScriptFont(language)) notice_->setFontName(kScriptFont);
  // Each step of fontSizeAdjust takes two points off: 36 at 0, 32 at 2.
  const float headingSize = 2 * (18 - static_cast<float>(global->fontSizeAdjust));
  heading_ = addGlowLabel(tr("Alarm"), font, headingSize, kAlarmHeadingAt, Vec2(0, 0.5f), this);
  const Vec2 emptyAt{kListAt.x + kListSize.width / 2, kListAt.y + kListSize.height - kEmptyDrop};
  empty_ = addGlowLabel(tr("No Alarms"), font, kEmptySize, emptyAt, Vec2(0.5f, 0.5f), this);
}

void Alarm::setPageDotImage() {
  for (int i = 0; i < kPages; ++i)
    dots_[static_cast<std::size_t>(i)]->setOpacity(i == page_ ? 255 : kDimDot);
}

// Puts the current page on screen. A page at or past noticeCount has no notice, so it shows empty
// text and no new mark, and the arrows still reach it.
void Alarm::updateView() {
  const auto p = static_cast<std::size_t>(page_);
  const bool hasNotice = page_ < global->noticeCount;
  // hasNotice is tested first, so noticeTimes is read only for a page that has a notice. The
  // comparison is strict: a notice exactly 86400 seconds old is no longer new.
  newMark_->setVisible(hasNotice && getTimeInterval(global->noticeTimes[p], global->serverNow) <
                                        kNewNoticeSeconds);
  // The operator's text may be longer than its box holds; it is set smaller rather than spill
  // over the heading.
  const float size = noticeTextIsSmaller(global->language) ? kNoticeSizeScripts : kNoticeSize;
  setTextFittingBox(notice_, hasNotice ? global->noticeTexts[p] : std::string(), size,
                    kSmallestTextSize);
  setPageDotImage();
}

void Alarm::Left() {
  PlaySound_plus_minus();
  // Adding kPages keeps the dividend from going negative, as -1 % 5 is -1 in C++. Page 0 gives 4 %
  // 5 = 4, the last page.
  page_ = (page_ + kPages - 1) % kPages;
  updateView();
}

void Alarm::Right() {
  PlaySound_plus_minus();
  page_ = (page_ + 1) % kPages;
  updateView();
}

std::shared_ptr<Node> Alarm::makeRow(int) {
  auto row = Node::create();
  auto picture = Sprite::create("Image/Empty/1by1tp.png");
  picture->setAnchorPoint(Vec2(0, 1));
  row->addChild(picture, 0, kPictureTag);
  const char* font = fontForLanguage(global->language);
  auto date = Label::create("", kLabelFont, kRowTextSize, kDateBox, TextAlignment::kCenter,
                            VerticalAlignment::kCenter);
  date->setAnchorPoint(Vec2(0, 1));
  date->setColor(kDateColour);
  row->addChild(date, 0, kDateTag);
  auto text = Label::create("", font, kRowTextSize, kTextBox, TextAlignment::kLeft,
                            VerticalAlignment::kCenter);
  text->setAnchorPoint(Vec2(0, 1));
  row->addChild(text, 0, kTextTag);
  Menu* menu = addMenu(row.get(), kListPriority, 0, kButtonMenuTag);
  // The button passes on its tag, read at the moment of the tap, so the same row can serve
  // whichever alarm it was last filled with.
  MenuItemSprite* button = addMenuItemImage(
      "Image/Misc/alarm_check_btn.png", "Image/Misc/alarm_check_btn.png",
      [this](Node* sender) { AlarmCheck(sender->tag()); }, Vec2(0, 0), menu);
  button->setAnchorPoint(Vec2(0, 1));
  return row;
}

// Fills a reused row for an alarm index, or blanks it when there is no such alarm. Both branches
// set the picture, the texts and the button's visibility, because the row still carries what its
// previous alarm left there.
void Alarm::updateScrollListUnit(Node& row, int alarm) const {
  auto* picture = row.childByTag<Sprite>(kPictureTag);
  auto* date = row.childByTag<Label>(kDateTag);
  auto* text = row.childByTag<Label>(kTextTag);
  Node* menu = row.childByTag(kButtonMenuTag);
  auto* button = dynamic_cast<MenuItemSprite*>(menu->children().front().get());
  const float top = kRowHeight;
  picture->setPosition(0, top);
  date->setPosition(kDateX, top - kLabelDrop);
  text->setPosition(kTextX, top - kLabelDrop);
  button->setPosition(kButtonX, top - kButtonDrop);
  if (alarm < 0 || alarm >= rows_) {
    picture->setTexture(Director::instance().textureCache().addImage("Image/Empty/1by1tp.png"));
    picture->setTextureRect(Rect(0, 0, 1, 1));
    picture->setScale(1);
    date->setString("");
    text->setString("");
    button->setVisible(false);
    return;
  }
  const AlarmItem& item = global->alarms[static_cast<std::size_t>(alarm)];
  // Only the picture uses the clamped kind, so that its file number stays in range. alarmText
  // still gets the raw kind and returns an empty sentence when that is out of range.
  const int kind = std::clamp(item.kind, 0, static_cast<int>(kAlarmKinds) - 1);
  picture->setTexture(
      Director::instance().textureCache().addImage(fmt::sprintf("Image/Misc/alarm%d.png", kind)));
  picture->setTextureRect(Rect(0, 0, kRowFrame.width, kRowFrame.height));
  picture->setScale(1, kRowStretch);
  date->setString(turnDateText(item.turn));
  setTextFittingBox(text, alarmText(*global, item), alarmTextSize(item.kind, global->language),
                    kSmallestTextSize);
  button->setTag(alarm);
  button->setVisible(true);
}

// Asks the server to remove an alarm and changes nothing in the list yet. The alarm is named to
// the server by its dbIndex, not by its place in the list.
void Alarm::AlarmCheck(int alarm) {
  if (alarm < 0 || alarm >= rows_) return;
  PlaySound_x_cancel_button();
  removing_ = alarm;
  requestToServer(kRemoveTag, "RU_Dodove/info/remove_alarm.php",
                  FormBody::login(*global).add(
                      "db_index", global->alarms[static_cast<std::size_t>(alarm)].dbIndex));
}

void Alarm::responseFromServer(const std::string& reply) {
  if (requestTag != kRemoveTag) return;
  if (reply != "remove_alarm_ok") {
    replyFailedHere(reply, true);
    return;
  }
  if (removing_ < 0 || removing_ >= rows_) return;
  auto& alarms = global->alarms;
  // Closes the gap and blanks the slot left over. With 4 rows and removing_ 1, items 2 and 3 move
  // to 1 and 2, slot 3 becomes an empty AlarmItem and rows_ drops to 3.
  std::move(alarms.begin() + removing_ + 1, alarms.begin() + rows_, alarms.begin() + removing_);
  alarms[static_cast<std::size_t>(rows_ - 1)] = AlarmItem{};
  --rows_;
  global->alarmCount = rows_;
  removing_ = -1;
  // The rows above the removed one stay where they were; those below close the gap.
  ScrollView* view = list_->scrollView();
  const Vec2 offset = view->contentOffset();
  list_->setRowCount(rows_);
  // The offset is counted from the content's lower end, so content one row shorter needs it 68
  // higher. Ten rows are 680 high, and at the top of the 348 view the offset is 348 - 680 = -332;
  // nine rows need -264.
  view->setContentOffset(Vec2(offset.x, offset.y + kRowHeight));
  view->relocateContainer(false);
  // Refilled last, since filling a row reads the shifted alarms and the new rows_.
  list_->refill();
  empty_->setVisible(rows_ == 0);
}

}  // namespace vantorra
