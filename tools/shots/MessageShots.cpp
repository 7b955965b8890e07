// The message boxes as the game builds them, over a dimmed screen: each kind, a long text, the
// Yes/No relabelling in another language, the pictures of work done and the password box; and
// the connecting overlay.
#include "ShotCatalogue.h"
#include "core/state/Global.h"
#include "core/text/Language.h"
#include "core/text/TextTables.h"
#include "core/text/Translator.h"
#include "core/ui/CVTLayer.h"
#include "core/ui/Message.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"

namespace vantorra {
namespace {

constexpr Color4B kGround{7, 19, 31, 255};

std::shared_ptr<Scene> screenUnder() {
  auto scene = Scene::create();
  scene->addChild(LayerColor::create(kGround));
  for (int row = 0; row < 9; ++row) {
    auto line = Label::create("Seoul – Tokyo    B737-800    Daily    $ 1,240 K",
                              "Font/Futura-CondensedMedium.ttf", 26);
    line->setColor(Color3B{120, 160, 190});
    line->setPosition(568, 600 - row * 68);
    scene->addChild(line);
  }
  return scene;
}

// The language being shot.
constexpr int kRunLanguage = -1;

// A box of the game's own text in a language, with the extra text its id takes.
struct BoxShot {
  BoxKind kind;
  int id;
  const char* extra;
  int language;
};

std::shared_ptr<Scene> boxShot(const BoxShot& shot) {
  Global& g = Global::sharedGlobal();
  const int language = shot.language == kRunLanguage ? shotLanguage() : shot.language;
  g.language = language;
  g.fontSizeAdjust = fontSizeAdjustFor(language);
  Translator::instance().setLanguage(language);
  g.messageTexts = messageTexts();
  g.messageKind = shot.kind;
  g.messageId = static_cast<MessageId>(shot.id);
  g.messageExtraText = shot.extra;
  g.airportWorkCity = 0;
  g.airportWorkAirport = 0;
  g.airports[0].level = 2;
  auto scene = screenUnder();
  auto box = Message::create();
  box->setOpacity(Message::kShownOpacity);
  scene->addChild(box, Message::kZOrder, TAG_MESSAGE_BOX);
  g.language = 0;
  g.fontSizeAdjust = 0;
  Translator::instance().setLanguage(0);
  return scene;
}

// A screen waiting for the server.
class Waiting : public CVTLayer {};

std::shared_ptr<Scene> connecting() {
  auto scene = screenUnder();
  auto screen = std::make_shared<Waiting>();
  scene->addChild(screen);
  Global::sharedGlobal().spinnerRotation = 40;
  screen->loadConnectingVC();
  return scene;
}

const BoxShot kBoxes[] = {
    {BOX_NOTICE, MSG_ORDER_SUBMITTED, "", kRunLanguage},
    {BOX_ALERT, MSG_COMMUNICATION_ERROR,
     "[<html><head><title>502 Bad Gateway</title></head><body>The upstream server did not "
     "answer in time; please try again in a few minutes. Request id 7f3a-91c2-44d0]",
     kRunLanguage},
    {BOX_CONFIRM, MSG_CONFIRM_SELL_PLANE, "", kRunLanguage},
    {BOX_CONFIRM, MSG_CONFIRM_URGENT_DELIVERY, "", 3},
    {BOX_NOTICE, MSG_PLANE_DELIVERED, "B737-800  HL7701", kRunLanguage},
    {BOX_NOTICE, MSG_AIRPORT_BUILT, "Seoul Gimpo", kRunLanguage},
    {BOX_CONFIRM, MSG_CONFIRM_PASSWORD_TO_LEAVE, "", kRunLanguage},
    {BOX_CONFIRM, MSG_CONFIRM_BUY_BUSINESS, "$ 12,500 K", 1},
};
const char* kNames[] = {"Message-notice",   "Message-alert",     "Message-confirm",
                        "Message-yesno-de", "Message-delivered", "Message-airport",
                        "Message-password", "Message-confirm-ko"};

struct Registrar {
  Registrar() {
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
      shotCatalogue().push_back(Shot{kNames[i], [i] { return boxShot(kBoxes[i]); }});
    }
    shotCatalogue().push_back(Shot{"ConnectingVC", connecting});
  }
};
const Registrar kRegistrar;

}  // namespace
}  // namespace vantorra
