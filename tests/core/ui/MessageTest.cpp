/*
 * Checks message boxes from the request to the tap that closes them: text, button words, touches,
 * and what happens after closing. Requests pass through global(), which holds the handler for OK
 * and an extra text, set before the box is shown. A test then runs some frames, taps a fixed point
 * and looks at the scene, the recording root or the tutorial's state. A box shown by an owner
 * hangs under that owner and calls the owner's handler, while the others are reached through
 * sceneMessageBox().
 */
#include "UiFixture.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "core/ui/MessageInMail.h"
#include "core/ui/PrivateMessageOwner.h"
#include "core/ui/VTLayer.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "support/RecordingHub.h"

namespace vantorra {
namespace {

using test::RecordingRoot;

// Points to tap in the scene. The two buttons lie 116 points either side of the middle at x = 568.
constexpr Vec2 kOk{684, 200};
constexpr Vec2 kCancel{452, 200};
constexpr Vec2 kOnBox{568, 320};

TEST(MessageTextTest, JoinsFormatsOrReplacesByTheId) {
  struct Case {
    int id;
    std::string text, extra, shown;
  };
  // The id picks the rule. 15 joins text and extra with a line break, -1 shows the extra alone,
  // and 14, 62, 71, 87 and 163 fill the first placeholder. Even "%d" takes the extra as text, "%%"
  // becomes "%", and a second placeholder or a "%" at the end stays. The inserted text is not
  // scanned again, so an extra of "%d%s" appears as it is.
  const Case cases[] = {
      {15, "Communication Error!", "[odd]", "Communication Error!\n[odd]"},
      {-1, "never shown", "only this", "only this"},
      {14, "Version %s is out.", "2.0", "Version 2.0 is out."},
      {62, "It costs %d credits.", "5", "It costs 5 credits."},
      {163, "50%% done: %s", "A", "50% done: A"},
      {87, "%s and %s", "a", "a and %s"},
      {14, "ends in %", "x", "ends in %"},
      {71, "%s", "%d%s", "%d%s"},
      // Other ids show their text as it is, a bare "%" included.
      {104, "at 100% load", "x", "at 100% load"},
      {44, "Not enough cash.", "x", "Not enough cash."},
  };
  for (const Case& c : cases) EXPECT_EQ(messageBoxText(c.id, c.text, c.extra), c.shown) << c.id;
}

class MessageTest : public test::UiFixture {
 protected:
  // The button must carry a label under this tag, since the result is used without a null check.
  std::string caption(MenuItemSprite* button) {
    return button->childByTag<Label>(TAG_BUTTON_LABEL)->string();
  }
};

TEST_F(MessageTest, ConfirmButtonsSpeakTheLanguage) {
  struct Case {
    int language, id;
    std::string cancel, ok;
  };
  // The words depend on the id as well as the language: 9 gives OK and Cancel, 131 a yes and a no.
  // Language 5 shows the English words for id 9.
  const Case cases[] = {
      {0, 9, "Cancel", "OK"}, {5, 9, "Cancel", "OK"}, {3, 63, "Keine", "ja"},
      {1, 9, "취소", "확인"}, {6, 9, "取消", "确定"}, {7, 131, "Нет", "Да"},
      {2, 131, "No", "Sí"},
  };
  for (const Case& c : cases) {
    global().language = c.language;
    showMessageBox(BOX_CONFIRM, c.id);
    Message* box = sceneMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption(box->cancelButton()), c.cancel) << c.language << "/" << c.id;
    EXPECT_EQ(caption(box->okButton()), c.ok) << c.language << "/" << c.id;
    EXPECT_EQ(box->okButton()->childByTag<Label>(TAG_BUTTON_LABEL)->fontName(),
              fontForLanguage(c.language));
    // Closes the box before the next round. A box still up would keep its place, and the next
    // request would be dropped.
    showMessageVC(false, false);
    frames(1);
  }
}

TEST_F(MessageTest, ConfirmKeepsItsIdAndHandlerWhenASecondMessageArrives) {
  std::vector<int> ran;
  // Records the shared id at the moment OK is tapped, which shows whether the second request has
  // overwritten it, and then closes the box itself.
  global().messageYesHandler = [&] {
    ran.push_back(global().messageId);
    showMessageVC(false, false);
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_BUY_BUSINESS);
  // Handler and extra text change while the first box is up. That box must go on with what it was
  // given, so neither -100 nor "[late]" may turn up.
  global().messageYesHandler = [&] { ran.push_back(-100); };
  global().messageExtraText = "[late]";
  showMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
  frames(10);

  Message* box = sceneMessageBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->id(), MSG_CONFIRM_BUY_BUSINESS) << "the first box stays";
  EXPECT_EQ(box->textLabel()->string(), "Some text.\n");
  tap(kOk);
  EXPECT_EQ(ran, std::vector<int>{MSG_CONFIRM_BUY_BUSINESS});
  EXPECT_EQ(sceneMessageBox(), nullptr);
}

