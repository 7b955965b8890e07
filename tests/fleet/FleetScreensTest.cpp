// The fleet's screens under the real hub against a scripted server: the lists and their order,
// an aircraft's return and its captain, the renovation of many, and what a download leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/ui/CustomScrollView.h"
#include "core/ui/RecycledList.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "fleet/CabinWizard.h"
#include "fleet/FleetListRow.h"
#include "fleet/FleetRows.h"
#include "fleet/PlaneDetail.h"
#include "fleet/PlaneList.h"
#include "fleet/PlaneListDetail.h"
#include "fleet/SelectSeat.h"
#include "fleet/SetCaptain.h"
#include "fleet/SetClass.h"
#include "fleet/SetRenovation.h"
#include "fleet/UpgradePlane.h"
#include "main/GameMain.h"
#include "support/Player.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

// Paths without their leading slash, as server->answer() takes them; the requests the server has
// seen carry it, so bodiesTo() adds it before comparing.
constexpr char kReturn[] = "RU_Dodove/plane/sell_plane.php";
constexpr char kCaptain[] = "RU_Dodove/plane/set_captain.php";
constexpr char kRenovateAll[] = "RU_Dodove/plane/renovate_plane_multi.php";
constexpr char kRenovateOne[] = "RU_Dodove/plane/renovate_plane_2.php";
constexpr char kRenovateModel[] = "RU_Dodove/plane/renovate_plane_model.php";
constexpr int kA320 = 96;  // two classes
constexpr int kB737 = 25;  // another passenger model
constexpr int kFreighter = 90;

class FleetScreensTest : public test::RootFixture {
 protected:
  // The fleet, money and lists are set after startPlaying() and before enterHub(), so that the hub
  // opens on this state. Both sort states are cleared because the aircraft list opens in the order
  // it was last left in, and the tests' rows depend on that order.
  void SetUp() override {
    RootFixture::SetUp();
    startPlaying("mina", "secret", 0);
    Global& g = global();
    g.cash = 500000;
    g.credits = 10;
    g.classifyMode = 0;
    g.viewedCompany = 0;
    g.planeCount[0] = 0;
    g.routeCount[0] = 0;
    g.listSorts[LIST_PLANES] = {};
    g.savedListSorts[LIST_PLANES] = {};
    g.planeDeliveryTimes.fill(0);
    enterHub();
  }

  // Appends an aircraft without a route or captain. A value of 0 makes it a leased one. The range
  // grows with the id, which gives every aircraft its own place in a sort by range, and the third
  // class has pitch 0, which the renovation has to fill with the default.
  void add(int id, int model, int value = 40000, int satisfaction = 500) {
    Global& g = global();
    const int i = g.planeCount[0]++;
    g.planes[0][i] = PlaneRecord{.id = id,
                                 .model = model,
                                 .value = value,
                                 .lifespan = 150,
                                 .satisfaction = satisfaction,
                                 .seats = {120, 12, 0},
                                 .seatPitches = {33, 55, 0},
                                 .routeId = -1,
                                 .captainFace = -1,
                                 .range = 4000 + id};
    g.captainNames[i].clear();
  }
  // Taps the middle of the button in world coordinates instead of calling its handler, so the test
  // also covers the button's place on the screen and its link to the handler.
  void tapButton(Node* button) {
    tap(button->convertToWorldSpace(
        Vec2(button->contentSize().width / 2, button->contentSize().height / 2)));
  }
  // `row` is a row of the list as shown, not a place in the plane table; listOrder translates. The
  // point lies in the scroll view's container, so the conversion takes the scroll position into
  // account.
  void tapRow(RecycledList* list, int row) {
    const Vec2 inside = list->rowOrigin(row) + Vec2(60, list->rowHeight() / 2);
    tap(list->scrollView()->container()->convertToWorldSpace(inside));
  }
  // OK of the shown confirmation, which must be `id`.
  void confirm(int id) {
    // A failed assertion here ends this helper and not the test that called it, which goes on with
    // its next line.
    ASSERT_EQ(shownBox(), id);
    frames(10);
    tapButton(sceneMessageBox()->okButton());
    // One frame and no more, so that the caller can still see what OK opens while it fades in.
    frames(1);
  }
  // The close button of the shown notice or alert, which must be `id`.
  void closeBox(int id) {
    ASSERT_EQ(shownBox(), id);
    frames(10);
    tapButton(sceneMessageBox()->closeButton());
    runFor(0.2f);
  }
  std::vector<std::string> bodiesTo(const std::string& path) const {
    std::vector<std::string> bodies;
    // Bodies come in the order the server saw them, so back() is the latest; it needs at least
    // one, which is why the tests wait with settled() before they take it.
    for (const test::SeenRequest& seen : server->seen())
      if (seen.path == "/" + path) bodies.push_back(seen.body);
    return bodies;
  }
  template <class Screen>
  Screen* shown(SubScreen which) {
    return hub->subScreen<Screen>(which);
  }
  // The list of every passenger aircraft.
  PlaneListDetail* openWholeList() {
    hub->PlaneListAction();
    runFor(0.3f);
    tapButton(shown<PlaneList>(SubScreen::PlaneList)->detailAllButton);
    runFor(0.3f);
    return shown<PlaneListDetail>(SubScreen::PlaneListDetail);
  }
  // The list of every passenger aircraft, then the detail of its row `row`.
  PlaneDetail* openDetail(int row) {
    tapRow(openWholeList()->list, row);
    runFor(0.5f);
    return shown<PlaneDetail>(SubScreen::PlaneDetail);
  }
};

