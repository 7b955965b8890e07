#pragma once

#include <cstdint>

namespace vantorra::standin {

class Database;
class Router;

// The plane area's market: offering an aircraft on the used market, the market's list and the
// purchase of an offer.
void addUsedMarket(Router& router);

// With the new month the used aircraft bought in the channel during the last one arrive.
void deliverBoughtPlanes(Database& db, std::int64_t channel);

}  // namespace vantorra::standin
