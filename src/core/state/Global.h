#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/state/Capacities.h"
#include "core/state/Ids.h"
#include "core/state/MessageIds.h"
#include "core/state/Records.h"
#include "engine/Geometry.h"

namespace vantorra {

class Texture2D;

template <typename T>
using PerCompany = std::array<T, kCompanySlots>;  // indexed by Global::viewedCompany
template <typename T>
using PerClass = std::array<T, kClassCount>;  // economy, business, first

// The one shared game state. Every part of the game reads and writes its fields directly, on the
// main thread only. Every field starts at zero, false or empty; the tables have fixed capacities
// and allocate nothing per record. Date-times are int64 whose decimal digits read YYYYMMDDhhmmss;
// money is in thousands of dollars (K$). Company-slot arrays have slot 0 for the player's own
// company and slot 1 for an airline loaded for viewing. Airport places are indexed
// city * 3 + place.
class Global final {
 public:
  // The shared object, created on first use. It is never destroyed: timers and screens may still
  // touch it while the process winds down.
  static Global& sharedGlobal();

  // A separate object, for tests and tools; the game uses sharedGlobal().
  Global();
  Global(const Global&) = delete;
  Global& operator=(const Global&) = delete;

  // Settings.
  bool musicOn = false;       // stored negated in "MUSIC_STATE"
  float musicVolume = 0;      // 0..1; stored as 1 - volume in "MUSIC_VOLUM"
  bool soundOn = false;       // stored negated in "SOUND_STATE"
  std::int32_t mapStyle = 0;  // 0..4, "MAP_STYLE"
  // 0 English, 1 Korean, 2 Spanish, 3 German, 4 Chinese (traditional), 5 Japanese,
  // 6 Chinese (simplified), 7 Russian; "CHECK_LANGUAGE"
  std::int32_t language = 0;
  std::uint8_t clientClass = 0;     // 1 once the root controller has started
  std::int32_t fontSizeAdjust = 0;  // points taken off label font sizes

  // Login.
  std::string serverUrlFormat;  // the game server's address with one "%s" for the request path
  std::int32_t serverCount = 0;
  std::int32_t serverIndex = 0;  // the port is 8084 + serverIndex
  std::int32_t networkAvailable = 0;
  std::string userId;
  std::string userPassword;
  std::string nickname;
  std::int32_t channel = 0;      // -1 right after a new ID is registered
  std::int32_t currentTurn = 0;  // months from January 1960
  std::int32_t endTurn = 0;
  std::int32_t serverValue72 = 0;
  std::int32_t endingBonusDivisor = 0;
  PerCompany<std::int32_t> companyIds{};
  std::int64_t maintenanceTime = 0;
  std::int64_t nextTurnTime = 0;
  std::int64_t serverNow = 0;

  // Flags.
  bool tutorialMode = false;
  bool titleShowing = false;
  bool inGame = false;
  bool userInfoOpen = false;
  bool renovationMode = false;
  bool reloadingData = false;  // the running download follows a turn change
  bool timeResyncNeeded = false;
  bool airportViewOpen = false;
  bool staffInvestChanged = false;
  std::int32_t shownRouteClass = 0;  // 0 passenger, 1 cargo, 2 none; "SHOW_CARGO_ROUTE"
  bool logoChanged = false;
  bool airportFromRouteDetail = false;
  bool routeDetailFromPlane = false;
  bool routeDetailFromMap = false;
  bool airportFromAirportList = false;
  bool airportFromMyAirportList = false;
  bool competitorFromMakeRoute = false;
  bool routeListFromAirport = false;
  bool singlePlaneMode = false;
  bool routeDetailFromAllianceMail = false;

  // Map view and navigation.
  float mapScale = 0;  // 0.625 to 16, set by the map when it opens
  Vec2 mapCenter;
  bool cityLabelsShown = false;
  bool mapZooming = false;
  bool mapInputEnabled = false;
  bool mailPanelClosed = false;
  bool showOtherRoutes = false;  // "SHOW_OTHER_ROUTE" stores the negation
  bool cityInfoShown = false;
  PerClass<std::int32_t> routeClassOffered{};
  Vec2 cityHitPoint;
  ViewId viewId = VIEW_PLANE_LIST_DETAIL;
  std::int32_t preChannel = 0;  // 0 the current game, 1 the previous, finished channel
  bool slotRequestPending = false;
  float projectedUsage = 0;

