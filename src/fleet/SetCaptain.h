#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/rules/CaptainFace.h"
#include "core/ui/VTLayer.h"
#include "fleet/CaptainSprites.h"

namespace vantorra {

class EditBox;
class Label;
class Menu;
class MenuItemSprite;
class Node;
class Sprite;

// The captain editor over an aircraft's detail: a face built from seven parts of a male or a
// female captain, stepped by arrows or drawn at random, and a name of up to 15 characters. It
// edits the own aircraft at Global::currentPlaneIndex; the hub's OK stores the face and the
// detail sends both.
class SetCaptain : public VTLayer {
 public:
  static constexpr int kTouchPriority = -151;
  static constexpr int kMenuPriority = -152;
  static constexpr int kNameLength = 15;

  static std::shared_ptr<SetCaptain> create() { return createScreen<SetCaptain>(); }
  bool init() override;

  // Tag 0 male, 1 female: every part back to 0.
  void SelectSex(Node* sender);
  // The part the arrows change (tags 0 to 6).
  void SelectParts(Node* sender);
  void PreviousPart(Node* sender);
  void NextPart(Node* sender);
  // A random face of the current sex.
  void RandomSelect(Node* sender);
  void updateAvatar();
  // The typed name to the aircraft; a name with "+", "&" or a backtick is refused.
  void saveCaptainName();
  // The face to the aircraft.
  void saveCaptainImg();

  std::int32_t captainSex = CaptainFace::kMale;
  int selectedPart = 0;
  std::array<std::int32_t, CaptainFace::kPartCount> captainParts{};

  std::array<MenuItemSprite*, CaptainFace::kPartCount> partButtons{};
  CaptainSprites partSprites;
  MenuItemSprite* maleButton = nullptr;
  MenuItemSprite* femaleButton = nullptr;
  MenuItemSprite* okButton = nullptr;
  MenuItemSprite* exitButton = nullptr;
  EditBox* nameBox = nullptr;

 private:
  void createLayout();
  void showSexButtons(std::uint8_t male, std::uint8_t female);
  CaptainFace face() const;

  Menu* menu_ = nullptr;
};

}  // namespace vantorra