TEST_F(FleetScreensTest, AModelsRowOpensItsAircraftAndTheSortIsKeptBetweenOpenings) {
  // Table places are 0 to 3 for aircraft 1 to 4. Places and ids differ by one, which matters
  // below, where listOrder is indexed by place: listOrder[3] is the row of aircraft 4.
  add(1, kB737);
  add(2, kA320);
  add(3, kFreighter);
  add(4, kA320);
  hub->PlaneListAction();
  runFor(0.3f);
  PlaneList* byModel = shown<PlaneList>(SubScreen::PlaneList);
  ASSERT_NE(byModel, nullptr);
  ASSERT_EQ(byModel->rowCount(), 2) << "the freighter is not a passenger model";
  EXPECT_EQ(byModel->modelGroups[0].model, kA320) << "A320 before B737";
  EXPECT_FALSE(global().mapInputEnabled);

  tapRow(byModel->list, 0);
  runFor(0.5f);
  EXPECT_EQ(shown<PlaneList>(SubScreen::PlaneList), nullptr);
  PlaneListDetail* list = shown<PlaneListDetail>(SubScreen::PlaneListDetail);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(global().planeListModel, kA320);
  EXPECT_EQ(list->rowCount, 2);
  EXPECT_TRUE(list->renovationButton->isVisible());

  // Range, largest first; again, smallest first.
  tapButton(list->sortButtons[kSortByRange - 1]);
  // The buttons' subscripts start one below the sort keys. Ranges are 4000 plus the id, so of
  // aircraft 2 and 4 the first tap puts 4004 on top; the second tap on the same column flips the
  // direction and puts 4002 there.
  EXPECT_EQ(global().listOrder[3], 0) << "aircraft 4 flies farthest";
  tapButton(list->sortButtons[kSortByRange - 1]);
  EXPECT_EQ(global().listOrder[1], 0);
  EXPECT_EQ(global().listSorts[LIST_PLANES], (ListSortState{kSortByRange, true}));

  hub->ClosePlaneListDetail();
  runFor(0.3f);
  tapButton(shown<PlaneList>(SubScreen::PlaneList)->detailAllButton);
  runFor(0.3f);
  list = shown<PlaneListDetail>(SubScreen::PlaneListDetail);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->rowCount, 3);
  // Leaving the first list stored its sort, and the list of all models takes it up: smallest range
  // first, so 4001 is row 0.
  EXPECT_EQ(global().savedListSorts[LIST_PLANES], (ListSortState{kSortByRange, true}));
  EXPECT_EQ(global().listOrder[0], 0) << "the nearest first, as the list was left";
}