  // Aircraft order and cabin workspace.
  bool orderIsPurchase = false;  // 1 buy, 0 lease, upgrade or renovation
  std::int32_t selectedModel = 0;
  std::int32_t orderQuantity = 0;
  PerClass<float> cabinClassRatios{};
  PerClass<std::int32_t> cabinSeats{};
  PerClass<std::int32_t> cabinPitches{};
  std::int32_t pitchEditClass = 0;
  PerClass<std::int32_t> cabinSeatTypes{};
  // satellite phone, power outlet, personal video, in-flight internet
  PerClass<std::array<bool, kSeatOptionCount>> cabinSeatOptions{};
  PerClass<std::int32_t> cabinSeatCodes{};
  std::int32_t orderTotalPrice = 0;
  std::int32_t orderCredits = 0;
  std::int32_t orderEngine = 0;
  std::int32_t orderCoating = 0;
  std::int32_t cabinPrice = 0;
  std::int32_t cabinUnitPrice = 0;
  std::int32_t orderCreditsPerPlane = 0;
  float cabinSatisfaction = 0;  // tenths of a percent
  std::int32_t sellPrice = 0;
  std::int32_t renovationThreshold = 0;
  std::int32_t planeListModel = 0;  // -1 all of the class
  bool planeListAll = false;
  std::int32_t currentPlaneIndex = 0;

  // List state.
  std::int32_t routeListType = 0;  // 0 all, 1 with competitors, 2 monopoly
  // Shared by the list screens: entry i is the display row of item i, -1 not listed.
  std::array<std::int32_t, kMaxPlanes> listOrder{};
  std::int32_t listPosition = 0;
  std::int32_t listCount = 0;
  std::array<ListSortState, kListKinds> listSorts{};  // indexed by ListKind
  std::array<ListSortState, kListKinds> savedListSorts{};
  std::int32_t savedRouteListType = 0;
  // The airport the route list is filtered to while routeListFromAirport is set, fixed when the
  // airport screen opens the list: a visit to another airport from the route detail moves
  // selectedCity, not the list.
  std::int32_t routeListCity = 0;
  std::int32_t routeListAirport = 0;
  // The id of the route the detail comes back on after it went to one of its airports.
  std::int32_t routeDetailReturnId = 0;
  std::int32_t airportListIconTab = 0;
  std::array<ListScrollState, kListKinds> listScrolls{};

  // Selection.
  std::int32_t mapSelectedCity = 0;
  std::int32_t mapSelectedAirport = 0;
  std::int32_t selectedCity = 0;
  std::int32_t selectedAirport = 0;
  std::int32_t requestCount = 0;
  // 1 counter, 2 office, 3 lounge, 4 fuel tank, 5 cargo storage, 6 maintenance depot
  std::int32_t facilityKind = 0;
  std::int32_t subBizKind = 0;  // 0 hotel, 1 limousine, 2 travel agency
  bool subBizSelling = false;
  std::int32_t buildAirportCost = 0;
  std::int32_t buildAirportCredits = 0;
  // slot, counter, office, lounge, cargo storage
  std::array<std::int32_t, kAirportPriceEdits> airportPriceEdits{};
  std::string airportBannerEdit;

  // Route edit buffer.
  bool makingNewRoute = false;
  std::int32_t classifyMode = 0;  // 0 passenger, 1 cargo
  std::array<std::int32_t, 2> routeCities{};
  std::array<std::int32_t, 2> routeAirports{};
  std::int32_t routeMarkState = 0;  // -1 none, 0 city A marked, 1 city B marked
  std::int32_t routePlaneCount = 0;
  std::array<std::int32_t, kPlanesPerRoute> routePlanes{};  // indices into planes, -1 empty
  PerClass<std::int32_t> routeFares{};
  std::int32_t routeSchedule = 0;
  std::int32_t routeCabinService = 0;
  std::int32_t routeMeal = 0;
  std::int32_t currentRoute = 0;
  std::int32_t routeServiceCost = 0;
  std::int32_t routeServiceLevel = 0;

