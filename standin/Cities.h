#pragma once

#include <cstdint>
#include <vector>

namespace vantorra::standin {

class Database;
class World;

// Per city of the world, 1 when one of its airports is in service in the channel, else 0.
std::vector<std::int32_t> citiesWithAirport(Database& db, const World& world, std::int32_t channel);
// Per city, the players' companies based there (the stand-in's own airlines are not players).
std::vector<std::int32_t> playersByHub(Database& db, const World& world, std::int32_t channel);

}  // namespace vantorra::standin
