#pragma once

#include <memory>
#include <string>

#include "core/ui/VTLayer.h"
#include "engine/Geometry.h"

namespace vantorra {

class Global;
class Label;
class RecycledList;
struct NewsItem;

// The world news: the traveller index and the fuel price with their change since the month
// before, and the news of recent turns with a picture, a title and a sentence each.
class News : public VTLayer {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr int kListPriority = -150;
  static constexpr float kRowHeight = 130;
  static constexpr int kRowSlots = 7;

  static std::shared_ptr<News> create() { return createScreen<News>(); }
  bool init() override;

  // The side panel's figures and their changes.
  void updateView();
  RecycledList* list() const { return list_; }
  Label* noNewsLabel() const { return noNews_; }

 private:
  void createLayout();
  void setTexts();
  std::shared_ptr<Node> makeRow(int slot) const;
  void updateScrollListUnit(Node& row, int item) const;

  RecycledList* list_ = nullptr;
  Label* date_ = nullptr;
  Label* noNews_ = nullptr;
  Label* indexCaption_ = nullptr;
  Label* indexValue_ = nullptr;
  Label* indexChange_ = nullptr;
  Label* fuelCaption_ = nullptr;
  Label* fuelValue_ = nullptr;
  Label* fuelChange_ = nullptr;
};

// A month's change as the side panel writes it.
struct NewsChange {
  std::string text;
  Color3B colour;
};
// A rising traveller index is good news (green), a rising fuel price bad news (red).
NewsChange travelerIndexChange(float now, float before);
NewsChange fuelPriceChange(float now, float before);

// A news item's title (dated unless it is of the current turn), sentence and picture.
std::string newsTitle(const Global& global, const NewsItem& item);
std::string newsBody(const Global& global, const NewsItem& item);
std::string newsPicture(const Global& global, const NewsItem& item);

}  // namespace vantorra
