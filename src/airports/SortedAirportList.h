#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/state/Ids.h"
#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class RecycledList;
class Sprite;

// What the two airport lists share: all 1380 airport places, of which some are listed; one of a
// few sort keys in either direction, remembered with the scroll position under the list's kind;
// fourteen recycled rows of 48 points with their band; a tap on a row opens that airport.
class SortedAirportList : public VTLayer {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kListPriority = -150;
  static constexpr float kRowHeight = 48;
  static constexpr int kRowSlots = 14;
  static constexpr float kRowTextSize = 24;

  // One row node's parts; labels by column, then the icons.
  struct RowSlot {
    Node* node = nullptr;
    Sprite* band = nullptr;
    std::vector<Label*> labels;
    std::vector<Sprite*> icons;
  };
  enum class Align : std::uint8_t { kLeft, kCentre, kRight };
  struct Column {
    float x;
    float width;
    Align align;
  };

  explicit SortedAirportList(ListKind kind) : kind_(kind) {}

  // The sort buttons' handler: the active key turns the direction round, another key keeps it.
  void SortItem(Node* sender);
  void SaveScrollOffset();
  void updateScrollList();

  // The airport place of a display row, 0 when none.
  int airportAtRow(int row) const;
  int count() const { return static_cast<int>(listed_.size()); }
  int highlightedRow() const { return highlightedRow_; }
  RecycledList* list() const { return scrollList_; }
  const RowSlot& slotOfRow(int row) const;
  std::vector<MenuItemSprite*> sortButtons;

 protected:
  // The screen's layout, then the saved sort and scroll restored.
  bool initList(const std::string& title, Vec2 listAt, std::vector<Column> columns, int iconCount);
  void addSortButton(int key, const std::string& picture, const std::string& caption, float width,
                     Vec2 at, float fontSize);
  // Every sort button its normal picture cut to its width with a white caption; that of `key`
  // its "_dn" variant with a black caption.
  void changeButtonColor(int key);
  // Ranks the listed places by the key and stores their display rows in Global::listOrder.
  void getOrder(int key);
  void restoreScroll(bool useSaved);

  virtual bool isListed(int airport) const = 0;
  // Display rows of the listed places into `order` (indexed by place), as rankListOrder gives
  // them; any other key leaves them at 0.
  virtual void rankBy(int key, std::span<std::int32_t> order, bool descending) const = 0;
  virtual void fillRow(RowSlot& slot, int airport) = 0;
  virtual void rowTapped(int airport) = 0;
  // Whether the remembered scroll position is used and written (not for another airline).
  virtual bool keepsScroll() const { return true; }

  const std::vector<int>& listed() const { return listed_; }
  Label* titleLabel = nullptr;
  Menu* menu = nullptr;
  std::string font;
  float adjust = 0;

 private:
  std::shared_ptr<Node> makeRow(int slot);
  void fill(int row);
  void tapped(int row, Vec2 point);

  ListKind kind_;
  std::vector<Column> columns_;
  int iconCount_ = 0;
  RecycledList* scrollList_ = nullptr;
  std::vector<RowSlot> slots_;
  std::vector<int> listed_;
  std::vector<int> entryOfRow_;
  std::vector<float> buttonWidths_;
  std::vector<std::string> buttonPictures_;
  int highlightedRow_ = -1;
};

// The rows' band: the highlighted row blue, other even rows a dark band, odd rows none.
void setRowBand(Sprite* band, int row, bool highlighted);

}  // namespace vantorra
