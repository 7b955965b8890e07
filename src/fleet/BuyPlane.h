#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/ui/VTLayer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;

// The catalogue of new aircraft: the makers one by one, each with its families on sale this
// turn; a family's models with picture, figures and price; Buy hands the model to the order hub.
// The maker view (picture and description) and the model view share the left panel.
class BuyPlane : public VTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr int kHelpTopic = 4;
  static constexpr int kFamilyRows = 11;
  static constexpr int kModelRows = 11;
  static constexpr int kTutorialOpenStep = 7;
  static constexpr int kTutorialBuyStep = 9;

  static std::shared_ptr<BuyPlane> create() { return createScreen<BuyPlane>(); }
  bool init() override;

  void initSelectButton();
  void updateView();
  void PreviousCompany();
  void NextCompany();
  void FamilySelect(Node* sender);
  void ModelSelect(Node* sender);
  void FamilyButtonAnimation();
  void ModelButtonAnimation();

  // The maker view.
  Sprite* makerPicture = nullptr;
  Label* titleLabel = nullptr;
  Label* makerNameLabel = nullptr;
  Label* makerDescription = nullptr;
  // The model view.
  Sprite* modelPicture = nullptr;
  Label* modelNameLabel = nullptr;
  Label* seatsCaption = nullptr;
  // seats, class, cruise speed, range, length, height, wing span, lifespan, fuel efficiency
  std::array<Label*, 9> values{};
  Label* priceValue = nullptr;
  MenuItemSprite* buyButton = nullptr;
  MenuItemSprite* backButton = nullptr;
  MenuItemSprite* makerHelp = nullptr;
  MenuItemSprite* modelHelp = nullptr;
  std::array<MenuItemSprite*, kFamilyRows> familyButtons{};
  std::array<MenuItemSprite*, kModelRows> modelButtons{};
  std::vector<Node*> makerViewNodes;
  std::vector<Node*> modelViewNodes;

  bool familySelected = false;
  int shownMaker = 0;
  int shownFamily = 0;
  int modelRow = 0;

 private:
  void createLayout();
  void setTexts();
  void stepMaker(int step);
  void showModel(int index);
  // The models of the shown maker and family on sale, in table order.
  std::vector<int> familyModels() const;
  bool makerHasModelOnSale(int maker) const;

  std::array<Label*, 9> captions_{};
};

// The description of a maker in the player's language.
std::string makerDescriptionText(int maker);

}  // namespace vantorra