  // Companies (the player's own unless a company-slot array).
  std::int32_t viewedCompany = 0;
  bool competitorDetailUnlocked = false;
  std::int32_t logoutReason = 0;  // 0 a newer version exists, 1 server maintenance
  std::int32_t joinAllianceId = 0;
  std::int32_t joinAllianceLogo = 0;
  std::int32_t joinAllianceMasterId = 0;
  std::string joinAllianceName;
  std::string joinAllianceMasterName;
  std::int32_t joinAllianceOption0 = 0;
  bool hasNewAllianceMail = false;
  PerCompany<std::string> companyNames;
  PerCompany<std::string> companyCodes;
  std::int32_t planeStyle = 0;  // 0 full colour, 1 two colours, 2 three colours
  std::array<std::array<std::int32_t, 3>, kLiveryParts> planeColors{};  // part x (R, G, B)
  PerCompany<std::shared_ptr<Texture2D>> logoImages;
  PerCompany<std::int32_t> logoIds{};  // >= 0 a built-in logo, < 0 the picture in logoImages
  std::int64_t cash = 0;
  PerCompany<std::int64_t> companyValue{};
  std::int32_t credits = 0;
  std::int32_t exchangeableCredits = 0;
  PerCompany<std::int32_t> hubCities{};
  std::int32_t tutorialDone = 0;
  std::int32_t turnBonusCredit = 0;
  std::int32_t turnBonusCash = 0;
  PerCompany<float> nameValues{};
  PerCompany<float> serviceIndexes{};
  std::int32_t adLevel = 0;
  std::int32_t customerServiceLevel = 0;
  float fuelHeld = 0;
  std::int32_t fuelAvgPrice = 0;
  std::int32_t salaryLevel = 0;
  std::int32_t employeeLevel = 0;
  // crew, ground, technical, office, marketing
  std::array<std::int32_t, kStaffKinds> staffSalaries{};
  std::array<std::int32_t, kStaffKinds> staffCounts{};
  std::int32_t staffTotal = 0;
  std::array<std::int32_t, kRankingLists> myRanks{};  // above 30000: not ranked
  std::array<std::int32_t, kRankingLists> myRankChanges{};
  std::int32_t expectedSalaryLevel = 0;
  std::int32_t myAllianceId = 0;  // 0 none, > 0 member or master, < 0 applying to -id
  std::array<std::int32_t, kHistoryMonths> companyValueHistory{};  // entry 0 the last month
  std::array<std::int32_t, kHistoryMonths> passengerHistory{};
  std::array<std::int32_t, kHistoryMonths> cargoHistory{};
  std::array<FinanceLine, kStatementLines> lastMonthStatement{};
  std::int32_t aircraftSalesIncome = 0;
  std::int32_t aircraftPurchaseCost = 0;
  std::int32_t fuelSavings = 0;
  std::int32_t maintenanceSavings = 0;
  std::int64_t airportValue = 0;

  // Own presence at airports, [city][place].
  std::array<std::array<AirportPresence, kPlacesPerCity>, kCityCount> myAirports{};

  // Airport work and aircraft.
  std::int64_t airportWorkDoneTime = 0;
  std::int32_t airportWorkSecondsLeft = 0;
  std::int32_t airportWorkCity = 0;
  std::int32_t airportWorkAirport = 0;
  PerCompany<std::int32_t> planeCount{};
  PerCompany<std::array<PlaneRecord, kMaxPlanes>> planes{};
  std::array<std::int64_t, kMaxPlanes> planeDeliveryTimes{};  // own aircraft on order; 0 none
  std::int32_t planeDeliverySecondsLeft = 0;
  std::array<std::int64_t, kMaxSlotRequests> slotRequestDoneTimes{};  // 0 a free entry
  std::array<std::int32_t, kMaxSlotRequests> slotRequestSecondsLeft{};
  std::array<std::array<std::int32_t, 2>, kMaxSlotRequests> slotRequestAirports{};  // city, place
  std::array<std::string, kMaxPlanes> captainNames;                                 // own aircraft

  // Routes.
  PerCompany<std::int32_t> routeCount{};
  PerCompany<std::array<RouteRecord, kMaxRoutes>> routes{};
  PerCompany<std::array<std::string, kMaxRoutes>> routeCodeShareTexts;
  PerCompany<std::array<PrevTurnRoute, kMaxRoutes>> prevTurnRoutes{};
  UsedPlaneOffer usedPlaneOffer;
  // Per ordered city pair; both directions hold the same values.
  std::array<std::array<CityPairStat, kCityCount>, kCityCount> cityPairAll{};
  // Per company slot: cityPairAll without that company's routes.
  PerCompany<std::array<std::array<CityPairStat, kCityCount>, kCityCount>> cityPairOthers{};

  // Alliances, competitors on a city pair, rankings.
  std::int32_t allianceCount = 0;
  std::int32_t selectedAllianceId = 0;
  std::int32_t allianceMemberCount = 0;
  std::array<AllianceRecord, kMaxAlliances> alliances{};
  // Row 0 the master, members upward from row 1, applicants downward from the last row.
  std::array<AllianceMember, kMaxAllianceMembers> allianceMembers{};
  std::array<std::string, kMaxAlliances> allianceNames;
  std::array<std::string, kMaxAlliances> allianceMasterNames;
  std::array<std::string, kMaxAllianceMembers> allianceMemberNames;
  std::array<std::string, kMaxAllianceMembers> allianceMemberNicknames;
  std::array<std::string, kMaxCompetitors> competitorNames;
  std::array<std::string, kMaxCompetitors> competitorNicknames;
  std::array<CompetitorRoute, kMaxCompetitors> competitorRoutes{};  // row 0 the own route if any
  std::int32_t competitorCount = 0;
  // [list][entry]: 0 company value, 1 passengers, 2 cargo.
  std::array<std::array<RankEntry, kRankingEntries>, kRankingLists> rankings{};
  std::array<std::int32_t, kRankingLists> rankingCounts{};
  std::array<std::array<std::string, kRankingEntries>, kRankingLists> rankingCompanyNames;
  std::array<std::array<std::string, kRankingEntries>, kRankingLists> rankingNicknames;

