// The owned fleet's entry points: the list by model, the list by aircraft, an aircraft's detail
// and its captain editor.
#include "core/rules/TableLookups.h"
#include "core/state/Global.h"
#include "core/ui/Sound.h"
#include "fleet/PlaneDetail.h"
#include "fleet/SetCaptain.h"
#include "main/GameMain.h"

namespace vantorra {

// Map input goes off here and stays off while the player steps between the list, its detail and an
// aircraft; ClosePlaneList turns it on again.
void GameMain::openPlaneList() {
  global_->mapInputEnabled = false;
  open(SubScreen::PlaneList);
}

void GameMain::ClosePlaneList() {
  PlaySound_back_button();
  global_->mapInputEnabled = true;
  show(SubScreen::PlaneList, 0);
}

void GameMain::PlaneListDetailAction() {
  PlaySound_main_menu();
  global_->planeListAll = true;
  global_->planeListModel = -1;
  // The scroll offset is reset before the list opens, so it starts at the top wherever it was left
  // last time.
  global_->listScrolls[LIST_PLANES].offset = Vec2(0, kListOpensAtTop);
  show(SubScreen::PlaneList, 0);
  open(SubScreen::PlaneListDetail);
}

void GameMain::ClosePlaneListDetail() {
  PlaySound_back_button();
  show(SubScreen::PlaneListDetail, 0);
  open(SubScreen::PlaneList);
}

void GameMain::ClosePlaneDetail() {
  PlaySound_back_button();
  global_->singlePlaneMode = false;
  show(SubScreen::PlaneDetail, 0);
  open(SubScreen::PlaneListDetail);
}

void GameMain::GoRouteFromPlaneDetail() {
  Global& g = *global_;
  // The lookup gives row 0 for an id it does not know: a route that is gone opens no other.
  const int routeId = g.planes[g.viewedCompany][g.currentPlaneIndex].routeId;
  const int row = getRouteArrayIndex(g, routeId);
  // Row 0 may hold some other route, so the id is compared before anything changes: on a mismatch
  // the aircraft's detail stays up, with no sound and currentRoute untouched.
  if (g.routes[g.viewedCompany][row].id != routeId) return;
  PlaySound_next_button();
  show(SubScreen::PlaneDetail, 0);
  g.currentRoute = row;
  g.routeDetailFromPlane = true;
  open(SubScreen::RouteDetail);
}

void GameMain::SetCaptainAction() {
  PlaySound_ok_button();
  open(SubScreen::SetCaptain);
}

void GameMain::OKFromSetCaptain() {
  PlaySound_ok_button();
  // The editor saves before the detail refreshes, so the detail can pick up the new name and
  // picture. Either screen is skipped if it is not there.
  if (auto* editor = subScreen<SetCaptain>(SubScreen::SetCaptain)) {
    editor->saveCaptainName();
    editor->saveCaptainImg();
  }
  if (auto* detail = subScreen<PlaneDetail>(SubScreen::PlaneDetail)) {
    detail->updateView();
    detail->setCaptainImg();
  }
  show(SubScreen::SetCaptain, 0);
}

// Leaving this way still saves the name but, unlike OKFromSetCaptain, not the picture.
void GameMain::CloseSetCaptain() {
  PlaySound_back_button();
  if (auto* editor = subScreen<SetCaptain>(SubScreen::SetCaptain)) editor->saveCaptainName();
  if (auto* detail = subScreen<PlaneDetail>(SubScreen::PlaneDetail)) detail->updateView();
  show(SubScreen::SetCaptain, 0);
}

}  // namespace vantorra