TEST_F(MessageTest, TheBoxTakesEveryTouchAndCancelOnlyCloses) {
  int under = 0, yes = 0;
  auto menu = Menu::create();
  menu->setPosition(0, 0);
  auto button = MenuItem::create([&](MenuItem*) { ++under; });
  button->setContentSize(Size(100, 100));
  button->setPosition(60, 60);
  menu->addItem(button);
  scene().addChild(menu);
  global().messageYesHandler = [&] { ++yes; };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SELL_PLANE);
  frames(10);
  tap({60, 60});
  // Unlike a notice, a confirm box stays open when its middle is tapped. It takes one of the
  // buttons to close it.
  tap(kOnBox);
  EXPECT_EQ(under, 0);
  ASSERT_NE(sceneMessageBox(), nullptr);
  tap(kCancel);
  EXPECT_EQ(sceneMessageBox(), nullptr);
  EXPECT_EQ(yes, 0);
  // The same tap that was blocked before now reaches the button, so the earlier zero came from the
  // box and not from a poor aim.
  tap({60, 60});
  EXPECT_EQ(under, 1);
}

// A screen that notes the boxes closed for it.
class Recorder : public VTLayer, public MessageCloseTarget {
 public:
  void ChangeViewByMessageClose(int id) override { closed.push_back(id); }
  std::vector<int> closed;
};

// Adds what the route tests share. Routes live in a process-wide registry that outlasts a test, so
// the ids listed in added are removed on tear-down, before the base fixture takes its own things
// down.
class CloseRouteTest : public MessageTest {
 protected:
  void TearDown() override {
    for (int id : added) MessageCloseRoutes::instance().remove(id);
    MessageTest::TearDown();
  }
  // The main screen with a screen at each tag path, built into the recording root.
  Node* mainScreen() {
    // Built on the first call and kept for later ones. The node goes into root_, so useRoot() has
    // to come first. The root owns it, and main_ merely points to it.
    if (!main_) {
      auto node = Node::create();
      main_ = node.get();
      root_->addChild(node, 0, TAG_MAIN_SCREEN);
    }
    return main_;
  }
  void closeNotice(int id) {
    // Shows a notice, lets ten frames pass and taps its middle. The box has to be gone afterwards
    // whether or not a route finds a screen to tell.
    showMessageBox(BOX_NOTICE, id);
    frames(10);
    tap(kOnBox);
    EXPECT_EQ(sceneMessageBox(), nullptr) << id;
  }
  // Ids whose routes tear-down removes. A test that registers a route has to list its id here, or
  // the route would stay for later tests.
  std::vector<int> added;
  Node* main_ = nullptr;
};

TEST_F(CloseRouteTest, TheRootHearsItsIdsAndMissingScreensAreSkipped) {
  RecordingRoot& root = useRoot();
  // No routes are added for these three, so the root is told of them without any. It receives the
  // ids in the order the boxes closed.
  for (int id : {MSG_CHANNEL_DATA_REMOVED, MSG_GOODBYE, MSG_ID_REGISTERED}) closeNotice(id);
  EXPECT_EQ(root.closed, (std::vector<int>{23, 117, 8}));
  // Screens that register routes are not open: their boxes just close.
  added = {MSG_USED_PLANE_ORDERED, MSG_PLANE_SOLD};
  MessageCloseRoutes::instance().add(MSG_USED_PLANE_ORDERED,
                                     screenAt<Recorder>({TAG_SCREEN_1, TAG_SCREEN_2}));
  MessageCloseRoutes::instance().add(MSG_PLANE_SOLD, screenAt<Recorder>({TAG_SCREEN_1}));
  // No main screen exists yet at this point, so the path cannot even begin.
  closeNotice(MSG_USED_PLANE_ORDERED);
  // A node is found under the tag this time, but it is not a Recorder, so the route passes over
  // it.
  mainScreen()->addChild(Node::create(), 0, TAG_SCREEN_1);  // of another class
  closeNotice(MSG_PLANE_SOLD);
  // Still the three from before: a route that finds no screen does not fall back to telling the
  // root.
  EXPECT_EQ(root.closed.size(), 3u);
}