  // World histories; entry 0 the most recent month.
  std::array<std::int32_t, kHistoryMonths> worldHistoryFirst{};
  std::array<std::int32_t, kHistoryMonths> worldHistorySecond{};
  std::array<std::int32_t, kHistoryMonths> worldHistoryThird{};
  std::array<float, kHistoryMonths> travelerIndexHistory{};
  std::array<float, kHistoryMonths> fuelPriceHistory{};

  // Static world data, from the world data files and the built-in tables.
  std::array<std::string, kAreaCount> areaNames;  // in the chosen language
  std::array<std::string, kMonthCount> monthNames;
  std::array<std::string, kCountryCount> countryNames;
  std::array<std::int32_t, kCountryCount> countryAreas{};  // continent 0..5
  std::array<std::string, kCityCount> cityNames;
  std::array<CityRecord, kCityCount> cities{};
  std::array<AirportRecord, kAirportCount> airports{};
  std::array<std::string, kAirportCount> airportOwnerNames;  // "National" for a state airport
  std::array<std::string, kAirportCount> airportNames;
  std::array<std::string, kAirportCount> airportCodes;
  std::array<std::string, kAirportCount> airportBanners;
  std::array<std::string, kMakerCount> makerNames;
  // [maker][family]; empty: the maker has no such family.
  std::array<std::array<std::string, kFamiliesPerMaker>, kMakerCount> familyNames;
  std::array<std::string, kModelCount> aircraftModelNames;  // also the stem of the pictures
  std::array<AircraftModel, kModelCount> aircraftModels{};

  // Cabin constants.
  PerClass<float> classSeatSpace{};  // in economy seats
  PerClass<std::string> classNames;
  PerClass<std::int32_t> classBasePitch{};  // inches
  PerClass<std::int32_t> classSeatCost{};

  // Message box.
  BoxKind messageKind = BoxKind{};
  MessageId messageId = MSG_ID_TOO_SHORT;
  std::string messageExtraText;                         // for the next box only
  std::array<std::string, kMessageCount> messageTexts;  // by MessageId, in the chosen language

  // Help, tutorial, news, alarms and notices.
  std::int32_t helpTopic = 0;
  std::array<std::string, kHelpPages> helpTexts;
  std::int32_t tutorialStep = 0;           // -1 not started, 0..45 the steps, 46 finished
  std::int32_t tutorialPanelPosition = 0;  // 0 centred, 1 bottom left, 2 bottom right, 3 top right
  bool tutorialPanelExpanded = false;
  bool tutorialPanelHidden = false;
  std::int32_t tutorialPointerOffsetX = 0;
  Vec2 tutorialPointerPos;
  std::array<std::string, kTutorialSteps> tutorialTexts;
  std::int32_t tutorialCity = 0;
  std::int32_t newsCount = 0;
  std::array<NewsItem, kMaxNews> newsItems{};
  bool hasNewNews = false;
  std::array<std::string, kNewsKinds> newsTitles;
  std::array<std::string, kNewsKinds> newsFormats;
  std::int32_t alarmCount = 0;
  std::array<AlarmItem, kMaxAlarms> alarms{};
  bool hasNewAlarm = false;
  std::array<std::string, kAlarmKinds> alarmFormats;  // empty: no text for that kind
  std::int32_t noticeCount = 0;
  std::array<std::string, kMaxNotices> noticeTexts;
  std::array<std::int64_t, kMaxNotices> noticeTimes{};
  bool hasNewMail = false;

  // Graphs, notification switches and the rest.
  // 0 company value, 1 passengers, 2 cargo, 3 world traveler index, 4 fuel price
  std::int32_t graphKind = 0;
  std::array<std::array<std::int64_t, kHistoryMonths>, kGraphSeries> graphSeries{};
  bool pushSlotOn = false;  // each stored negated: "PUSH_SLOT_1" and its companions
  bool pushAirplaneOn = false;
  bool pushAirportOn = false;
  bool pushTurnoverOn = false;
  // 0 slot request approved, 1 aircraft delivered, 2 airport completed, 3 turn change completed
  std::array<std::string, kPushMessageCount> pushMessageFormats;
  std::int32_t mapStyleChoice = 0;  // being picked in the options panel
  bool mapStyleChanged = false;     // the options panel's style arrows were used
  // What the OK button of a confirm box runs; the screen that asks stores it just before.
  std::function<void()> messageYesHandler;
  float spinnerRotation = 0;
  std::array<std::string, kMakerCount> makerImageFolders;
};

}  // namespace vantorra
