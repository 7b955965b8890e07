// The owner's screens of an airport under the real hub against a scripted server: buying a state
// airport, the management panel's prices and the sale, the upgrade, founding an airport after the
// hub's check, renaming, and the airlines at an airport.
#include <gtest/gtest.h>

#include "AirportFixture.h"
#include "account/SendMail.h"
#include "airports/AirportUserListVC.h"
#include "airports/BuildAirportVC.h"
#include "airports/BuyAirportVC.h"
#include "airports/ManageAirportVC.h"
#include "airports/SetAirportNameVC.h"
#include "airports/UpgradeAirportVC.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"

namespace vantorra {
namespace {

constexpr char kInfo[] = "RU_Dodove/airport/get_airport_info.php";
constexpr char kBuy[] = "RU_Dodove/airport/buy_airport.php";
constexpr char kSell[] = "RU_Dodove/airport/sell_airport.php";
constexpr char kUpgrade[] = "RU_Dodove/airport/upgrade_airport_3.php";
constexpr char kCheck[] = "RU_Dodove/airport/check_new_airport_2";
constexpr char kBuild[] = "RU_Dodove/airport/build_airport_2.php";
constexpr char kRename[] = "RU_Dodove/airport/rename_airport_2.php";
constexpr char kUsers[] = "RU_Dodove/airport/get_airport_users.php";
constexpr char kOtherCompany[] = "RU_Dodove/info/get_other_company_data_4.php";
constexpr char kSendMail[] = "RU_Dodove/message/send_message_2.php";
// Common start of the request bodies; city 397 and airport 1 are kLondon and kPlace.
constexpr char kLogin[] = "userid=mina&passwd=pw&city=397&airport=1";

class AirportOwnerTest : public AirportFixture {
 protected:
  void SetUp() override {
    AirportFixture::SetUp();
    Global& g = global();
    g.companyNames = {"Skyline Air", ""};
    g.nickname = "mina";
    // No work is running, yet the place of some earlier work is filled in. Opening a panel must
    // not overwrite the 5 and 2; only work that has started may.
    g.airportWorkDoneTime = 0;
    g.airportWorkSecondsLeft = 0;
    g.airportWorkCity = 5;
    g.airportWorkAirport = 2;
    g.airportCodes[kIndex] = "THF";
  }
  // Hands the fixture's airport to the player. The prices for next month sit at the limits of the
  // management panel: the slot one step under its cap, the counter above its cap and the lounge at
  // zero.
  void own() {
    AirportRecord& a = global().airports[kIndex];
    a.ownerCompanyId = 501;
    a.slotCostNext = 7;
    a.counterCostNext = 80;
    a.officeCostNext = 10;
    a.loungeCostNext = 0;
    a.warehouseCostNext = 5;
    global().airportOwnerNames[kIndex] = "Skyline Air";
    global().airportBanners[kIndex] = "Welcome";
  }
  void type(EditBox* box, const std::string& text) {
    // The box is emptied first and then filled through an editing session, so that whatever the
    // panels do when editing ends runs too.
    box->setText("");
    box->beginEditing();
    box->insertText(text);
    box->endEditing();
    frames(1);
  }
  void dismiss() {
    frames(20);
    showMessageVC(false, false);
    frames(2);
  }
};

TEST_F(AirportOwnerTest, BuyingWaitsForThePriceAndTakesTheAirportWithItsPricesForNextMonth) {
  // The first field is the price and the fourth the credits, as the two labels below show.
  server->answer(kInfo, "900` 500` 2` 3` get_airport_info_ok");
  server->answer(kBuy, "buy_airport_ok");
  Global& g = global();
  AirportRecord& a = g.airports[kIndex];
  a.ownerCompanyId = 0;
  a.slotPrice = 12;
  a.counterPrice = 40;
  a.officePrice = 60;
  a.loungePrice = 150;
  a.cargoStoragePrice = 70;
  g.airportOwnerNames[kIndex] = "National";
  g.airportBanners[kIndex] = "left over";
  // Exactly the price in both cash and credits, so buying must be allowed at equality and take
  // both to 0.
  g.cash = 900;
  g.credits = 3;
  AirportVC& airport = openAirport();
  // The same button buys a state airport and manages an own one. Its tag tells which, and changes
  // once the airport is bought.
  ASSERT_EQ(airport.manageButton->tag(), AirportVC::kBuy);
  airport.AirportManagement(airport.manageButton);
  BuyAirportVC* panel = airport.buyPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->buyButton->isEnabled()) << "no price yet";
  ASSERT_TRUE(settled(*panel));
  EXPECT_EQ(sentTo(kInfo)[0].body, std::string(kLogin) + "&build=0");
  EXPECT_TRUE(panel->buyButton->isEnabled());
  EXPECT_EQ(panel->costLabel->string(), "$ 900K");
  EXPECT_EQ(panel->creditLabel->string(), "X 3");

