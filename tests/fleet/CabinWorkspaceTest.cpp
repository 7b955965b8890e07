// The cabin workspace read into the cabin model and the server's answers written back, and the
// cabin screens' request bodies, without a window.
#include "fleet/CabinWorkspace.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/state/Global.h"
#include "fleet/CabinRequests.h"

namespace vantorra {
namespace {

constexpr int kTwoClassModel = 7;
constexpr int kFreighter = 8;

// Works on a Global of its own, built anew for each test, so what one test leaves in the workspace
// can't reach the next.
class CabinWorkspaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.aircraftModels[kTwoClassModel] = {.makerIndex = 0,
                                        .classCount = 2,
                                        .price = 50'000,
                                        .maxSeats = 150,
                                        .fuelEfficiency = 3.0f,
                                        .range = 5'000,
                                        .cruiseSpeed = 0.8f};
    g.aircraftModels[kFreighter] = {
        .makerIndex = 9, .classCount = 0, .price = 80'000, .maxSeats = 100};
    g.userId = "mina";
    // The ampersand separates form fields, so the request bodies must carry it encoded, as p%26ss.
    g.userPassword = "p&ss";
  }

  int addPlane(PlaneRecord plane) {
    const int i = g.planeCount[0]++;
    g.planes[0][i] = plane;
    return i;
  }

