#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"

namespace vantorra {

class Label;
class LayerColor;
class RecycledList;
class Sprite;
struct ReceivedMail;
struct SentMailEntry;

// One row node of the mail list: the sender's logo and alliance badge, nickname, company line,
// date, text, and the reply and delete buttons. The list binds it to a received mail, a sent
// one, or nothing.
class MailRow : public Node {
 public:
  static constexpr float kWidth = 1056;
  static constexpr float kHeight = 160;

  static std::shared_ptr<MailRow> create();
  MailRow();

  // `badgeLogo` is the sender's alliance logo, -1 for none; `operatorNote` the operators' extra
  // figures, empty for players.
  void showReceived(const ReceivedMail& mail, int badgeLogo, const std::string& operatorNote);
  void showSent(const SentMailEntry& entry);
  void showEmpty();

  // Which button of the row lies under a point of the row's own space.
  enum class Button { kNone, kReply, kDelete };
  Button buttonAt(Vec2 point) const;
  bool replyEnabled() const { return replyEnabled_; }
  bool deleteEnabled() const { return deleteEnabled_; }
  // A disabled button is drawn faded; the screen leaves its taps alone.
  void setReplyEnabled(bool enabled);
  void setDeleteEnabled(bool enabled);

  Sprite* logoSquare = nullptr;
  Sprite* logo = nullptr;
  Sprite* badgeSquare = nullptr;
  Sprite* badge = nullptr;
  Label* nicknameLabel = nullptr;
  Label* companyLabel = nullptr;
  Label* dateLabel = nullptr;
  LayerColor* contentBox = nullptr;
  Label* contentLabel = nullptr;
  Sprite* replyButton = nullptr;
  Sprite* deleteButton = nullptr;

 protected:
  void build();
  // Whether a shown picture of the row lies under a point of the row's space.
  static bool covers(const Sprite* sprite, Vec2 point);

 private:
  void showLogo(const ReceivedMail& mail);
  void setContentWidth(bool wide);
  void placeCompanyLine();

  bool replyEnabled_ = false;
  bool deleteEnabled_ = false;
};

// A tap on a list of mail rows, handed to `press` with the row node, its row and the point in
// the row's own space; `press` answers whether a button of the row took it. The row buttons
// answer by their own bounds, as buttons do; the list's pick of a row reaches into the row above,
// so the rows on either side are asked too.
void pressMailRowButton(const RecycledList& list, int row, Vec2 point,
                        const std::function<bool(MailRow& unit, int row, Vec2 local)>& press);

}  // namespace vantorra
