/*
 * Builds the nodes of a row once, then rebinds them to whatever the list gives the row. build()
 * ends with the row empty; after that showReceived, showSent and showEmpty each set texts,
 * visibility and button state, since the node may still hold another mail. buttonAt finds the
 * button under a point through covers, and pressMailRowButton carries a tap to neighbouring rows
 * as well. buttonAt doesn't look at the enabled flags, so its caller must.
 */
#include "account/MailRow.h"

#include <fmt/printf.h>

#include <cmath>

#include "account/MailList.h"
#include "account/OutgoingMail.h"
#include "account/SentMailArchive.h"
#include "core/protocol/LogoCache.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/RecycledList.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace vantorra {
namespace {

// Offsets from the row's bottom left corner; the row's top keeps a 10-point margin.
constexpr float kFirstLineY = 128;
constexpr float kLeft = 16;
constexpr Vec2 kLogoAt{66, 62};
// Side of the white square behind the logo, and also of the part of a custom picture that is
// drawn. At kLogoScale that part comes to 68 points, which leaves a white border of 16.
constexpr float kLogoSquare = 100;
constexpr float kLogoScale = 0.68f;
constexpr Vec2 kBadgeAt{112, 22};
constexpr float kBadgeSquare = 32;
constexpr float kBadgeScale = 0.64f;
constexpr float kCompanyGap = 12;
constexpr float kDateRight = 900;
constexpr Vec2 kReplyAt{960, kFirstLineY};
constexpr Vec2 kDeleteAt{1024, kFirstLineY};
constexpr float kContentLeft = 132;
constexpr float kContentWidth = 784;
constexpr float kWideContentWidth = 864;
constexpr float kContentHeight = 108;
constexpr float kContentBottom = 6;
constexpr float kContentPad = 10;
constexpr std::uint8_t kContentBoxOpacity = 76;

constexpr float kNameSize = 28;
constexpr float kDateSize = 24;
constexpr float kContentSize = 22;
constexpr Color3B kCompanyColour{0, 255, 252};
constexpr Color3B kDateColour{255, 214, 64};

std::shared_ptr<Sprite> whiteSquare(float side) {
  auto square = Sprite::create("Image/Empty/1by1.png");
  square->setScale(side);
  return square;
}

}  // namespace

// Rows must come from here: one made by the constructor alone has a size, but its node pointers
// are still null.
std::shared_ptr<MailRow> MailRow::create() {
  auto row = std::make_shared<MailRow>();
  row->build();
  return row;
}

MailRow::MailRow() {
  setContentSize(Size(kWidth, kHeight));
}

// Each white square is added before the picture that lies on it. The plain pointers kept here are
// used by the show methods without a null check, so each must be set before showEmpty() runs at
// the end.
void MailRow::build() {
  auto square = whiteSquare(kLogoSquare);
  square->setPosition(kLogoAt);
  logoSquare = square.get();
  addChild(square);
  auto logoSprite = std::make_shared<Sprite>();
  logoSprite->setPosition(kLogoAt);
  logoSprite->setScale(kLogoScale);
  logo = logoSprite.get();
  addChild(logoSprite);
  auto badgeBack = whiteSquare(kBadgeSquare);
  badgeBack->setPosition(kBadgeAt);
  badgeSquare = badgeBack.get();
  addChild(badgeBack);
  auto badgeSprite = std::make_shared<Sprite>();
  badgeSprite->setPosition(kBadgeAt);
  badgeSprite->setScale(kBadgeScale);
  badge = badgeSprite.get();
  addChild(badgeSprite);

  nicknameLabel =
      addLabel("", kScriptFont, kNameSize, Vec2(kLeft, kFirstLineY), Vec2(0, 0.5f), this);
  companyLabel = addColorLabel("", kScriptFont, kNameSize, Vec2(kLeft, kFirstLineY), Vec2(0, 0.5f),
                               kCompanyColour, this);
  dateLabel = addColorLabel("", kLabelFont, kDateSize, Vec2(kDateRight, kFirstLineY), Vec2(1, 0.5f),
                            kDateColour, this);

  auto box =
      LayerColor::create(Color4B{0, 0, 0, kContentBoxOpacity}, kContentWidth, kContentHeight);
  contentBox = box.get();
  addChild(box);
  contentLabel = addSizeLabel("", kScriptFont, kContentSize, Vec2(),
                              Size(kContentWidth - 2 * kContentPad, kContentHeight),
                              TextAlignment::kLeft, VerticalAlignment::kCenter, this);
  setContentWidth(false);

  replyButton = addImage("Image/Mail/reply_btn.png", kReplyAt, this);
  deleteButton = addImage("Image/Mail/delete_btn.png", kDeleteAt, this);
  showEmpty();
}