  panel->Buy();
  ASSERT_NE(sceneMessageBox(), nullptr);
  EXPECT_NE(sceneMessageBox()->textLabel()->string().find("Thames Field"), std::string::npos);
  yes(MSG_CONFIRM_BUY_AIRPORT);
  ASSERT_TRUE(settled(*panel));
  EXPECT_EQ(sentTo(kBuy)[0].body, kLogin);
  EXPECT_EQ(g.cash, 0);
  EXPECT_EQ(g.credits, 0);
  EXPECT_EQ(a.ownerCompanyId, 501);
  EXPECT_EQ(g.airportOwnerNames[kIndex], "Skyline Air");
  EXPECT_EQ(g.airportBanners[kIndex], "");
  // The prices in force at the purchase become those for next month, with cargoStoragePrice going
  // to warehouseCostNext.
  EXPECT_EQ((std::array{a.slotCostNext, a.counterCostNext, a.officeCostNext, a.loungeCostNext,
                        a.warehouseCostNext}),
            (std::array{12, 40, 60, 150, 70}));
  frames(10);
  EXPECT_EQ(airport.buyPanel(), nullptr);
  EXPECT_EQ(airport.manageButton->tag(), AirportVC::kManage);
  ASSERT_TRUE(waitFor([&] { return shownBox() == MSG_AIRPORT_BOUGHT; }));
}

TEST_F(AirportOwnerTest, PricesStayWithinTheirCapsAndASaleDropsTheEditsForTheAirportSold) {
  server->answer(kInfo, "1000` 500` 2` 5` get_airport_info_ok");
  server->answer(kSell, "sell_airport_ok");
  server->answer(kManage, "manage_airport_ok");
  own();
  Global& g = global();
  // Work under way at this very airport blocks the sale; later in the test the same work, placed
  // in another city, does not.
  g.airportWorkSecondsLeft = 100;
  g.airportWorkCity = kLondon;
  g.airportWorkAirport = kPlace;
  AirportVC& airport = openAirport();
  airport.AirportManagement(airport.manageButton);
  ManageAirportVC* panel = airport.managePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->sellButton->isEnabled()) << "its upgrade runs";
  EXPECT_EQ(g.airportBannerEdit, "Welcome");
  // PlusCost acts like a finger going down and RepeatOff like its lifting. With no frame between
  // them the price moves by a single step, from 7 to 8.
  panel->PlusCost(0);
  panel->RepeatOff();
  EXPECT_EQ(g.airportPriceEdits[0], 8);
  EXPECT_FALSE(panel->rows[0].plusEnabled) << "the slot's cap";
  EXPECT_FALSE(panel->rows[1].plusEnabled) << "above the counter's cap";
  // The counter starts at 80, over its cap, so it can only come down, here to 79.
  panel->MinusCost(1);
  panel->RepeatOff();
  EXPECT_EQ(g.airportPriceEdits[1], 79);
  EXPECT_FALSE(panel->rows[3].minusEnabled);
  panel->PlusCost(2);
  // Thirty frames of 0.05 seconds take the office price from 10 to beyond 20, so holding the
  // button repeats the step.
  frames(30, 0.05f);  // held for a second and a half
  panel->RepeatOff();
  EXPECT_GT(g.airportPriceEdits[2], 20);
  // Typed backticks go.
  type(panel->bannerBox, "New `gates`");
  EXPECT_EQ(g.airportBannerEdit, "New gates");
  EXPECT_EQ(panel->bannerCount->string(), "9 / 50");

