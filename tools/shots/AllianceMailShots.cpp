// The alliance mailbox over the map: the received tab with members' messages, one to every
// member and an application to join; the sent tab; the compose panel writing to every member.
#include <memory>
#include <string>
#include <vector>

#include "ShotCatalogue.h"
#include "ShotMap.h"
#include "account/SendMail.h"
#include "company/AllianceMailVC.h"
#include "core/state/Global.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"

namespace vantorra {
namespace {

// Builds the alliance mailbox over the map, with its messages written by hand instead of loaded.
// allianceWorld() first sets up the player and the one alliance it belongs to, whose id has to
// equal myAllianceId. mailbox() then creates the screen, fills the received or the sent tab and,
// if asked, opens the compose panel with a text in it.
void allianceWorld() {
  Global& g = useShotWorld();
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo.plist");
  SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Logo/logo_alliance.plist");
  g.userId = "mina01";
  g.nickname = "Mina";
  g.channel = 12;
  g.companyNames = {"Skyline Air", ""};
  g.myAllianceId = 7;
  g.allianceCount = 1;
  g.alliances[0].id = 7;
  g.alliances[0].logoIndex = 12;
  g.allianceNames[0] = "Pacific Crown";
}

// Times are packed decimal digits down to the minute, with no seconds: 196601121410 is 14:10 on 12
// January 1966. Every sender is on channel 12, the channel allianceWorld() gives the player.
AllianceMail mailFrom(const char* nickname, const char* company, const char* content,
                      std::int64_t sentAt, std::int32_t logo, std::int32_t kind,
                      std::int32_t route) {
  AllianceMail mail;
  mail.senderNickname = nickname;
  mail.senderCompany = company;
  mail.content = content;
  mail.sentAt = sentAt;
  mail.senderChannel = 12;
  mail.senderLogo = logo;
  mail.mailKind = kind;
  mail.routeId = route;
  return mail;
}

// The messages run from newest to oldest. The route field has two uses here: route 1 for the
// codeshare request, and the kToEveryMember marker for the message to the whole alliance.
std::vector<AllianceMail> received() {
  return {
      mailFrom("Lucía", "Iberia Sol", "Iberia Sol asks to share your route London - New York.",
               196601121410, 61, AllianceMail::kCodeshareRequest, 1),
      mailFrom("준", "Hangang Air", "Hangang Air applies to join Pacific Crown.", 196601121304, 42,
               AllianceMail::kApplication, 0),
      mailFrom("Captain Ola", "Nordic Jet",
               "Members' meeting on Friday: fuel & slots at Oslo + the new lounge. 20% off for "
               "all of us!",
               196601111507, 17, AllianceMail::kMessage, AllianceMail::kToEveryMember),
      mailFrom("Lucía", "Iberia Sol", "Thanks for the welcome! Shall we share Madrid - Lima?",
               196601100932, 61, AllianceMail::kMessage, 0),
      mailFrom("Marek", "Vistula Wings", "Is your Warsaw hub open to partners?", 196601090815, 88,
               AllianceMail::kMessage, 0),
  };
}

std::shared_ptr<Scene> mailbox(bool sentTab, bool compose) {
  allianceWorld();
  auto scene = Scene::create();
  addMapTiles(*scene, 0);
  auto mail = AllianceMailVC::create();
  // No server here: the list request is dropped and the mailbox is filled by hand.
  mail->dropPendingReplies();
  // The scene shares ownership of the mailbox, so this plain pointer stays valid while the tab and
  // the compose panel are filled.
  AllianceMailVC* raw = mail.get();
  scene->addChild(mail, 10001);
  raw->setOpacity(150);
  if (sentTab) {
    // Each sent entry is recipient, text and time. The second text holds percent-encoded
    // characters, %26 for an ampersand and %2b for a plus, while the received texts carry theirs
    // plain.
    raw->showSent(
        {{allianceMembersRecipient(Global::sharedGlobal()),
          "Welcome, Hangang Air! Seoul - Tokyo is ours.", 196601121330},
         {"Captain Ola", "See you Friday %26 thanks for the slots%2b the fuel.", 196601111620}});
  } else {
    raw->showReceived(received());
  }
  if (compose) {
    raw->SendMailToMembers();
    // Nobody types here, so the steps of an edit are done by hand and in order: the text goes into
    // the box, is copied from there to the visible label, and then the view is updated.
    raw->composePanel()->contentBox->setText("Welcome to Pacific Crown, Hangang Air! 환영합니다.");
    SendMail* writing = raw->composePanel();
    writing->contentLabel->setString(writing->contentBox->text());
    writing->updateView();
  }
  return scene;
}

// The compose entry opens over the received tab and gets a longer settling time, 0.8.
const ShotRegistrar kShots[] = {
    ShotRegistrar{Shot{"AllianceMailVC", [] { return mailbox(false, false); }}},
    ShotRegistrar{Shot{"AllianceMailVC-sent", [] { return mailbox(true, false); }}},
    ShotRegistrar{Shot{"AllianceMailVC-compose", [] { return mailbox(false, true); }, 0.8f}},
};

}  // namespace
}  // namespace vantorra