TEST_F(CloseRouteTest, TheFirstScreenFoundOfTheRightClassIsTold) {
  useRoot();
  auto screen = std::make_shared<Recorder>();
  auto popup = std::make_shared<Recorder>();
  screen->addChild(popup, 0, TAG_SCREEN_2);
  mainScreen()->addChild(screen, 0, TAG_SCREEN_1);
  added = {MSG_RENOVATION_DONE};
  auto& routes = MessageCloseRoutes::instance();
  // Routes for one id are tried in the order they were added. The first finds nothing under its
  // tag, the second finds the popup and ends the search, and so the third, which would match the
  // outer screen, is not used.
  routes.add(MSG_RENOVATION_DONE, screenAt<Recorder>({TAG_SCREEN_3}));
  routes.add(MSG_RENOVATION_DONE, screenAt<Recorder>({TAG_SCREEN_1, TAG_SCREEN_2}));
  routes.add(MSG_RENOVATION_DONE, screenAt<Recorder>({TAG_SCREEN_1}));
  closeNotice(MSG_RENOVATION_DONE);
  EXPECT_EQ(popup->closed, std::vector<int>{MSG_RENOVATION_DONE});
  EXPECT_TRUE(screen->closed.empty());
}

TEST_F(CloseRouteTest, AStepAfterTheCloseMayOpenTheNextBox) {
  useRoot();
  int yes = 0;
  added = {MSG_SPARE_SLOTS_RETURNED};
  // The step has to run once the notice is gone. Were the notice still up, the confirm box
  // requested here would be dropped, as a second request is while a box shows.
  MessageCloseRoutes::instance().addAfterClose(MSG_SPARE_SLOTS_RETURNED, [&] {
    global().messageYesHandler = [&] { ++yes; };
    showMessageBox(BOX_CONFIRM, MSG_CONFIRM_CHANGE_ALL_ROUTES);
  });
  showMessageBox(BOX_NOTICE, MSG_SPARE_SLOTS_RETURNED);
  frames(10);
  tap(kOnBox);
  Message* next = sceneMessageBox();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->id(), MSG_CONFIRM_CHANGE_ALL_ROUTES);
  frames(10);
  tap(kOk);
  EXPECT_EQ(yes, 1);
}

TEST_F(MessageTest, PictureBoxesAndThePasswordBox) {
  global().airportWorkCity = 7;
  global().airportWorkAirport = 1;
  // Airports are stored three to a city, so the record is at 7 * 3 + 1 = 22, the same one the two
  // work fields name.
  global().airports[7 * 3 + 1].level = 0;
  showMessageBox(BOX_NOTICE, MSG_AIRPORT_BUILT);
  Message* box = sceneMessageBox();
  // Beside a picture the text moves 60 points right of the middle at 568.
  EXPECT_EQ(box->textLabel()->position(), Vec2(628, 320));
  EXPECT_EQ(box->textLabel()->color(), colors::kBlack);
  // The title label still exists but is placed below zero, so code that reads it need not expect
  // null.
  EXPECT_LT(box->titleLabel()->position().y, 0) << "no title over the picture";
  // The picture box raises its menu's priority, while the password box further down keeps the
  // ordinary one.
  EXPECT_EQ(box->menu()->touchPriority(), Message::kRaisedMenuPriority);
  showMessageVC(false, false);

  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_PASSWORD_TO_LEAVE);
  box = sceneMessageBox();
  // Stops the test here if there is no input field, since the checks below go through the pointer.
  ASSERT_NE(box->passwordBox(), nullptr);
  EXPECT_EQ(box->passwordBox()->inputFlag(), EditBox::InputFlag::kPassword);
  EXPECT_EQ(box->passwordBox()->maxLength(), 20);
  EXPECT_EQ(box->titleLabel()->position(), Vec2(386, 458));
  EXPECT_EQ(box->textLabel()->position(), Vec2(568, 340));
  EXPECT_EQ(box->menu()->touchPriority(), Message::kMenuPriority);
}

// A main screen that counts the tutorial's steps.
class TutorialHub : public RecordingHub {
 public:
  void changeView() override { ++views; }
  void tutorialRun() override { ++runs; }
  int runs = 0;
  int views = 0;
};