TEST_F(FleetScreensTest, AnAircraftWhoseRouteIdNamesNoRouteShowsNoRoute) {
  // The route table's first row must not stand in for a route that is gone.
  Global& g = global();
  g.routes[0][0] = RouteRecord{.id = 40, .city0 = 1, .city1 = 2};
  g.routeCount[0] = 1;
  add(1, kA320);
  add(2, kA320);
  // Id 40 has a row in the route table and 41 has none; both aircraft are of one model, so the
  // route id is what sets them apart.
  g.planes[0][0].routeId = 40;
  g.planes[0][1].routeId = 41;
  const std::string flown = g.cityNames[1] + " - " + g.cityNames[2];
  constexpr int kRouteColumn = 1;  // beside the model

  PlaneListDetail* list = openWholeList();
  ASSERT_NE(list, nullptr);
  auto routeText = [&](int plane) {
    Node* node = list->list->nodeOfRow(g.listOrder[static_cast<std::size_t>(plane)]);
    return node ? fleetRowLabel(*node, kRouteColumn)->string() : std::string("no row");
  };
  EXPECT_EQ(routeText(0), flown);
  EXPECT_EQ(routeText(1), "Unused Plane");

  // A route that cannot be found reads "Unused Plane" in the list and "Unused" in the detail. The
  // detail closes back to the list after each pass, so the list is fetched again before the next
  // tap.
  for (const auto& [plane, status] : {std::pair{0, flown}, std::pair{1, std::string("Unused")}}) {
    tapRow(list->list, g.listOrder[static_cast<std::size_t>(plane)]);
    runFor(0.5f);
    PlaneDetail* detail = shown<PlaneDetail>(SubScreen::PlaneDetail);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->statusLabel->string(), status) << "aircraft " << plane + 1;
    hub->ClosePlaneDetail();
    runFor(0.5f);
    list = shown<PlaneListDetail>(SubScreen::PlaneListDetail);
    ASSERT_NE(list, nullptr);
  }
}

TEST_F(FleetScreensTest, ReturningLeasesStepsToTheFirstAndTheLastLeavesAnEmptyDetail) {
  server->answer(kReturn, "sell_plane_ok");
  add(11, kA320, 0);
  add(12, kA320, 0);
  // Both aircraft have one model name, so rows follow the table and row 1 is aircraft 12. Starting
  // on the last row makes the first return run past the end of the list.
  PlaneDetail* detail = openDetail(1);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(global().currentPlaneIndex, 1);
  EXPECT_EQ(global().listCount, 2);
  EXPECT_EQ(detail->values[PlaneDetail::kValue]->string(), "Leased");
  EXPECT_FALSE(detail->upgradeButton->isVisible());
  EXPECT_FALSE(detail->renovationButton->isVisible());

  tapButton(detail->sellButton);
  confirm(MSG_CONFIRM_RETURN_PLANE);
  ASSERT_TRUE(settled(*detail));
  EXPECT_EQ(bodiesTo(kReturn).back(), "userid=mina&passwd=secret&plane_idx=12");
  closeBox(MSG_PLANE_RETURNED);
  EXPECT_EQ(global().planeCount[0], 1);
  EXPECT_EQ(global().listPosition, 0) << "past the end, back to the first";
  EXPECT_EQ(global().currentPlaneIndex, 0);
  EXPECT_TRUE(detail->sellButton->isEnabled());

  // The last one: nothing is left to show, and nothing removed is read.
  global().planes[0][1] = PlaneRecord{.id = 99, .model = -5};
  // The planted record lies past the count of 1. Its model -5 is no table index, so a detail that
  // went on reading it after the last return would look up a model that does not exist.
  tapButton(detail->sellButton);
  confirm(MSG_CONFIRM_RETURN_PLANE);
  ASSERT_TRUE(settled(*detail));
  EXPECT_EQ(bodiesTo(kReturn).back(), "userid=mina&passwd=secret&plane_idx=11");
  closeBox(MSG_PLANE_RETURNED);
  EXPECT_EQ(global().planeCount[0], 0);
  EXPECT_EQ(global().listCount, 0);
  EXPECT_FALSE(detail->modelLabel->isVisible());
  EXPECT_FALSE(detail->sellButton->isVisible());
  EXPECT_FALSE(detail->leftArrow->isVisible());
}

