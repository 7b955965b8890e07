// A player goes through the owned fleet by touch: renovates every aircraft under a satisfaction,
// returns a leased aircraft from its detail and names a captain; another renovates a model's
// aircraft and then one aircraft through the cabin wizard. What the game then holds is what the
// server holds.
#include "JourneyFixture.h"
#include "core/ui/Message.h"
#include "core/ui/MessageBox.h"
#include "core/ui/RecycledList.h"
#include "engine/EditBox.h"
#include "engine/Sprite.h"
#include "engine/TextInputClient.h"
#include "fleet/CabinWizard.h"
#include "fleet/PlaneDetail.h"
#include "fleet/PlaneList.h"
#include "fleet/PlaneListDetail.h"
#include "fleet/SetCaptain.h"
#include "fleet/SetClass.h"
#include "main/GameMain.h"
#include "main/TurnOver.h"
#include "standin/Database.h"

namespace vantorra::test {
namespace {

class FleetJourney : public JourneyFixture {
 protected:
  // The box now shown, once it has come and settled: its id, or -100 when none came.
  int boxNow() {
    if (!player.waitFor([&] { return sceneMessageBox() != nullptr; })) return -100;
    player.play(0.6f);
    Message* box = sceneMessageBox();
    return box ? box->id() : -100;
  }
  bool answer(const std::string& caption) {
    Message* box = sceneMessageBox();
    if (!box) return false;
    std::weak_ptr<Node> shown = box->self();
    if (!(caption.empty() ? player.tap(box->textLabel()) : player.tapCaption(caption))) {
      return false;
    }
    return player.waitFor(
        [&] { return shown.expired() || sceneMessageBox() != shown.lock().get(); });
  }
  bool settle(const char* caption) {
    return player.waitFor([&] { return player.caption(caption) != nullptr; }) &&
           (player.play(0.4f), true);
  }
  // The month's card goes at a touch; then the aircraft fan and its list item.
  void toTheFleetList() {
    if (TurnOver* card = root->turnOver()) {
      player.play(1);
      ASSERT_TRUE(player.tap(card->titleLabel));
      ASSERT_TRUE(player.waitFor([&] { return root->turnOver() == nullptr; }));
    }
    ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4plane.png"));
    player.play(0.5f);
    ASSERT_TRUE(player.tapPicture("Image/GameMain/icon_bottom_4_2.png"));
    ASSERT_TRUE(settle("Airplane Inventory"));
  }
  // The cabin wizard from its partition to the renovation's confirmation, and Yes.
  void throughTheWizard() {
    ASSERT_TRUE(settle("Seat Configuration"));
    ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
    player.play(0.4f);
    ASSERT_TRUE(player.tapPicture("Image/Button/next_btn.png"));
    ASSERT_EQ(boxNow(), MSG_CONFIRM_START_RENOVATION);
    ASSERT_TRUE(answer("OK"));
  }
  // Aircraft worn down to this satisfaction on the server, before the game logs in.
  void wear(const TestPlayer& p, int satisfaction) {
    ASSERT_EQ(standin.stop(), 0);
    {
      standin::Database db(data.file("standin.sqlite"));
      db.run(
          "UPDATE planes SET satisfaction = ? WHERE company_id = (SELECT id FROM companies WHERE "
          "name = ?)",
          satisfaction, p.company);
    }
    ASSERT_TRUE(standin.start());
  }
};

TEST_F(FleetJourney, RenovatingAllReturningALeaseAndNamingACaptainLeaveTheServersFleet) {
  TestPlayer p;
  p.hub = 397;  // London
  join(p);
  ASSERT_EQ(control("fill", "userid=pilot01&planes=4&routes=1"), "4` 1` fill_ok");
  // Two aircraft worn down, and a leased one idle.
  ASSERT_EQ(standin.stop(), 0);
  {
    standin::Database db(data.file("standin.sqlite"));
    const auto company = db.single("SELECT id FROM companies WHERE name = ?", p.company);
    ASSERT_TRUE(company);
    db.run("UPDATE planes SET satisfaction = 400 WHERE company_id = ? AND id IN (2, 4)", *company);
    db.run(
        "INSERT INTO planes (company_id, id, model, status, value, lifespan, satisfaction, seats0, "
        "seats1, seats2, pitch0, pitch1, pitch2) SELECT company_id, 5, model, 0, 0, 240, 800, "
        "seats0, seats1, seats2, pitch0, pitch1, pitch2 FROM planes WHERE company_id = ? AND id = "
        "1",
        *company);
  }
  ASSERT_TRUE(standin.start());
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  ASSERT_EQ(g.planeCount[0], 5);
  const std::int64_t cashBefore = g.cash;

  // The fleet list, and every aircraft of the mode.
  toTheFleetList();
  ASSERT_TRUE(player.tapCaption("Detail All"));
  ASSERT_TRUE(settle("Airplane Detail List"));

  ASSERT_TRUE(player.tapCaption("Renovation All"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_RENOVATE_ALL);
  ASSERT_TRUE(answer("OK"));
  ASSERT_TRUE(settle("Set Renovation"));
  ASSERT_TRUE(player.tapCaption("OK"));
  ASSERT_EQ(boxNow(), MSG_RENOVATION_STARTED);
  ASSERT_TRUE(answer("OK"));
  ASSERT_EQ(boxNow(), MSG_RENOVATION_DONE);
  ASSERT_TRUE(answer(""));
  EXPECT_LT(g.cash, cashBefore);
  EXPECT_GT(g.planes[0][1].satisfaction, 400);
  expectClientHoldsWhatServerHolds(p);

  // The leased aircraft's row, its detail, and its return.
  ASSERT_TRUE(player.tapCaption("Leased"));
  ASSERT_TRUE(settle("Return This Plane"));
  ASSERT_TRUE(player.tapCaption("Return This Plane"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_RETURN_PLANE);
  ASSERT_TRUE(answer("OK"));
  ASSERT_EQ(boxNow(), MSG_PLANE_RETURNED);
  ASSERT_TRUE(answer(""));
  EXPECT_EQ(g.planeCount[0], 4);
  expectClientHoldsWhatServerHolds(p);

  // A captain for the aircraft now shown.
  ASSERT_TRUE(player.tapCaption("Edit Photo"));
  ASSERT_TRUE(settle("Captain Appearance"));
  SetCaptain* editor = root->gameMain()->subScreen<SetCaptain>(SubScreen::SetCaptain);
  ASSERT_NE(editor, nullptr);
  EditBox* box = editor->nameBox;
  ASSERT_TRUE(player.tap(box));
  box->insertText("Ann Lee");
  box->keyPressed(keys::kReturn);
  ASSERT_TRUE(player.tapCaption("OK"));
  const std::int32_t shown = g.planes[0][g.currentPlaneIndex].id;
  ASSERT_TRUE(player.waitFor([&] {
    standin::Database db(data.file("standin.sqlite"));
    return db.single(
               "SELECT count(*) FROM planes WHERE id = ? AND captain_name = 'Ann Lee' AND "
               "captain_face = ?",
               shown, g.planes[0][g.currentPlaneIndex].captainFace) == 1;
  }));
  expectClientHoldsWhatServerHolds(p);
}

TEST_F(FleetJourney, AModelsAircraftAndThenOneOfThemAreRenovatedThroughTheCabinWizard) {
  TestPlayer p;
  p.hub = 397;
  join(p);
  ASSERT_EQ(control("fill", "userid=pilot01&planes=3&routes=1"), "3` 1` fill_ok");
  wear(p, 300);
  ASSERT_TRUE(logIn(p));
  const Global& g = global();
  const std::int64_t cashBefore = g.cash;
  toTheFleetList();
  PlaneList* models = root->gameMain()->subScreen<PlaneList>(SubScreen::PlaneList);
  ASSERT_NE(models, nullptr);
  ASSERT_TRUE(player.tap(models->list->nodeOfRow(0)));
  ASSERT_TRUE(settle("Renovation by model"));

  // The model: every aircraft of it under the threshold gets the cabin laid out once.
  ASSERT_TRUE(player.tapCaption("Renovation by model"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_RENOVATE_ALL);
  ASSERT_TRUE(answer("OK"));
  ASSERT_TRUE(settle("Set Renovation"));
  ASSERT_TRUE(player.tapCaption("OK"));
  throughTheWizard();
  ASSERT_EQ(boxNow(), MSG_RENOVATION_DONE_WITH_TEXT);
  ASSERT_TRUE(answer(""));
  EXPECT_LT(g.cash, cashBefore);
  for (int i = 0; i < g.planeCount[0]; ++i) EXPECT_GT(g.planes[0][i].satisfaction, 300) << i;
  // The server works out the model's satisfaction from the seats alone and may end a point from
  // the game's figure; the game takes the server's at its next download.
  ASSERT_TRUE(restartTheGame());
  ASSERT_TRUE(logIn(p));
  toTheFleetList();
  models = root->gameMain()->subScreen<PlaneList>(SubScreen::PlaneList);
  ASSERT_TRUE(player.tap(models->list->nodeOfRow(0)));
  ASSERT_TRUE(settle("Renovation by model"));

  // One aircraft from its detail, its business class made larger.
  PlaneListDetail* list = root->gameMain()->subScreen<PlaneListDetail>(SubScreen::PlaneListDetail);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(player.tap(list->list->nodeOfRow(0)));
  ASSERT_TRUE(settle("Airplane Detail"));
  const std::int32_t id = g.planes[0][g.currentPlaneIndex].id;
  const std::int64_t cashBeforeOne = g.cash;
  ASSERT_TRUE(player.tapCaption("Renovation"));
  ASSERT_EQ(boxNow(), MSG_CONFIRM_RENOVATE_PLANE);
  ASSERT_TRUE(answer("OK"));
  ASSERT_TRUE(settle("Seat Configuration"));
  PlaneDetail* detail = root->gameMain()->subScreen<PlaneDetail>(SubScreen::PlaneDetail);
  ASSERT_NE(detail, nullptr);
  SetClass* partition = detail->cabinWizard().setClass();
  ASSERT_NE(partition, nullptr);
  Sprite* border = partition->partitions[1];
  if (border->isVisible()) {
    const Vec2 from = Player::centreOf(*border);
    drag(from, from + Vec2(50, 0));
  }
  const std::array<std::int32_t, 3> cabin = g.cabinSeats;
  throughTheWizard();
  ASSERT_EQ(boxNow(), MSG_RENOVATION_DONE);
  ASSERT_TRUE(answer(""));
  EXPECT_LT(g.cash, cashBeforeOne);
  EXPECT_EQ(g.planes[0][g.currentPlaneIndex].id, id);
  EXPECT_EQ(g.planes[0][g.currentPlaneIndex].seats, cabin);
  expectClientHoldsWhatServerHolds(p);
}

}  // namespace
}  // namespace vantorra::test
