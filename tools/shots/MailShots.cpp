// The mail panel over the map: the received tab with mails from players of this server and of
// the other, one to everyone and one from an alliance member; the sent tab; the compose panel
// answering a mail, and as a bug report.
#include <memory>
#include <string>
#include <vector>

#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "account/Mail.h"
#include "account/SendMail.h"
#include "core/state/Global.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

// Sets the shared state that goes with the mails of received(): the player's channel 12 on server
// 0 and an alliance with id 7. Changing one side without the other would change which senders
// count as near.
Global& mailbox() {
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
  g.userId = "mina01";
  g.channel = 12;
  g.serverIndex = 0;
  g.companyNames = {"Skyline Air", ""};
  g.credits = 140;
  g.allianceCount = 1;
  g.alliances[0].id = 7;
  g.alliances[0].logoIndex = 12;
  return g;
}

// Fills what the sample mails have in common. Fields not set here keep their defaults, and
// received() changes two of them afterwards.
ReceivedMail mailFrom(const char* nickname, const char* company, const char* content,
                      std::int64_t sentAt, std::int32_t channel, std::int32_t logo) {
  ReceivedMail mail;
  mail.senderNickname = nickname;
  mail.senderCompany = company;
  mail.content = content;
  mail.sentAt = sentAt;
  mail.senderChannel = channel;
  // Integer division takes the server from the channel: 12 / 1000 = 0, the player's own server,
  // and 1012 / 1000 = 1, the other one.
  mail.senderServer = channel / 1000;
  mail.senderLogo = logo;
  return mail;
}

// The mails run from newest to oldest. The one from channel 1012 carries kOtherServerLogo in place
// of a logo number.
std::vector<ReceivedMail> received() {
  std::vector<ReceivedMail> mails{
      mailFrom("준", "Hangang Air",
               "서울-부산 노선 코드셰어 어때요? Let's talk about the Seoul - Busan code share.",
               202406122041, 12, 42),
      mailFrom("Captain Ola", "Nordic Jet",
               "Fuel & slots at Oslo are cheap this month + the lounge is free. 20% off!",
               202406121507, 12, 17),
      mailFrom("Lucía", "Iberia Sol", "Thanks for the welcome! See you at Madrid.", 202406110932,
               1012, ReceivedMail::kOtherServerLogo),
      mailFrom("Marek", "Vistula Wings", "Is your Warsaw hub open to partners?", 202406100815, 12,
               88),
  };
  // These marks go by position, so reordering the list above would move them to other mails. The
  // id 7 equals the id of the alliance set in mailbox().
  mails[0].senderAllianceId = 7;
  mails[1].recipientKind = ReceivedMail::kToEveryone;
  return mails;
}

// compose selects the writing panel: 0 none, 1 an answer, 2 a bug report. The answer needs the
// received list, as it replies to row 0 of it, so it is paired with sentTab false.
std::shared_ptr<Scene> panel(bool sentTab, int compose) {
  mailbox();
  auto scene = Scene::create();
  addMapTiles(*scene, 0);
  auto mail = Mail::create();
  // No server here: the list request is dropped and the panel is filled by hand.
  mail->dropPendingReplies();
  Mail* raw = mail.get();
  scene->addChild(mail, 10001);
  raw->setOpacity(150);
  if (sentTab) {
    // The first text holds percent escapes, %2b for a plus sign and %26 for an ampersand, while
    // the received mails hold those characters plainly.
    raw->showSent({{"준", "Yes%2b let's do it %26 share the Busan slots.", 202406122102},
                   {"all", "Skyline Air opens Seoul - Tokyo on Monday!", 202406120900},
                   {"admin", "The route list did not refresh after the turn.", 202406091130}});
  } else {
    raw->showReceived(received());
  }
  if (compose == 1) {
    // ReplyMail comes first because the next statement uses the compose panel without a check.
    raw->ReplyMail(0);
    raw->composePanel()->contentBox->setText("좋아요! Let's share the Busan slots & fares.");
  } else if (compose == 2) {
    raw->BugReport();
    raw->composePanel()->contentBox->setText("The map froze after I opened a route at night.");
  }
  if (SendMail* writing = raw->composePanel()) {
    // The text was put into the edit box by code, so it is copied to the label by hand before the
    // view is updated. With compose 0 there is no panel and this block is skipped.
    writing->contentLabel->setString(writing->contentBox->text());
    writing->updateView();
  }
  return scene;
}

const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"Mail", [] { return panel(false, 0); }}},
    ShotRegistrar{Shot{"Mail-sent", [] { return panel(true, 0); }}},
    ShotRegistrar{Shot{"Mail-compose", [] { return panel(false, 1); }, 0.8f}},
    ShotRegistrar{Shot{"Mail-bug", [] { return panel(false, 2); }, 0.8f}},
};

}  // namespace
}  // namespace vantorra
