/*
 * Sets up the list and the two tabs of a mailbox screen and keeps their look in step with what is
 * shown. The functions hold no state: the caller keeps the list and the tab pointers and passes
 * them back in after a removal or a change of tab.
 */
#include "account/MailScreenParts.h"

#include <fmt/printf.h>

#include <algorithm>
#include <tuple>

#include "account/MailRow.h"
#include "core/ui/Builders.h"
#include "core/ui/CustomScrollView.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace vantorra {
namespace {

// Where the list and the tabs stand, in design points.
constexpr Vec2 kListAt{40, 0};
constexpr Size kListSize{MailRow::kWidth, 518};
// A view of 518 points over rows of 160 can touch at most five rows at once, so six nodes leave
// one spare.
constexpr int kRowUnits = 6;
constexpr float kReceivedTabX = 846;
constexpr float kSentTabX = 970;

std::string tabPicture(const char* name, bool shown) {
  return fmt::sprintf("Image/Mail/%s_btn%s.png", name, shown ? "" : "_dn");
}

}  // namespace

std::shared_ptr<RecycledList> createMailList(int priority, RecycledList::MakeRow makeRow,
                                             RecycledList::FillRow fillRow,
                                             RecycledList::TapRow onTap) {
  RecycledList::Layout layout{.viewSize = kListSize,
                              .rowHeight = MailRow::kHeight,
                              .pool = kRowUnits,
                              .priority = priority,
                              .trailingRows = 1};
  auto list = RecycledList::create(layout, std::move(makeRow), std::move(fillRow));
  list->setPosition(kListAt);
  list->setOnTap(std::move(onTap));
  list->scrollView()->setVisible(false);
  return list;
}

// The offset is read before the row count changes the list's extent, and the limit after it.
// Moving up by one row height makes up for the lost row: -480 becomes -320, while -100 would
// become 60 and is held at a limit of 0.
void keepMailRowsAbove(RecycledList& list, int rowCount) {
  CustomScrollView* view = list.scrollView();
  const Vec2 offset = view->contentOffset();
  list.setRowCount(rowCount);
  const float highest = view->maxContainerOffset().y;
  view->setContentOffset(Vec2(offset.x, std::min(offset.y + list.rowHeight(), highest)));
}

void showMailTabs(MenuItemSprite* receivedTab, MenuItemSprite* sentTab, bool receivedShown) {
  for (auto [button, name, shown] : {std::tuple{receivedTab, "receive", receivedShown},
                                     std::tuple{sentTab, "send", !receivedShown}}) {
    // The normal and the pressed image are the same picture, so a press doesn't make a tab look
    // like the other state.
    const std::string picture = tabPicture(name, shown);
    button->setNormalImage(Sprite::create(picture));
    button->setSelectedImage(Sprite::create(picture));
  }
}

MailTabs addMailTabs(Menu* menu, float y, std::function<void()> showReceived,
                     std::function<void()> showSent) {
  MailTabs tabs;
  // The first pictures show the received tab as open, which matches the tab a Mailbox starts on.
  tabs.received = addMenuItemImage(
      tabPicture("receive", true), tabPicture("receive", true),
      [show = std::move(showReceived)](Node*) { show(); }, Vec2(kReceivedTabX, y), menu);
  tabs.sent = addMenuItemImage(
      tabPicture("send", false), tabPicture("send", false),
      [show = std::move(showSent)](Node*) { show(); }, Vec2(kSentTabX, y), menu);
  return tabs;
}

}  // namespace vantorra