  g.airportWorkCity = 6;
  // An odd number above 2^24, which a float cannot hold exactly. The sum checked after the sale
  // comes out right only if no float takes part in it.
  g.cash = 20'000'001;
  // Closing the panel is what sends the edits; until then they stay in Global. The count of 1
  // below is the base for the check after the sale.
  airport.CloseAirportManagement();
  ASSERT_TRUE(waitFor([&] { return airport.managePanel() == nullptr; }));
  ASSERT_TRUE(settled(airport));
  ASSERT_EQ(requestsTo(kManage), 1u) << "the edits were sent";
  dismiss();
  airport.AirportManagement(airport.manageButton);
  panel = airport.managePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sellButton->isEnabled()) << "the upgrade runs elsewhere";
  // Leaves an unsent edit, which the sale must drop: the number of manage requests stays at 1 to
  // the end.
  panel->PlusCost(4);
  panel->RepeatOff();
  panel->SellAirport();
  ASSERT_TRUE(settled(*panel));
  ASSERT_TRUE(waitFor([&] { return shownBox() == MSG_CONFIRM_SELL_AIRPORT; }));
  // The server quotes 1000 and the player is offered 900, the amount later added to the cash.
  EXPECT_NE(sceneMessageBox()->textLabel()->string().find("$ 900"), std::string::npos);
  yes(MSG_CONFIRM_SELL_AIRPORT);
  ASSERT_TRUE(waitFor([&] { return requestsTo(kSell) == 1 && hub->pendingRequests() == 0; }));
  frames(10);
  EXPECT_EQ(g.cash, 20'000'901);
  EXPECT_EQ(g.airports[kIndex].ownerCompanyId, 0);
  EXPECT_EQ(g.airportOwnerNames[kIndex], "National");
  EXPECT_EQ(requestsTo(kManage), 1u) << "nothing more for the airport sold";
  EXPECT_EQ(hub->subScreen(SubScreen::AirportVC), nullptr);
  ASSERT_TRUE(waitFor([&] { return shownBox() == MSG_REQUEST_SUBMITTED; }));
}

TEST_F(AirportOwnerTest, AnUpgradeWaitsForItsCostAndRecordsTheWorkOnlyOnceItRuns) {
  server->answer(kInfo, "40000` 950` get_airport_info_ok");
  server->answer(kUpgrade, "upgrade_airport_ok");
  own();
  Global& g = global();
  // A stored 6 is level 7 to the player, so the upgrade leads to the 8 on the label.
  g.airports[kIndex].level = 6;
  AirportVC& airport = openAirport();
  EXPECT_TRUE(airport.upgradeButton->isEnabled());
  airport.AirportUpgrade();
  UpgradeAirportVC* panel = airport.upgradePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->upgradeButton->isEnabled()) << "no cost yet";
  EXPECT_EQ(panel->levelLabel->string(), "8");
  EXPECT_EQ(g.airportWorkCity, 5) << "opening leaves the last work's place";
  ASSERT_TRUE(settled(*panel));
  EXPECT_EQ(sentTo(kInfo)[0].body, std::string(kLogin) + "&build=1");
  EXPECT_TRUE(panel->upgradeButton->isEnabled());
  EXPECT_EQ(panel->costLabel->string(), "$ 40,000K");
  EXPECT_EQ(panel->slotsLabel->string(), "950");
  panel->Right();
  panel->Right();
  panel->Left();
  EXPECT_EQ(panel->style, 1);
  panel->UpgradeAirport();
  EXPECT_EQ(shownBox(), MSG_NOT_ENOUGH_CASH);
  dismiss();
  // Just the cost and no more: equal cash is enough, and nothing remains afterwards.
  g.cash = 40'000;
  panel->UpgradeAirport();
  yes(MSG_CONFIRM_UPGRADE_AIRPORT);
  ASSERT_TRUE(settled(*panel));
  EXPECT_EQ(sentTo(kUpgrade)[0].body, std::string(kLogin) + "&airport_style=1");
  EXPECT_EQ(g.airportWorkCity, kLondon);
  EXPECT_EQ(g.airportWorkAirport, kPlace);
  // 7200 seconds are two hours, counted from the noon at which the fixture starts.
  EXPECT_EQ(g.airportWorkDoneTime, 20240612140000);
  EXPECT_EQ(g.airportWorkSecondsLeft, 7200);
  EXPECT_EQ(g.cash, 0);
  frames(10);
  EXPECT_EQ(airport.upgradePanel(), nullptr);
  ASSERT_TRUE(waitFor([&] { return shownBox() == MSG_AIRPORT_UPGRADE_STARTED; }));
  dismiss();
  // The work just recorded now stops a second upgrade before its panel opens.
  airport.AirportUpgrade();
  EXPECT_EQ(shownBox(), MSG_AIRPORT_WORK_RUNNING);
  EXPECT_EQ(airport.upgradePanel(), nullptr);
}

