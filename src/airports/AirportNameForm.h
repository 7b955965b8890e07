#pragma once

#include <string>

#include "engine/Geometry.h"

namespace vantorra {

class EditBox;
class FormBody;
class Menu;
class Node;
class Sprite;

// The name, code, terminal style and backdrop of an airport, as founding and renaming one ask
// them: two boxes with their hints, and the two pictures with their arrows. The code box takes
// capitals and digits only; what the boxes hold when their editing ends is kept.
class AirportNameForm {
 public:
  static constexpr int kStyles = 2;
  static constexpr int kBackgrounds = 19;
  static constexpr int kLongestName = 40;
  static constexpr int kCodeLength = 3;

  struct Layout {
    Vec2 nameBoxAt;
    Size nameBox;
    float nameFontSize = 28;
    Vec2 codeBoxAt;
    Size codeBox;
    float codeFontSize = 32;
    float hintGap = 16;  // the hints stand this far right of their boxes
    Vec2 backgroundAt;
    Vec2 terminalAt;
    float arrowGap = 170;        // the arrows stand this far left and right of the backdrop
    float terminalArrowGap = 0;  // and of the terminal; 0 the same
    float captionRise = 100;     // the pictures' captions above them
    int priority = -150;
  };

  void build(Node* parent, Menu* menu, const std::string& font, float adjust, const Layout& layout);
  // Tag 1 steps the backdrop, tag 0 the style, round the ends.
  void Right(int tag);
  void Left(int tag);
  // The pictures of the backdrop and of the terminal at the level shown.
  void updateView(int shownLevel);
  void setStartingText(const std::string& name, const std::string& code);
  // A name of more than three characters and a code of three.
  bool acceptable() const;
  // "...&airport_name=...&airport_code=...&airport_style=...&background_img=..." of the place.
  FormBody body() const;

  std::string name;
  std::string code;
  int style = 0;
  int background = 0;
  int shownLevel = 1;
  EditBox* nameBox = nullptr;
  EditBox* codeBox = nullptr;
  Sprite* backgroundPreview = nullptr;
  Sprite* terminalPreview = nullptr;

 private:
  void nameEdited(EditBox& box);
  void codeEdited(EditBox& box);
};

}  // namespace vantorra
