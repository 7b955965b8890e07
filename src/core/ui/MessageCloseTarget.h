#pragma once

namespace vantorra {

// A screen that acts when a message box it asked for is closed. The id is the closed box's own,
// whatever Global::messageId holds by then.
class MessageCloseTarget {
 public:
  virtual ~MessageCloseTarget() = default;
  virtual void ChangeViewByMessageClose(int messageId) = 0;
};

// A screen that acts when the Cancel button of a confirm box it asked for is pressed.
class MessageCancelTarget {
 public:
  virtual ~MessageCancelTarget() = default;
  virtual void CloseMessageNo(int messageId) = 0;
};

}  // namespace vantorra
