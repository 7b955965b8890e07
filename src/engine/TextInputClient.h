#pragma once

#include <string>

#include "engine/Geometry.h"

namespace vantorra {

// The widget that has the keyboard: an edit box while it is being edited.
class TextInputClient {
 public:
  virtual ~TextInputClient() = default;
  virtual void insertText(const std::string& utf8) = 0;
  virtual void setComposition(const std::string& utf8, int cursor) = 0;
  // Backspace, Delete, Left, Right, Home, End, Return, Escape, Tab.
  virtual void keyPressed(int key) = 0;
  virtual void endEditing() = 0;
  // A touch here keeps editing alive; anywhere else ends it before the touch is dispatched.
  virtual bool containsWorldPoint(Vec2 world) const = 0;
};

namespace keys {
constexpr int kBackspace = 1, kDelete = 2, kLeft = 3, kRight = 4, kHome = 5, kEnd = 6, kReturn = 7,
              kEscape = 8, kTab = 9, kPaste = 10;
}

}  // namespace vantorra