TEST_F(FleetScreensTest, ADownloadFindsTheShownAircraftByIdOrClosesItsDetail) {
  add(5, kA320);
  add(6, kA320);
  add(7, kB737);
  PlaneDetail* detail = openDetail(2);
  ASSERT_NE(detail, nullptr);
  ASSERT_EQ(global().planes[0][global().currentPlaneIndex].id, 7);

  // The new table holds aircraft 7 first.
  Global& g = global();
  // Stands for a download that brings the same aircraft in another order. updateAllScreen() must
  // then look up aircraft 7 by id: its table place goes from 2 to 0, while its row stays 2 because
  // B737 sorts after the two A320s.
  std::swap(g.planes[0][0], g.planes[0][2]);
  hub->updateAllScreen();
  EXPECT_EQ(g.currentPlaneIndex, 0);
  EXPECT_EQ(g.listPosition, 2) << "still the last by model name";
  EXPECT_EQ(detail->modelLabel->string(), g.aircraftModelNames[kB737]);

  g.planeCount[0] = 2;
  // After the swap place 2 holds aircraft 5. Copying it over place 0 with a count of 2 leaves 5
  // and 6, so the shown aircraft 7 is gone and the detail gives way to the list.
  g.planes[0][0] = g.planes[0][2];
  hub->updateAllScreen();
  runFor(0.4f);
  EXPECT_EQ(shown<PlaneDetail>(SubScreen::PlaneDetail), nullptr);
  EXPECT_NE(shown<PlaneListDetail>(SubScreen::PlaneListDetail), nullptr);
}

TEST_F(FleetScreensTest, RenovatingAllSendsItsThresholdAndTotalAndAppliesTheAnswer) {
  server->answer(kRenovateAll, "renovate_multi_ok");
  add(1, kA320, 40000, 550);
  add(2, kA320, 40000, 560);  // above 55 %
  add(3, kA320, 0, 100);      // leased
  PlaneListDetail* list = openWholeList();
  ASSERT_NE(list, nullptr);
  tapButton(list->renovationButton);
  confirm(MSG_CONFIRM_RENOVATE_ALL);
  runFor(0.3f);
  ASSERT_NE(list->setRenovation, nullptr);
  EXPECT_EQ(global().renovationThreshold, 60);
  EXPECT_FALSE(list->setRenovation->plusButton->isEnabled());
  tapButton(list->setRenovation->minusButton);
  // The pop-up opens at 60, its upper end, and one step down is 5. At 55 the first aircraft, with
  // 550 tenths of a percent, is just included and the one with 560 is not.
  EXPECT_EQ(global().renovationThreshold, 55);

  list->calcPlanePriceSatisfaction(0);
  // The price and satisfaction are worked out for table place 0 and kept before OK is tapped,
  // since the answer changes the aircraft they are based on. It is the one aircraft taken, so its
  // price is also the total sent.
  const std::int32_t price = list->renovationPrice;
  const float satisfaction = list->renovationSatisfaction;
  ASSERT_GT(price, 0);
  tapButton(list->setRenovation->okButton);
  confirm(MSG_RENOVATION_STARTED);
  ASSERT_TRUE(settled(*list));
  // model_idx=-1 stands for every model, and the threshold travels in tenths of a percent, 550 for
  // 55.
  EXPECT_EQ(bodiesTo(kRenovateAll).back(),
            "userid=mina&passwd=secret&model_idx=-1&satisfaction_th=550&upgrade_price=" +
                std::to_string(price));
  ASSERT_EQ(shownBox(), MSG_RENOVATION_DONE);
  const Global& g = global();
  EXPECT_EQ(g.cash, 500000 - price);
  // The new satisfaction is cut to a whole number, not rounded, and half of the price paid, in
  // integer division, is added to the aircraft's value.
  EXPECT_EQ(g.planes[0][0].satisfaction, static_cast<int>(satisfaction));
  EXPECT_EQ(g.planes[0][0].value, 40000 + price / 2);
  EXPECT_EQ(g.planes[0][1].satisfaction, 560);
  EXPECT_EQ(g.planes[0][2].satisfaction, 100);
}

