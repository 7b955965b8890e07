#pragma once

#include <cstddef>

namespace vantorra {

// The fixed sizes of the shared tables. They are limits of the game's data model: the server never
// sends more, and the world data files hold no more.
inline constexpr std::size_t kCompanySlots = 2;  // 0 the player's own company, 1 an airline viewed
inline constexpr std::size_t kMaxPlanes = 8000;
inline constexpr std::size_t kMaxRoutes = 4000;
inline constexpr std::size_t kCountryCount = 164;
inline constexpr std::size_t kAreaCount = 6;
inline constexpr std::size_t kCityCount = 460;
inline constexpr std::size_t kPlacesPerCity = 3;
inline constexpr std::size_t kAirportCount = kCityCount * kPlacesPerCity;
inline constexpr std::size_t kModelCount = 138;
inline constexpr std::size_t kMakerCount = 11;
inline constexpr std::size_t kFamiliesPerMaker = 9;
inline constexpr std::size_t kClassCount = 3;  // economy, business, first
inline constexpr std::size_t kSeatOptionCount = 4;
inline constexpr std::size_t kPlanesPerRoute = 5;
inline constexpr std::size_t kRecentTurns = 5;
inline constexpr std::size_t kTransportKinds = 2;  // passenger, cargo
inline constexpr std::size_t kMaxAlliances = 30;
inline constexpr std::size_t kMaxAllianceMembers = 30;
inline constexpr std::size_t kMaxCompetitors = 20;
inline constexpr std::size_t kRankingLists = 3;
inline constexpr std::size_t kRankingEntries = 100;
inline constexpr std::size_t kHistoryMonths = 60;
inline constexpr std::size_t kGraphSeries = 4;
inline constexpr std::size_t kStatementLines = 13;
inline constexpr std::size_t kStaffKinds = 5;
inline constexpr std::size_t kMaxNews = 30;
inline constexpr std::size_t kNewsKinds = 20;
inline constexpr std::size_t kMaxAlarms = 50;
inline constexpr std::size_t kAlarmKinds = 15;
inline constexpr std::size_t kMaxNotices = 5;
inline constexpr std::size_t kMaxSlotRequests = 3;
inline constexpr std::size_t kListKinds = 4;
inline constexpr std::size_t kMessageCount = 165;
inline constexpr std::size_t kPushMessageCount = 10;
inline constexpr std::size_t kHelpPages = 50;
inline constexpr std::size_t kTutorialSteps = 46;
inline constexpr std::size_t kMonthCount = 12;
inline constexpr std::size_t kAirportPriceEdits = 5;
inline constexpr std::size_t kLiveryParts = 3;

}  // namespace vantorra