TEST_F(CloseRouteTest, APassengerRoutesNoticeOpensTheServiceStepACargoRoutesDoesNot) {
  useRoot();
  auto hub = std::make_shared<TutorialHub>();
  // The hub itself stands under the main screen's tag, in place of the plain node mainScreen()
  // would make.
  root_->addChild(hub, 0, TAG_MAIN_SCREEN);
  global().viewId = VIEW_PLANE_DETAIL;
  // Both closes use the same id, so classifyMode alone decides: 1 leaves the view as it was, 0
  // changes it once.
  global().classifyMode = 1;
  closeNotice(MSG_MORE_FLIGHTS_POSSIBLE);
  EXPECT_EQ(hub->views, 0);
  EXPECT_EQ(global().viewId, VIEW_PLANE_DETAIL);
  global().classifyMode = 0;
  closeNotice(MSG_MORE_FLIGHTS_POSSIBLE);
  EXPECT_EQ(hub->views, 1);
  EXPECT_EQ(global().viewId, VIEW_SELECT_SERVICE);
}

TEST_F(MessageTest, TheTutorialHoldsConfirmBoxesAtItsSteps) {
  struct Case {
    int step, id;
    bool held;
    int stepAfter;
  };
  // Whether a box is held depends on step and id together: step 41 holds the route's box but not
  // the duty-free one. Step 26 also goes back to 25, while the other held steps stay where they
  // are.
  const Case cases[] = {
      {14, MSG_CONFIRM_OPEN_ROUTE, true, 14},  {41, MSG_CONFIRM_OPEN_ROUTE, true, 41},
      {41, MSG_CONFIRM_DUTY_FREE, false, 41},  {26, MSG_CONFIRM_OPEN_ROUTE, true, 25},
      {20, MSG_CONFIRM_OPEN_ROUTE, false, 20},
  };
  for (const Case& c : cases) {
    auto hub = std::make_shared<TutorialHub>();
    // Each round has its own hub under the tag, so its run count starts at zero. It is removed at
    // the end of the round to make way for the next.
    scene().addChild(hub, 0, TAG_MAIN_SCREEN);
    global().tutorialMode = true;
    global().tutorialStep = c.step;
    global().tutorialPointerOffsetX = 30;
    // Cleared so that a position left by the round before cannot satisfy the check below.
    global().tutorialPointerPos = Vec2();
    showMessageBox(BOX_CONFIRM, c.id);
    Message* box = sceneMessageBox();
    // A held box has its Cancel button disabled, and the tutorial runs once to show its step.
    EXPECT_EQ(box->cancelButton()->isEnabled(), !c.held) << c.step;
    EXPECT_EQ(hub->runs, c.held ? 1 : 0) << c.step;
    EXPECT_EQ(global().tutorialStep, c.stepAfter);
    if (c.held) {
      // The pointer goes to the OK button at (684, 200), moved right by the offset set above: 684
      // + 30 = 714.
      EXPECT_EQ(global().tutorialPointerPos, Vec2(714, 200));
    }
    showMessageVC(false, false);
    hub->removeFromParent();
    frames(1);
  }
  global().tutorialMode = false;
}

// A screen with a box of its own.
class Owner : public VTLayer, public PrivateMessageOwner {
 public:
  explicit Owner(Role role) : PrivateMessageOwner(role) {}
  // Called when OK is tapped in the owner's own confirm box. It also closes that box, which the
  // test of the private handler expects.
  void CloseMessageYes() override {
    ++yes;
    showMessageVC(false, false);
  }
  int yes = 0;
};

TEST_F(MessageTest, PrivateBoxOfTheChannelPanelLeavesTheGameOnBothIds) {
  using Role = PrivateMessageOwner::Role;
  struct Case {
    Role role;
    int id;
    bool leaves;
  };
  // Leaving takes both the channel role and one of the two ids. The last two rows break one
  // condition each.
  const Case cases[] = {
      {Role::kChannel, MSG_CHANNEL_DATA_REMOVED, true},
      {Role::kChannel, MSG_GOODBYE, true},
      {Role::kChannel, MSG_REQUEST_PROCESSED, false},
      {Role::kMail, MSG_GOODBYE, false},
  };
  for (const Case& c : cases) {
    // Taken anew in each round, since the expected lists hold this round's id alone.
    RecordingRoot& root = useRoot();
    auto owner = std::make_shared<Owner>(c.role);
    root.addChild(owner);
    owner->showMessageBox(BOX_NOTICE, c.id);
    ASSERT_NE(owner->messageBox(), nullptr);
    // The private box is a child of its owner, so it belongs to that screen and not to the scene's
    // shared box.
    EXPECT_EQ(owner->messageBox()->parent(), owner.get());
    frames(10);
    tap(kOnBox);
    EXPECT_EQ(owner->messageBox(), nullptr);
    EXPECT_EQ(root.closed, c.leaves ? std::vector<int>{c.id} : std::vector<int>{}) << c.id;
  }
}

