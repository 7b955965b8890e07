#pragma once

#include <string>

namespace vantorra::standin {

class Accounts;
class GameClock;
class Spoiler;
class Store;
class TurnKeeper;
class World;

// The command line.
struct Options {
  std::string dataFolder;
  std::string resourceFolder;
  std::string listen = "127.0.0.1";
  int turnSeconds = 600;  // real seconds of one game month
  bool control = false;   // the control requests are served
  // What a password-reset request from the title must carry as its password: the game's setting
  // of the same name holds the same value.
  std::string resetMailKey = "mellowpine42";
};

// What every handler may reach.
struct Services {
  Store& store;
  Accounts& accounts;
  const World& world;
  GameClock& clock;
  const Options& options;
  TurnKeeper& turns;
  Spoiler& spoiler;
};

// The two game servers, on consecutive ports, sharing one set of accounts.
inline constexpr int kServerCount = 2;
inline constexpr int kFirstPort = 8084;
// A channel's number divided by this is the index of the server that holds it.
inline constexpr int kChannelsPerServer = 1000;

}  // namespace vantorra::standin
