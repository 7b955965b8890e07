// Another airline viewed on the map: its data loaded into company slot 1, the switch of the
// bottom bar between it and the player's own company.
#include <fmt/printf.h>

#include "core/protocol/LogoCache.h"
#include "core/protocol/OtherCompany.h"
#include "core/state/Global.h"
#include "core/ui/Builders.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Sound.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/MenuItemToggle.h"
#include "engine/Texture2D.h"
#include "main/GameMain.h"
#include "main/GameMainV.h"
#include "main/Money.h"

namespace vantorra {
namespace {

constexpr std::size_t kOtherSlot = 1;
constexpr Color3B kCompanyLabelOn{255, 255, 255};
constexpr float kCompanyLabelWidth = 236;

}  // namespace

// View 20: the screen that chose the airline has put its name in slot 1. The name goes with the
// request and slot 1 keeps the airline it holds until the whole reply has been read, so a refused
// load leaves that airline under its own name.
void GameMain::CloseRankWithOtherCompanyView() {
  Global& g = *global_;
  g.mapInputEnabled = true;
  // The two screens that ask from over the map give way to it; the others close themselves.
  if (subScreen(SubScreen::Rank)) {
    show(SubScreen::Rank, 0);
  } else if (subScreen(SubScreen::AllianceManageVC)) {
    show(SubScreen::AllianceManageVC, 0);
  }
  requestedCompany_ = g.companyNames[kOtherSlot];
  g.companyNames[kOtherSlot] = loadedCompany_;
  requestToServer(otherCompanyRequest(g, requestedCompany_));
}

void GameMain::otherCompanyLoaded(const std::string& reply) {
  Global& g = *global_;
  if (!applyOtherCompany(g, requestedCompany_, reply)) {
    replyFailed(reply, true);
    return;
  }
  loadedCompany_ = requestedCompany_;
  // The view returns to the own company at once, before the map draws from the new slot 1; the
  // switch to the airline comes with its logo.
  returnToOwnCompany();
  if (g.logoIds[kOtherSlot] < 0) {
    // A cached picture that is missing or does not decode is fetched again.
    Image cached = LogoCache::inWritableFolder().load(g.channel, g.companyNames[kOtherSlot]);
    if (cached.empty()) {
      // Until the picture comes the switch would name the airline it no longer holds.
      companyToggle_->setVisible(false);
      companyLabel_->setVisible(false);
      requestCompanyLogo(g.companyNames[kOtherSlot]);
      return;
    }
    g.logoImages[kOtherSlot] = Texture2D::fromImage(cached);
  }
  showCompanyChange(1);
}

void GameMain::requestCompanyLogo(const std::string& companyName) {
  requestToServer(otherCompanyLogoRequest(*global_, companyName));
}

void GameMain::responseFromServerImage(const Image& picture) {
  if (requestTag != kOtherLogoTag) return;
  Global& g = *global_;
  // A picture that does not decode is not kept: the status bar shows the placeholder instead.
  if (!picture.empty()) {
    LogoCache::inWritableFolder().store(g.channel, g.companyNames[kOtherSlot], picture);
    g.logoImages[kOtherSlot] = Texture2D::fromImage(picture);
  }
  showCompanyChange(1);
}

void GameMain::returnToOwnCompany() {
  global_->viewedCompany = 0;
  if (companyToggle_->selectedIndex() == 1) {
    companyToggle_->setSelectedIndex(0);
    updateChangeCompany();
  }
}

void GameMain::showCompanyChange(int flag) {
  returnToOwnCompany();
  const bool shown = flag == 1;
  companyToggle_->setVisible(shown);
  companyLabel_->setVisible(shown);
  if (!shown) {
    global_->competitorDetailUnlocked = false;
    return;
  }
  companyLabel_->setString(fmt::sprintf("      %s", global_->companyNames[kOtherSlot]));
  // A long name stays on the switch's face, clear of its eye.
  fitLabelWidth(companyLabel_, kCompanyLabelWidth);
  showMessageBox(BOX_NOTICE, MSG_COMPANY_DATA_LOADED);
}

void GameMain::ChangeCompany() {
  closeFans();
  PlaySound_main_menu();
  updateChangeCompany();
}

void GameMain::updateChangeCompany() {
  Global& g = *global_;
  const bool other = companyToggle_->selectedIndex() == 1;
  companyLabel_->setColor(other ? kCompanyLabelOn : kCompanyLabelGrey);
  if (other) {
    g.viewedCompany = 1;
    g.routeMarkState = -1;
    g.cityInfoShown = false;
  } else {
    g.viewedCompany = 0;
  }
  // What the end of the channel switched off stays off when the own company returns. The
  // alliance fan stays live: before 1965 it still says when alliances come, and otherwise it
  // does nothing while another airline is viewed.
  reportButton_->setEnabled(!other);
  fans_[kInvestFan].button->setEnabled(!other && g.currentTurn != g.endTurn);
  money_->updateView();
  redrawRouteLayers();
  worldMap_->showCityInfo();
  worldMap_->showCityLabels();
  worldMap_->showRouteCityMark();
  worldMap_->showRouteCityPannel();
  worldMap_->resetFlyingPlane();
  worldMap_->assignFlyingPlane(0);
}

}  // namespace vantorra
