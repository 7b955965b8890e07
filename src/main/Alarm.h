#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui/CVTLayer.h"
#include "core/ui/PrivateMessageOwner.h"

namespace vantorra {

class Global;
class Label;
class RecycledList;
class Sprite;
struct AlarmItem;

// The panel behind the status bar's notice button: the operator's notices page by page above,
// the company's alarms below, each with a button that removes it on the server. It swallows
// touches ahead of the scene's box, so its alerts are shown in a box of its own.
class Alarm : public CVTLayer, public PrivateMessageOwner {
 public:
  Alarm() : PrivateMessageOwner(Role::kOther) {}

  static constexpr int kTouchPriority = -165;
  static constexpr int kMenuPriority = -166;
  static constexpr int kListPriority = -166;
  static constexpr float kRowHeight = 68;
  static constexpr int kRowSlots = 12;
  static constexpr int kPages = 5;
  static constexpr int kRemoveTag = 1;

  static std::shared_ptr<Alarm> create() { return createScreen<Alarm>(); }
  bool init() override;

  // The notice page shown.
  void updateView();
  void setPageDotImage();
  void Left();
  void Right();
  void AlarmCheck(int alarm);
  void responseFromServer(const std::string& reply) override;

  int page() const { return page_; }
  RecycledList* list() const { return list_; }
  Label* emptyLabel() const { return empty_; }
  Label* noticeLabel() const { return notice_; }
  Sprite* newMark() const { return newMark_; }

 private:
  void createLayout();
  void setTexts();
  std::shared_ptr<Node> makeRow(int slot);
  void updateScrollListUnit(Node& row, int alarm) const;

  int page_ = 0;
  int rows_ = 0;
  int removing_ = -1;
  RecycledList* list_ = nullptr;
  Label* noticeHeading_ = nullptr;
  Label* notice_ = nullptr;
  Label* signature_ = nullptr;
  Label* heading_ = nullptr;
  Label* empty_ = nullptr;
  Sprite* newMark_ = nullptr;
  std::array<Sprite*, kPages> dots_{};
};

// An alarm's sentence, from its kind's format.
std::string alarmText(const Global& global, const AlarmItem& alarm);

}  // namespace vantorra