TEST_F(AirportOwnerTest, AnEmptyPlacesCheckOpensTheFormWhichChecksItsEntriesAndFoundsTheAirport) {
  server->answer(kCheck, "95` 5` empty");
  server->answer(kBuild, "build_airport_ok");
  Global& g = global();
  // The order matters: the place is selected and the view ID set before changeView, which sends
  // the check for that place. The form follows from the answer, which also brings the cost and the
  // credits.
  g.selectedCity = kLondon;
  g.selectedAirport = kPlace;
  g.viewId = VIEW_CHECK_NEW_AIRPORT;
  hub->changeView();
  ASSERT_TRUE(waitFor([&] { return hub->subScreen(SubScreen::BuildAirportVC) != nullptr; }));
  auto* form = hub->subScreen<BuildAirportVC>(SubScreen::BuildAirportVC);
  EXPECT_EQ(sentTo(kCheck)[0].body, kLogin);
  EXPECT_EQ(form->costLabel->string(), "$ 95K");
  EXPECT_EQ(form->creditsLabel->string(), "X 5");
  EXPECT_EQ(g.airportWorkCity, 5) << "opening leaves the last work's place";

  struct Entry {
    const char* name;
    const char* code;
    int box;
  };
  // The name needs four characters and the code three. A``bc has five as typed but only three
  // without its backticks, so it is refused, while Hangul in the name and a digit in the code
  // pass.
  for (const Entry& e : {Entry{"Abc", "ABC", MSG_CHECK_AIRPORT_NAME_AND_CODE},
                         Entry{"Abcd", "AB", MSG_CHECK_AIRPORT_NAME_AND_CODE},
                         Entry{"A``bc", "ABC", MSG_CHECK_AIRPORT_NAME_AND_CODE},
                         Entry{"서울공항", "ICN", MSG_CONFIRM_BUILD_AIRPORT},
                         Entry{"Abcd", "AB1", MSG_CONFIRM_BUILD_AIRPORT}}) {
    form->form.nameBox->setText(e.name);
    form->form.codeBox->setText(e.code);
    form->Build();
    EXPECT_EQ(shownBox(), e.box) << e.name << " " << e.code;
    dismiss();
  }
  // One refused sign empties the whole box, unlike a backtick in the name, which is dropped alone.
  type(form->form.codeBox, "a-1");
  EXPECT_EQ(shownBox(), MSG_ILLEGAL_CODE_CHARACTERS);
  EXPECT_EQ(form->form.codeBox->text(), "") << "capitals are typed, signs refused";
  dismiss();

  // An hour before the test's noon, with no seconds left to run: a done time other than zero still
  // blocks new building.
  g.airportWorkDoneTime = 20240612110000;  // finished, not yet confirmed
  form->Build();
  EXPECT_EQ(shownBox(), MSG_AIRPORT_WORK_RUNNING);
  dismiss();
  g.airportWorkDoneTime = 0;
  // One short of the price, and further down one credit short with the cash in order, so each
  // limit is met alone.
  g.cash = 94;
  form->Build();
  EXPECT_EQ(shownBox(), MSG_NOT_ENOUGH_CASH);
  dismiss();
  g.cash = 95;
  g.credits = 4;
  form->Build();
  EXPECT_EQ(shownBox(), MSG_NOT_ENOUGH_CREDITS);
  dismiss();
  g.credits = 5;
  type(form->form.nameBox, "Fly`way & Co");
  type(form->form.codeBox, "FWC");
  // The background starts at 0, goes to 1, back to 0 and then round to 18, the last one. The style
  // is left at 0.
  form->form.Right(1);
  form->form.Left(1);
  form->form.Left(1);
  form->Build();
  yes(MSG_CONFIRM_BUILD_AIRPORT);
  ASSERT_TRUE(settled(*form));
  EXPECT_EQ(sentTo(kBuild)[0].body, std::string(kLogin) +
                                        "&airport_name=Flyway %26 Co&airport_code=FWC&"
                                        "airport_style=0&background_img=18");
  // 43200 seconds are twelve hours, so work begun at noon ends at midnight, on the next day's
  // date.
  EXPECT_EQ(g.airportWorkDoneTime, 20240613000000);
  EXPECT_EQ(g.airportWorkSecondsLeft, 43200);
  EXPECT_EQ(g.airportWorkCity, kLondon);
  EXPECT_EQ(g.airportWorkAirport, kPlace);
  EXPECT_EQ(g.cash, 0);
  EXPECT_EQ(g.credits, 0);
  // The level of -2 marks the airport as under construction, though it already has its owner, name
  // and code.
  EXPECT_EQ(g.airports[kIndex].level, -2);
  EXPECT_EQ(g.airports[kIndex].ownerCompanyId, 501);
  // The ampersand is stored as typed; only the request carries it as %26.
  EXPECT_EQ(g.airportNames[kIndex], "Flyway & Co");
  EXPECT_EQ(g.airportCodes[kIndex], "FWC");
  EXPECT_EQ(g.airportOwnerNames[kIndex], "Skyline Air");
  ASSERT_TRUE(waitFor([&] { return hub->subScreen(SubScreen::BuildAirportVC) == nullptr; }));
  EXPECT_TRUE(g.mapInputEnabled);
}

