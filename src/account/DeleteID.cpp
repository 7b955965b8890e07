#include "account/DeleteID.h"

#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "engine/Label.h"

namespace vantorra {
namespace {

// The panel's picture (760 by 400 at the centre of the screen) has its header band behind the
// warning and a light card behind the password box.
constexpr Vec2 kWarningAt{568, 466};
constexpr float kLabelRight = 520;
constexpr float kValueLeft = 540;
constexpr float kIdRowY = 356;
constexpr float kPasswordRowY = 286;
constexpr Size kPasswordBoxSize{280, 48};
constexpr float kButtonsY = 176;
constexpr float kFieldSize = 32;
constexpr float kWarningSize = 26;

}  // namespace

bool DeleteID::init() {
  if (!TitlePanel::init()) return false;
  addImage("Image/Title/deleteid_bg.png", Vec2(568, 320), this);
  addLabel(tr("When you delete your ID, you will lost all data.\nAre you sure you "
              "want to delete your ID?"),
           font, kWarningSize - fontSizeAdjust, kWarningAt, this);
  addFieldLabel(tr("User ID :"), kFieldSize, kLabelRight, kIdRowY);
  addStoredId(kFieldSize, kValueLeft, kIdRowY);
  addFieldLabel(tr("Confirm Password :"), kFieldSize, kLabelRight, kPasswordRowY);
  deletePasswordBox =
      addEntryBox(kPasswordBoxSize, Vec2(kValueLeft + kPasswordBoxSize.width / 2, kPasswordRowY),
                  kMaxPasswordLength, EditBox::InputFlag::kPassword, nullptr);
  addButtons(kButtonsY);
  return true;
}

}  // namespace vantorra