  // Has to stay above g, which is bound to the object it points to.
  std::unique_ptr<Global> owned = std::make_unique<Global>();
  Global& g = *owned;
};

TEST_F(CabinWorkspaceTest, ANewOrderStartsFromTheModelsDefaultCabinWhateverCameBefore) {
  // What an earlier order left: a freighter's payload as seats, seat types and options.
  g.cabinSeats = {100, 4, 2};
  g.cabinSeatTypes = {3, 3, 3};
  g.cabinSeatOptions[0] = {true, true, true, true};
  g.cabinSeatCodes = {120, 0, 0};
  g.classifyMode = 1;  // a freighter last shown in the catalogue
  // The catalogue's classifyMode still says freighter here; the cabin must follow the selected
  // model instead.
  g.selectedModel = kTwoClassModel;
  setInitialPlaneConfiguration(g);
  // The model has two classes, so the third gets no seats, though its default pitch of 74 is
  // filled in all the same.
  EXPECT_EQ(g.cabinSeats, (ClassArray<std::int32_t>{120, 12, 0}));
  EXPECT_EQ(g.cabinPitches, (ClassArray<std::int32_t>{33, 55, 74}));
  EXPECT_EQ(g.cabinSeatTypes, (ClassArray<std::int32_t>{}));
  EXPECT_EQ(g.cabinSeatOptions[0], (SeatOptions{}));
  EXPECT_EQ(g.cabinSeatCodes, (ClassArray<std::int32_t>{}));
  EXPECT_EQ(g.cabinPrice, 50'000);
  EXPECT_EQ(g.cabinSatisfaction, 1000);

  // A leased freighter, though the catalogue showed passengers last: no seats, and its lease
  // counts none of the earlier cabin's.
  g.classifyMode = 0;
  g.selectedModel = kFreighter;
  g.orderIsPurchase = false;
  g.renovationMode = false;
  setInitialPlaneConfiguration(g);
  EXPECT_EQ(g.cabinSeats, (ClassArray<std::int32_t>{}));
  EXPECT_EQ(g.cabinSatisfaction, 990);
  priceFullCabin(g);
  // This is 1.3 % of the freighter's price of 80,000.
  EXPECT_EQ(g.cabinPrice, 1'040);
}

TEST_F(CabinWorkspaceTest, ACabinLoadedFromAUsedAircraftTakesTheDefaultForAMissingPitch) {
  const int i = addPlane({.id = 5,
                          .model = kTwoClassModel,
                          .seats = {96, 12, 0},
                          .seatPitches = {0, 0, 0},
                          .seatCodes = {4 + 8 + 64, 1, 0}});
  loadPlaneCabin(g, i);
  EXPECT_EQ(g.selectedModel, kTwoClassModel);
  EXPECT_EQ(g.cabinPitches, (ClassArray<std::int32_t>{33, 55, 74}));
  // The first class's code 76 is 4 + 8 + 64: the 4 comes back as the seat type, while 8 and 64
  // switch on the first and the fourth option. The code itself is kept whole.
  EXPECT_EQ(g.cabinSeatTypes, (ClassArray<std::int32_t>{4, 1, 0}));
  EXPECT_EQ(g.cabinSeatOptions[0], (SeatOptions{true, false, false, true}));
  EXPECT_EQ(g.cabinSeatCodes[0], 76);
}

TEST_F(CabinWorkspaceTest, RenovationPricesForOneAircraftAndForItsModel) {
  g.renovationMode = true;
  g.selectedModel = kTwoClassModel;
  g.cabinSeats = {96, 12, 0};
  g.cabinPitches = {33, 55, 74};
  g.cabinClassRatios = {0.76087f, 0.23913f, 0};
  g.singlePlaneMode = true;
  g.currentPlaneIndex = addPlane({.model = kTwoClassModel, .value = 10, .lifespan = 200});
  priceFullCabin(g);
  // An aircraft with a lifespan of 200 pays 0.4 of the unit price: 5,162 x 0.4 = 2,064.8, cut to
  // 2,064.
  EXPECT_EQ(g.cabinPrice, 2'064);
  EXPECT_EQ(g.cabinUnitPrice, 5'162);
  // 180 is still charged in full; the reduced rate begins above it, as the aircraft at 181 in the
  // next test shows.
  g.planes[0][0].lifespan = 180;
  priceLayout(g);
  EXPECT_EQ(g.cabinPrice, 5'162);

  // Every aircraft of the model at or under 50 %: the old one at 40 %.
  g.singlePlaneMode = false;
  g.planeListModel = kTwoClassModel;
  g.renovationThreshold = 50;
  g.planes[0][0] = {.model = kTwoClassModel, .value = 10, .lifespan = 100, .satisfaction = 400};
  // The threshold is in percent and satisfaction in tenths of a percent, so 500 lies exactly on 50
  // % and is included.
  addPlane({.model = kTwoClassModel, .value = 10, .lifespan = 200, .satisfaction = 500});
  // Its satisfaction of 100 is far below the threshold, yet with a value of 0 it is left out of
  // the price.
  addPlane({.model = kTwoClassModel, .value = 0, .lifespan = 200, .satisfaction = 100});
  g.currentPlaneIndex = 0;
  priceFullCabin(g);
  EXPECT_EQ(g.cabinUnitPrice, 5'162);
  EXPECT_EQ(g.cabinPrice, 5'162 + 2'064);
}

TEST_F(CabinWorkspaceTest, RenovationsTheServerAcceptedChangeTheAircraftAndTheCash) {
  g.cash = 100'000;
  g.cabinSeats = {100, 10, 0};
  g.cabinPitches = {34, 56, 74};
  g.cabinSeatCodes = {9, 2, 0};
  g.cabinSatisfaction = 1012.9f;
  g.cabinPrice = 5'163;
  g.currentPlaneIndex = addPlane({.model = kTwoClassModel, .value = 1'000, .lifespan = 100});
  applyPlaneRenovation(g);
  const PlaneRecord& plane = g.planes[0][0];
  EXPECT_EQ(plane.seats, g.cabinSeats);
  EXPECT_EQ(plane.seatPitches, g.cabinPitches);
  EXPECT_EQ(plane.seatCodes, g.cabinSeatCodes);
  EXPECT_EQ(plane.satisfaction, 1012);
  // Half the price goes into the aircraft's value: 5,163 / 2 = 2,581.5, of which 2,581 is added.
  // The cash pays the full price.
  EXPECT_EQ(plane.value, 1'000 + 2'581);
  EXPECT_EQ(g.cash, 100'000 - 5'163);

  g.cash = 100'000;
  g.planeListModel = kTwoClassModel;
  g.renovationThreshold = 60;
  // An odd price, so that halving it leaves a fraction: 1,000 + 500.5 is stored as 1,500.
  g.cabinUnitPrice = 1'001;
  g.planes[0][0] = {.model = kTwoClassModel, .value = 1'000, .lifespan = 100, .satisfaction = 600};
  addPlane({.model = kTwoClassModel, .value = 1'000, .lifespan = 181, .satisfaction = 300});
  // Its satisfaction would qualify, so the status alone keeps it out of the count and leaves it
  // unchanged.
  addPlane({.model = kTwoClassModel, .status = 1, .value = 1'000, .lifespan = 240});  // on order
  const ModelRenovation done = applyModelRenovation(g);
  EXPECT_EQ(done.planes, 2);
  EXPECT_EQ(g.planes[0][0].value, 1'500);
  EXPECT_EQ(g.planes[0][1].value, 1'200);  // int(1000 + 1001 x 0.4 x 0.5)
  EXPECT_EQ(g.planes[0][1].satisfaction, 1012);
  EXPECT_EQ(g.planes[0][2].satisfaction, 0);
  // The old aircraft's 400.4 is taken from the cash before it is truncated.
  EXPECT_EQ(g.cash, 98'598);
  // The cost is the fall in cash, 100,000 - 98,598. Adding the two prices, 1,001 + 400.4, and
  // truncating would give 1,401. The cash itself goes to 98,999 and then to 98,598.6, which is cut
  // to 98,598.
  EXPECT_EQ(done.cost, 1'402);
}

TEST_F(CabinWorkspaceTest, AnUpgradeFitsItsItemsWithTheirEffectsAndTakesItsCredits) {
  g.credits = 10;
  g.orderCredits = 3;
  g.orderEngine = 3;
  g.orderCoating = 1;
  g.currentPlaneIndex = addPlane({.model = kTwoClassModel, .engine = 1, .range = 5'500});
  applyUpgrade(g);
  const PlaneRecord& plane = g.planes[0][0];
  EXPECT_EQ(g.credits, 7);
  EXPECT_EQ(plane.engine, 3);
  EXPECT_EQ(plane.coating, 1);
  // Effects are taken from the model and don't build on the engine fitted before: 1.2 x 5,000 is
  // 6,000, while 1.2 x the aircraft's earlier 5,500 would be 6,600. The speed and fuel efficiency
  // below are likewise 1.1 x 0.8 and 1.2 x 3.0 of the model, as the record was given neither.
  EXPECT_EQ(plane.range, 6'000);
  EXPECT_FLOAT_EQ(plane.speed, 0.88f);
  EXPECT_FLOAT_EQ(plane.fuelEfficiency, 3.6f);
}

TEST_F(CabinWorkspaceTest, RequestBodiesCarryTheWorkspace) {
  // The id differs from the index 0, so the bodies show that plane_idx carries the record's id and
  // not its place in the list.
  g.currentPlaneIndex = addPlane({.id = 42, .model = kTwoClassModel});
  g.cabinSeats = {100, 10, 0};
  g.cabinPitches = {34, 56, 74};
  g.cabinSeatCodes = {9, 2, 0};
  g.cabinSatisfaction = 1012.9f;
  g.cabinPrice = 5'163;
  g.renovationThreshold = 45;
  g.orderEngine = 2;
  g.orderCoating = 1;
  // Seat counts, pitches and seat codes in turn, each for the three classes in array order;
  // e_seat, b_seat and f_seat hold the codes.
  const std::string cabin =
      "e_seat_num=100&b_seat_num=10&f_seat_num=0&e_seat_pitch=34&b_seat_pitch=56&f_seat_pitch=74"
      "&e_seat=9&b_seat=2&f_seat=0";
  EXPECT_EQ(renovatePlaneBody(g).text(), "userid=mina&passwd=p%26ss&plane_idx=42&model_idx=7&" +
                                             cabin + "&satisfaction=1012&upgrade_price=5163");
  // The threshold of 45 % is sent as 450, on the same scale as satisfaction. No price is sent for
  // a whole model, unlike for a single aircraft.
  EXPECT_EQ(renovateModelBody(g).text(),
            "userid=mina&passwd=p%26ss&model_idx=7&" + cabin + "&satisfaction_th=450");
  EXPECT_EQ(upgradePlaneBody(g).text(),
            "userid=mina&passwd=p%26ss&plane_idx=42&engine=2&coating=1");
}

}  // namespace
}  // namespace vantorra