// Moves the box and its text together. The box is placed by its bottom left corner, the label by
// its centre: a received row gives x = 132 + 784 / 2 = 524 and y = 6 + 108 / 2 = 60. A sent row
// has no logo, so its text starts at kLeft and ends at 16 + 864 = 880.
void MailRow::setContentWidth(bool wide) {
  const float left = wide ? kLeft : kContentLeft;
  const float width = wide ? kWideContentWidth : kContentWidth;
  contentBox->setPosition(Vec2(left, kContentBottom));
  contentBox->setContentSize(Size(width, kContentHeight));
  contentLabel->setDimensions(Size(width - 2 * kContentPad, kContentHeight));
  contentLabel->setPosition(Vec2(left + width / 2, kContentBottom + kContentHeight / 2));
}

// The flag and the opacity change together, so that the look agrees with what replyEnabled()
// answers. The button stays visible and buttonAt still reports it.
void MailRow::setReplyEnabled(bool enabled) {
  replyEnabled_ = enabled;
  replyButton->setOpacity(enabled ? 255 : kDisabledOpacity);
}

void MailRow::setDeleteEnabled(bool enabled) {
  deleteEnabled_ = enabled;
  deleteButton->setOpacity(enabled ? 255 : kDisabledOpacity);
}

// Must run after the nickname is set, because it measures that label. A name 200 points wide puts
// the company at 16 + 200 + 12 = 228.
void MailRow::placeCompanyLine() {
  const float nameWidth = nicknameLabel->contentSize().width * nicknameLabel->scaleX();
  companyLabel->setPosition(Vec2(kLeft + nameWidth + kCompanyGap, kFirstLineY));
}

// A negative senderLogo is looked up in the cache by channel and company; the others name a sprite
// frame, as 100 does logo_100.png. Both nodes are made visible first because an earlier binding
// may have hidden them. When the picture or frame is missing the logo is hidden, or a reused row
// would keep the last sender's.
void MailRow::showLogo(const ReceivedMail& mail) {
  logo->setVisible(true);
  logoSquare->setVisible(true);
  if (mail.hasCustomLogo()) {
    const Image picture =
        LogoCache::inWritableFolder().load(mail.senderChannel, mail.senderCompany);
    if (!picture.empty()) {
      logo->setTexture(Texture2D::fromImage(picture));
      logo->setTextureRect(Rect(0, 0, kLogoSquare, kLogoSquare));
      return;
    }
    // A picture that never came shows the white square alone.
    logo->setVisible(false);
    return;
  }
  auto frame = SpriteFrameCache::instance().frame(fmt::sprintf("logo_%d.png", mail.senderLogo));
  logo->setVisible(frame != nullptr);
  if (frame) logo->setSpriteFrame(frame);
}

