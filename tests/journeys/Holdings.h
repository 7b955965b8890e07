#pragma once

#include <string>
#include <vector>

namespace vantorra {
class Global;
}

namespace vantorra::test {

// What a player owns, one line per figure or record: the turn, cash, credits and company value,
// then every aircraft, route and airport holding. The client's copy and the server's own rows
// are written the same way, so that they can be compared line by line.
std::vector<std::string> clientHoldings(const Global& g);
// Read from the stand-in's data file in the folder, in one read transaction, for the company of
// the player's current game.
std::vector<std::string> serverHoldings(const std::string& dataFolder, const std::string& userid);

}  // namespace vantorra::test