TEST_F(FleetScreensTest, ARenovationByModelWorksOnEveryAircraftOfItAndRefusalsChangeNothing) {
  server->answer(kRenovateAll, "not_enough_cash");
  add(1, kA320, 40000, 300);
  hub->PlaneListAction();
  runFor(0.3f);
  tapRow(shown<PlaneList>(SubScreen::PlaneList)->list, 0);
  runFor(0.5f);
  PlaneListDetail* list = shown<PlaneListDetail>(SubScreen::PlaneListDetail);
  ASSERT_NE(list, nullptr);
  // Left over from a one-aircraft renovation.
  global().singlePlaneMode = true;
  tapButton(list->renovationButton);
  confirm(MSG_CONFIRM_RENOVATE_ALL);
  runFor(0.3f);
  // With one model chosen, OK leads into the cabin wizard instead of a confirmation. It has to
  // clear singlePlaneMode, which marks the renovation of one aircraft.
  tapButton(list->setRenovation->okButton);
  runFor(0.3f);
  EXPECT_FALSE(global().singlePlaneMode);
  EXPECT_TRUE(global().renovationMode);
  EXPECT_EQ(global().selectedModel, kA320);
  EXPECT_EQ(global().cabinPitches, (PerClass<std::int32_t>{33, 55, 74}))
      << "the aircraft's, a missing one the default";
  // The wizard lays out the model's cabin and sends the model's renovation; its closing notice
  // closes the wizard and the threshold.
  CabinWizard& wizard = list->cabinWizard();
  ASSERT_NE(wizard.setClass(), nullptr);
  server->answer(kRenovateModel, "renovate_ok");
  wizard.setClass()->Next();
  runFor(0.3f);
  ASSERT_NE(wizard.selectSeat(), nullptr);
  wizard.selectSeat()->Next();
  confirm(MSG_CONFIRM_START_RENOVATION);
  ASSERT_TRUE(settled(*wizard.selectSeat()));
  EXPECT_EQ(bodiesTo(kRenovateModel).size(), 1u);
  closeBox(MSG_RENOVATION_DONE_WITH_TEXT);
  EXPECT_EQ(wizard.selectSeat(), nullptr);
  EXPECT_EQ(list->setRenovation, nullptr);
  EXPECT_LT(global().cash, 500000);
  EXPECT_GT(global().planes[0][0].satisfaction, 300);
  // Undoes the renovation, so that the second half can compare against the same 500000 and 300.
  global().cash = 500000;
  global().planes[0][0].satisfaction = 300;

  // All models: too little cash asks nothing; a refused answer changes nothing.
  hub->ClosePlaneListDetail();
  runFor(0.3f);
  tapButton(shown<PlaneList>(SubScreen::PlaneList)->detailAllButton);
  runFor(0.3f);
  list = shown<PlaneListDetail>(SubScreen::PlaneListDetail);
  global().cash = 10;
  tapButton(list->renovationButton);
  confirm(MSG_CONFIRM_RENOVATE_ALL);
  runFor(0.3f);
  tapButton(list->setRenovation->okButton);
  closeBox(MSG_NOT_ENOUGH_CASH);
  EXPECT_TRUE(bodiesTo(kRenovateAll).empty());
  global().cash = 500000;
  tapButton(list->setRenovation->okButton);
  confirm(MSG_RENOVATION_STARTED);
  ASSERT_TRUE(settled(*list));
  EXPECT_EQ(shownBox(), MSG_COMMUNICATION_ERROR);
  EXPECT_EQ(global().cash, 500000);
  EXPECT_EQ(global().planes[0][0].satisfaction, 300);
  EXPECT_NE(list->setRenovation, nullptr) << "the pop-up stays";
}