TEST_F(AirportOwnerTest, RenamingSendsTheFormAsItStandsAndKeepsNoBacktick) {
  server->answer(kRename, "rename_ok");
  own();
  Global& g = global();
  // Style and background both start at their last choice, so one step right brings each round to
  // 0.
  g.airports[kIndex].style = 1;
  g.airports[kIndex].backgroundImage = 18;
  AirportVC& airport = openAirport();
  airport.SetAirportName();
  SetAirportNameVC* panel = airport.renamePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->form.nameBox->text(), "Thames Field");
  EXPECT_EQ(panel->form.codeBox->text(), "THF");
  panel->form.Right(1);
  panel->form.Right(0);
  EXPECT_EQ(panel->form.background, 0);
  EXPECT_EQ(panel->form.style, 0);
  type(panel->form.nameBox, "Thames `Gate`");
  panel->SetNewAirportOK();
  ASSERT_TRUE(settled(*panel));
  EXPECT_EQ(sentTo(kRename)[0].body,
            std::string(kLogin) +
                "&airport_name=Thames Gate&airport_code=THF&airport_style=0&background_img=0");
  EXPECT_EQ(g.airportNames[kIndex], "Thames Gate");
  EXPECT_EQ(g.airports[kIndex].style, 0);
  EXPECT_EQ(g.airports[kIndex].backgroundImage, 0);
  frames(10);
  EXPECT_EQ(airport.renamePanel(), nullptr);
}

TEST_F(AirportOwnerTest, TheAirlinesAtAnAirportAreListedAndViewingOneClosesTheListFirst) {
  // The count of airlines comes first, then four fields for each: nickname, company and two
  // numbers, the first of which appears in the third column.
  server->answer(kUsers,
                 "2` mina` Skyline Air` 30` 10` kai` Nordic Jet` 50` 40` get_airport_users_ok");
  AirportVC& airport = openAirport();
  airport.AirportUserList();
  AirportUserListVC* panel = airport.userListPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(settled(*panel));
  EXPECT_EQ(sentTo(kUsers)[0].body, kLogin);
  ASSERT_EQ(panel->userCount(), 2);
  EXPECT_FALSE(panel->slotOfRow(0).viewButton->isVisible()) << "the player's own airline";
  EXPECT_TRUE(panel->slotOfRow(1).mailButton->isVisible());
  EXPECT_EQ(panel->slotOfRow(1).labels[2]->string(), "50");
  // A mail to the other airline's owner, the nickname locked.
  server->answer(kSendMail, "message_send_ok");
  panel->sendMail(1);
  SendMail* compose = panel->sendMailPanel();
  ASSERT_NE(compose, nullptr);
  EXPECT_EQ(compose->recipientBox->text(), "kai");
  EXPECT_FALSE(compose->recipientBox->isEnabled());
  // Backticks separate the fields of the server's answers, so a typed one must not travel inside a
  // text. The body below has them removed.
  compose->contentBox->setText("Slots `to` spare?");
  panel->Send();
  yes(MSG_CONFIRM_SEND_MAIL);
  ASSERT_TRUE(settled(*panel));
  EXPECT_EQ(sentTo(kSendMail)[0].body,
            "userid=mina&passwd=pw&from_nickname=mina&from_companyname=Skyline Air&"
            "to_nickname=kai&content=Slots to spare?");
  EXPECT_EQ(panel->sendMailPanel(), nullptr);
  ASSERT_TRUE(waitFor([&] { return shownBox() == MSG_MAIL_SENT; }));
  dismiss();

  // Row 1 is Nordic Jet, the name the hub then sends. subPanelOpen is cleared at once, while the
  // panel itself goes some frames later.
  panel->viewRoute(1);
  EXPECT_EQ(global().viewId, VIEW_COMPETITOR);
  // The hub asks for the airline of the row.
  ASSERT_TRUE(settled(*hub));
  ASSERT_EQ(sentTo(kOtherCompany).size(), 1u);
  EXPECT_EQ(sentTo(kOtherCompany)[0].body, "userid=mina&passwd=pw&company_name=Nordic Jet");
  EXPECT_FALSE(airport.subPanelOpen);
  frames(10);
  EXPECT_EQ(airport.userListPanel(), nullptr);
}

}  // namespace
}  // namespace vantorra
