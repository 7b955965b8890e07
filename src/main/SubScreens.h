#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace vantorra {

class VTLayer;

// The screens that the hub opens over the map. Each has one row in kSubScreens, which says how
// it comes and goes; the hub holds at most one of each.
enum class SubScreen : std::uint8_t {
  EndingVC,
  News,
  Alarm,
  PushAlarm,
  AirportVC,
  AirportList,
  UserAirportListVC,
  BuildAirportVC,
  Report,
  Human,
  Investment,
  Rank,
  PlaneList,
  PlaneListDetail,
  PlaneDetail,
  SetCaptain,
  Mail,
  OrderPlane,
  InAppVC,
  Help,
  Option,
  ChannelInfo,
  ChangeUserInfo,
  RouteList,
  RouteDetail,
  AllianceListVC,
  AllianceManageVC,
  TutorialVC,
  MakeRoute,
  SelectPlanes,
  OpenRoute,
  SelectService,
  EndMakeRoute,
  kCount,
};

// How a screen appears: its cover fades from 0 to 150, is set to 150 or to 0 at once, or is left
// as the screen made it.
enum class Opening : std::uint8_t { kFade, kSet, kTransparent, kAsMade };
// How it goes: its cover fades from 150 to 0 and it is removed at the end, or removed at once.
enum class Closing : std::uint8_t { kFade, kNow };

// What else a screen's coming and going does to the hub.
enum SubScreenExtra : std::uint8_t {
  kNoExtra = 0,
  kDisablesHubMenus = 1 << 0,  // the hub's menus are off while it is open
  kHidesTopBar = 1 << 1,       // the status bar is hidden while it is open
  kLeaderBoardMusic = 1 << 2,  // the leader-board track plays while it is open
  kOverMailPanel = 1 << 3,     // at kOverMailZ while the mail panel is open, else at 0
  kCentred = 1 << 4,           // placed so that its size is centred on the screen
};

struct SubScreenRow {
  SubScreen screen;
  int z;
  bool clearsMapInput;  // loading it switches map input off
  Opening opening;
  Closing closing;
  float seconds;  // of the fades
  std::uint8_t extras;
  std::shared_ptr<VTLayer> (*make)();
};

// Z-orders of the hub's children.
constexpr int kWorldMapZ = -1;
constexpr int kFirstLevelZ = 0;
constexpr int kTopBarZ = 10000;
constexpr int kOverTopBarZ = 10001;
constexpr int kOverMailZ = 10002;
constexpr int kEndingZ = 10010;

const SubScreenRow& subScreenRow(SubScreen screen);

}  // namespace vantorra