TEST_F(FleetScreensTest, AnAircraftsRenovationAndUpgradesRunInItsDetail) {
  server->answer(kRenovateOne, "renovate_ok");
  add(1, kA320, 40000, 300);
  PlaneDetail* detail = openDetail(0);
  ASSERT_NE(detail, nullptr);
  CabinWizard& wizard = detail->cabinWizard();
  // Given up at the partition, and at the seats: asked first, the detail stays.
  for (bool atSeats : {false, true}) {
    tapButton(detail->renovationButton);
    confirm(MSG_CONFIRM_RENOVATE_PLANE);
    // confirm() runs a single frame after the tap, so the partition exists but has not reached its
    // full opacity of 150; after another 0.3 seconds it has.
    ASSERT_NE(wizard.setClass(), nullptr);
    EXPECT_LT(wizard.setClass()->opacity(), 150) << "the partition fades in over the detail";
    runFor(0.3f);
    EXPECT_TRUE(global().singlePlaneMode);
    ASSERT_NE(wizard.setClass(), nullptr);
    EXPECT_EQ(wizard.setClass()->opacity(), 150);
    if (atSeats) {
      wizard.setClass()->Next();
      runFor(0.3f);
      ASSERT_NE(wizard.selectSeat(), nullptr);
      wizard.selectSeat()->Cancel();
    } else {
      wizard.setClass()->Cancel();
    }
    confirm(MSG_CONFIRM_CANCEL_RENOVATION);
    runFor(0.3f);
    EXPECT_EQ(wizard.setClass(), nullptr) << atSeats;
    EXPECT_EQ(wizard.selectSeat(), nullptr) << atSeats;
  }
  EXPECT_TRUE(bodiesTo(kRenovateOne).empty());

  tapButton(detail->renovationButton);
  confirm(MSG_CONFIRM_RENOVATE_PLANE);
  runFor(0.3f);
  wizard.setClass()->Next();
  runFor(0.3f);
  wizard.selectSeat()->Back();
  runFor(0.3f);
  ASSERT_NE(wizard.setClass(), nullptr) << "the seats' Back";
  wizard.setClass()->Next();
  runFor(0.3f);
  wizard.selectSeat()->Next();
  confirm(MSG_CONFIRM_START_RENOVATION);
  ASSERT_TRUE(settled(*wizard.selectSeat()));
  ASSERT_EQ(bodiesTo(kRenovateOne).size(), 1u);
  // rfind() from position 0 can match at the start alone, so this checks the beginning of the body
  // and leaves the rest open.
  EXPECT_EQ(
      bodiesTo(kRenovateOne)[0].rfind("userid=mina&passwd=secret&plane_idx=1&model_idx=96&", 0),
      0u);
  closeBox(MSG_RENOVATION_DONE);
  EXPECT_EQ(wizard.selectSeat(), nullptr);
  EXPECT_NE(global().planes[0][0].satisfaction, 300);
  EXPECT_EQ(global().helpTopic, 13) << "help is the detail's again";

  // The upgrade centre works on the aircraft, not an order; its Back leaves the detail.
  global().orderIsPurchase = true;
  tapButton(detail->upgradeButton);
  runFor(0.3f);
  ASSERT_NE(wizard.upgradePlane(), nullptr);
  EXPECT_FALSE(global().orderIsPurchase);
  wizard.upgradePlane()->Back();
  runFor(0.5f);
  EXPECT_EQ(wizard.upgradePlane(), nullptr);
  EXPECT_EQ(shown<PlaneDetail>(SubScreen::PlaneDetail), detail);
  EXPECT_EQ(global().helpTopic, 13);
}

