#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

namespace vantorra {

class Label;
class LayerColor;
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

 private:
  void build();
  void showLogo(const ReceivedMail& mail);
  void setContentWidth(bool wide);
  void setReplyEnabled(bool enabled);
  void placeCompanyLine();

  bool replyEnabled_ = false;
};

}  // namespace vantorra
