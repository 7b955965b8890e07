#pragma once

#include <functional>
#include <memory>

#include "core/ui/RecycledList.h"

namespace vantorra {

class Menu;
class MenuItemSprite;

// What the two mailboxes (the player's and the alliance's) are built of beside their rows.

// The list of mail rows, hidden until its first mails are shown.
std::shared_ptr<RecycledList> createMailList(int priority, RecycledList::MakeRow makeRow,
                                             RecycledList::FillRow fillRow,
                                             RecycledList::TapRow onTap);
// After a row went: the rows above it stay where they were.
void keepMailRowsAbove(RecycledList& list, int rowCount);
// The tab shown is lit, the other plain.
void showMailTabs(MenuItemSprite* receivedTab, MenuItemSprite* sentTab, bool receivedShown);
// The two tabs in the menu at their places, each running its handler.
struct MailTabs {
  MenuItemSprite* received = nullptr;
  MenuItemSprite* sent = nullptr;
};
MailTabs addMailTabs(Menu* menu, float y, std::function<void()> showReceived,
                     std::function<void()> showSent);

}  // namespace vantorra
