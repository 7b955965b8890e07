#pragma once

namespace vantorra {

// The screen that opens the alliance mailbox (AllianceMailVC) as its child: the alliance
// management. The mailbox's Back hands it back.
class AllianceMailHost {
 public:
  virtual ~AllianceMailHost() = default;
  // With the back sound, removes the mailbox; the host refreshes what the mailbox changed (its
  // member list, the new-mail marks).
  virtual void CloseAllianceMail() = 0;
};

}  // namespace vantorra
