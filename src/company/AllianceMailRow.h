#pragma once

#include <array>
#include <memory>
#include <string>

#include "account/MailRow.h"

namespace vantorra {

struct AllianceMail;

// A row of the alliance mailbox: a mail row, and for the alliance's requests and answers their
// text on a line of its own with the captioned buttons that answer them.
class AllianceMailRow : public MailRow {
 public:
  // The captioned buttons, left to right.
  enum class Action { kGrey, kYellow, kGreen };
  static constexpr std::size_t kActions = 3;

  static std::shared_ptr<AllianceMailRow> create();

  // `operatorNote` follows the company in the operators' view; `members` is the recipient of a
  // mail that went to every member, which cannot be answered.
  void showAllianceMail(const AllianceMail& mail, const std::string& operatorNote);
  void showSentToMembers(const SentMailEntry& entry, const std::string& members);
  void showNothing();

  // The captioned button under a point of the row's own space, if one is shown there.
  bool actionAt(Vec2 point, Action& action) const;

  Label* requestLabel = nullptr;
  std::array<Sprite*, kActions> actionButtons{};
  std::array<Label*, kActions> actionCaptions{};

 private:
  void buildActions();
  void showAction(Action action, const std::string& caption);
  void hideActions();
};

}  // namespace vantorra