// The detail's own buttons (arrows, help, Back) once stood over the renovation's screens, where
// they answer no touch: two Back buttons on the seat screen, the dead one in front.
TEST_F(FleetScreensTest, NothingOfTheDetailStandsOverTheScreensItOpens) {
  add(1, kA320, 40000, 300);
  PlaneDetail* detail = openDetail(0);
  ASSERT_NE(detail, nullptr);
  CabinWizard& wizard = detail->cabinWizard();
  auto holds = [](const Node* within, const Node* node) {
    for (const Node* n = node; n; n = n->parent())
      if (n == within) return true;
    return false;
  };
  // What of the detail, and not of the screen, is drawn after the screen.
  auto drawnOver = [&](const Node* screen) {
    const std::vector<Node*> nodes = test::Player::visibleNodes();
    int over = 0;
    // The count starts at the screen's place in the drawing order and takes nodes that belong to
    // the detail but not to the screen. The second condition is needed because a screen that hangs
    // under the detail would otherwise count its own nodes.
    for (auto it = std::find(nodes.begin(), nodes.end(), screen); it != nodes.end(); ++it)
      if (holds(detail, *it) && !holds(screen, *it)) ++over;
    return over;
  };
  tapButton(detail->renovationButton);
  confirm(MSG_CONFIRM_RENOVATE_PLANE);
  runFor(0.3f);
  ASSERT_NE(wizard.setClass(), nullptr);
  EXPECT_EQ(drawnOver(wizard.setClass()), 0) << "the partition";
  wizard.setClass()->Next();
  runFor(0.3f);
  ASSERT_NE(wizard.selectSeat(), nullptr);
  EXPECT_EQ(drawnOver(wizard.selectSeat()), 0) << "the seats";
}

TEST_F(FleetScreensTest, TheCaptainEditorStepsItsPartsAndOkSendsTheFaceAndName) {
  server->answer(kCaptain, "set_captain_face_ok");
  add(3, kA320);
  PlaneDetail* detail = openDetail(0);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->captainNameLabel->string(), "No Captain name");
  tapButton(detail->photoButton);
  runFor(0.3f);
  SetCaptain* editor = shown<SetCaptain>(SubScreen::SetCaptain);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->captainSex, CaptainFace::kMale) << "no captain: a random man";

  tapButton(editor->femaleButton);
  EXPECT_EQ(editor->captainParts, (std::array<std::int32_t, 7>{}));
  // NextPart() and PreviousPart() act on the part chosen last. Seven steps take the hat from 0 to
  // 7, the eighth wraps to 0, and one step back wraps to 7 again.
  tapButton(editor->partButtons[CaptainFace::kHat]);
  for (int i = 0; i < 7; ++i) editor->NextPart(nullptr);
  EXPECT_EQ(editor->captainParts[CaptainFace::kHat], 7);
  editor->NextPart(nullptr);
  EXPECT_EQ(editor->captainParts[CaptainFace::kHat], 0) << "a woman's hat runs to 7";
  editor->PreviousPart(nullptr);
  EXPECT_EQ(editor->captainParts[CaptainFace::kHat], 7);

  // Request bodies are joined with & and the name goes in as it is, so a & in it would read as the
  // start of another field. The name is refused before it is stored.
  editor->nameBox->setText("Ann & Co");
  editor->saveCaptainName();
  closeBox(MSG_ILLEGAL_TEXT_CHARACTERS);
  EXPECT_TRUE(global().captainNames[0].empty());
  editor->nameBox->setText("Ann Lee");
  tapButton(editor->okButton);
  runFor(0.3f);
  ASSERT_TRUE(settled(*detail));
  // 2 for a woman, then seven digits for the parts: the hat is the sixth, so its 7 stands in the
  // tens.
  EXPECT_EQ(global().planes[0][0].captainFace, 20000070);
  EXPECT_EQ(bodiesTo(kCaptain).back(),
            "userid=mina&passwd=secret&plane_idx=3&captain_face_idx=20000070&captain_name=Ann Lee");
  EXPECT_EQ(detail->captainNameLabel->string(), "Ann Lee");
  EXPECT_EQ(shown<SetCaptain>(SubScreen::SetCaptain), nullptr);
}

}  // namespace
}  // namespace vantorra