TEST_F(MessageTest, PrivateConfirmRunsTheOwnersHandler) {
  int stored = 0;
  // The shared handler is set as a decoy: a private box has to call its owner's handler and leave
  // this one alone.
  global().messageYesHandler = [&] { ++stored; };
  auto owner = std::make_shared<Owner>(PrivateMessageOwner::Role::kMail);
  scene().addChild(owner);
  owner->showMessageBox(BOX_CONFIRM, MSG_CONFIRM_SEND_MAIL);
  frames(10);
  tap(kOk);
  EXPECT_EQ(owner->yes, 1);
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(owner->messageBox(), nullptr);
}

// The tutorial waits at step 15 for the delivery's notice and at step 27 for the slots' approval;
// another box closing then, such as a failed request's alert, leaves it waiting.
TEST_F(MessageTest, OnlyTheScenesCompletionNoticeMovesTheTutorialOnWhenItCloses) {
  struct Case {
    bool ownBox;
    int step;
    int id;
    int runs;
    bool panelHidden;
  };
  // Step and id have to belong together, and the box has to be the scene's: the same pairs in an
  // owner's box move nothing. Step 15 also brings the panel back, while step 27 runs the tutorial
  // and leaves it hidden.
  const Case cases[] = {
      {false, 15, MSG_PLANE_DELIVERED, 1, false},
      {false, 27, MSG_SLOT_REQUEST_APPROVED, 1, true},
      {false, 15, MSG_COMMUNICATION_ERROR, 0, true},
      {false, 15, MSG_SLOT_REQUEST_APPROVED, 0, true},
      {false, 27, MSG_PLANE_DELIVERED, 0, true},
      {false, 20, MSG_PLANE_DELIVERED, 0, true},
      {true, 15, MSG_PLANE_DELIVERED, 0, true},
      {true, 27, MSG_SLOT_REQUEST_APPROVED, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ownBox << "/" << c.step << "/" << c.id);
    auto hub = std::make_shared<TutorialHub>();
    scene().addChild(hub, 0, TAG_MAIN_SCREEN);
    auto owner = std::make_shared<Owner>(PrivateMessageOwner::Role::kMail);
    scene().addChild(owner);
    global().tutorialMode = true;
    global().tutorialStep = c.step;
    // Starts hidden in each round, so a false afterwards can come only from the close.
    global().tutorialPanelHidden = true;
    const BoxKind kind = c.id == MSG_COMMUNICATION_ERROR ? BOX_ALERT : BOX_NOTICE;
    if (c.ownBox) {
      owner->showMessageBox(kind, c.id);
    } else {
      showMessageBox(kind, c.id);
    }
    frames(10);
    tap(kOnBox);
    EXPECT_EQ(sceneMessageBox(), nullptr);
    EXPECT_EQ(owner->messageBox(), nullptr);
    EXPECT_EQ(hub->runs, c.runs);
    EXPECT_EQ(global().tutorialPanelHidden, c.panelHidden);
    // Hub and owner both leave the scene, so the next round finds its own hub under the tag and
    // starts with a count of zero.
    hub->removeFromParent();
    owner->removeFromParent();
    frames(1);
  }
  global().tutorialMode = false;
}

TEST_F(MessageTest, AnExtraTextServesOnlyTheRequestItWasSetFor) {
  showMessageBox(BOX_NOTICE, MSG_REQUEST_PROCESSED);
  // Asked for while another box is up: shown nowhere, and not left for the next box.
  global().messageExtraText = "[timed out]";
  // This request is dropped because the notice is still up, and its extra text has to go with it.
  // The later notice then shows its own text without "[timed out]".
  showDelayMessageBox(BOX_ALERT, MSG_CONNECTION_FAILED);
  EXPECT_EQ(sceneMessageBox()->id(), MSG_REQUEST_PROCESSED);
  showMessageVC(false, false);
  frames(1);
  showMessageBox(BOX_NOTICE, MSG_PLANE_DELIVERED);
  EXPECT_EQ(sceneMessageBox()->textLabel()->string(), "Some text.\n");
  showMessageVC(false, false);

  auto owner = std::make_shared<Owner>(PrivateMessageOwner::Role::kMail);
  scene().addChild(owner);
  global().messageExtraText = "[odd]";
  owner->showMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
  // A private box takes the shared extra text too, and joins it with the same line break as the
  // scene's box.
  EXPECT_EQ(owner->messageBox()->textLabel()->string(), "Communication Error!\n[odd]");
  EXPECT_EQ(global().messageExtraText, "");
}

}  // namespace
}  // namespace vantorra