void MailRow::showReceived(const ReceivedMail& mail, int badgeLogo,
                           const std::string& operatorNote) {
  setVisible(true);
  showLogo(mail);
  nicknameLabel->setString(mail.senderNickname);
  std::string company = fmt::sprintf("(%s)", mail.senderCompany) + operatorNote;
  if (mail.recipientKind == ReceivedMail::kToEveryone) company += "  " + tr("to all");
  companyLabel->setString(company);
  companyLabel->setVisible(true);
  placeCompanyLine();
  dateLabel->setString(mailDateText(mail.sentAt));
  contentLabel->setString(mail.content);
  setContentWidth(false);
  contentBox->setVisible(true);
  contentLabel->setVisible(true);
  // A negative badge logo means none. When the frame is missing, the badge is hidden and its white
  // square stays.
  const bool badged = badgeLogo >= 0;
  badgeSquare->setVisible(badged);
  badge->setVisible(badged);
  if (badged) {
    auto frame =
        SpriteFrameCache::instance().frame(fmt::sprintf("logo_alliance_%d_s.png", badgeLogo));
    badge->setVisible(frame != nullptr);
    if (frame) badge->setSpriteFrame(frame);
  }
  replyButton->setVisible(true);
  deleteButton->setVisible(true);
  setReplyEnabled(true);
  setDeleteEnabled(true);
}

void MailRow::showSent(const SentMailEntry& entry) {
  setVisible(true);
  for (Node* node :
       {static_cast<Node*>(logo), static_cast<Node*>(logoSquare), static_cast<Node*>(badge),
        static_cast<Node*>(badgeSquare), static_cast<Node*>(companyLabel)}) {
    node->setVisible(false);
  }
  // The translated text is the format string, so a translation has to keep its %s for the
  // recipient to appear.
  nicknameLabel->setString(fmt::sprintf(tr("To. %s"), entry.recipient));
  dateLabel->setString(mailDateText(entry.sentAt));
  contentLabel->setString(entry.shownContent());
  setContentWidth(true);
  contentBox->setVisible(true);
  contentLabel->setVisible(true);
  replyButton->setVisible(true);
  deleteButton->setVisible(true);
  // A mail to everyone has no single recipient to write to again, so only its delete button is
  // enabled.
  setReplyEnabled(entry.recipient != OutgoingMail::kEveryone);
  setDeleteEnabled(true);
}

// Nickname and date are blanked but not hidden, so the other show methods need only set their
// text. The flags are cleared without the fade: the buttons are hidden, and the next binding sets
// both through the setters.
void MailRow::showEmpty() {
  nicknameLabel->setString("");
  companyLabel->setString("");
  dateLabel->setString("");
  contentLabel->setString("");
  for (Node* node : {static_cast<Node*>(logo), static_cast<Node*>(logoSquare),
                     static_cast<Node*>(badge), static_cast<Node*>(badgeSquare),
                     static_cast<Node*>(contentBox), static_cast<Node*>(contentLabel),
                     static_cast<Node*>(replyButton), static_cast<Node*>(deleteButton)}) {
    node->setVisible(false);
  }
  replyEnabled_ = false;
  deleteEnabled_ = false;
}

// Takes the sprite's position as its centre and compares the distance with half its scaled size,
// edges included. A button 60 points wide at x = 960 is hit from 930 to 990. Hidden sprites are
// never hit, so an empty row has no buttons.
bool MailRow::covers(const Sprite* sprite, Vec2 point) {
  if (!sprite->isVisible()) return false;
  const Size size = sprite->contentSize();
  const Vec2 at = sprite->position();
  return std::abs(point.x - at.x) <= size.width * sprite->scaleX() / 2 &&
         std::abs(point.y - at.y) <= size.height * sprite->scaleY() / 2;
}

MailRow::Button MailRow::buttonAt(Vec2 point) const {
  if (covers(replyButton, point)) return Button::kReply;
  if (covers(deleteButton, point)) return Button::kDelete;
  return Button::kNone;
}

void pressMailRowButton(const RecycledList& list, int row, Vec2 point,
                        const std::function<bool(MailRow& unit, int row, Vec2 local)>& press) {
  // The picked row is asked first, then its neighbours: a tap on row 3 asks 3, 4 and 2. Rows
  // outside the list or without a node are passed over, and the first true answer ends the search.
  // The cast below relies on the list holding MailRow nodes only.
  for (int candidate : {row, row + 1, row - 1}) {
    if (candidate < 0 || candidate >= list.rowCount()) continue;
    auto* unit = static_cast<MailRow*>(list.nodeOfRow(candidate));
    if (unit && press(*unit, candidate, point - list.rowOrigin(candidate))) return;
  }
}

}  // namespace vantorra
