#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Layer.h"

namespace vantorra {

class Label;
class Menu;
class MenuItemSprite;
class Scene;
class ScrollView;
class Sprite;

// The promotion files: "version.txt" holds a count N and then N versions, one per entry, oldest
// first; each entry has "ad_image<n>.jpg", "icon<n>.png" and "app_name<n>.txt" (title,
// description, a link nothing opens). Each is read from the writable folder, else from the
// game's own under "Image/MoreGames/", which holds this game alone.
inline constexpr int kMostPromotionEntries = 100;
inline constexpr char kNewGameCountKey[] = "CHECK_NEW_GAME_COUNT";
inline constexpr char kNewGameDateKey[] = "CHECK_NEW_GAME_DATE";
inline constexpr char kAdUpdateDateKey[] = "CHECK_AD_UPDATE_DATE";

// The versions a "version.txt" lists, at most kMostPromotionEntries; none when it reads no count.
std::vector<int> readPromotionVersions(std::string_view text);
// The first entry from `from` on whose versions differ (one side lacking it counts as different),
// or -1.
int firstDifferingEntry(const std::vector<int>& local, const std::vector<int>& remote, int from);
// The local date-time as the settings keep it: "Tue Dec 29 15:26:43 2026", 24 characters.
std::string promotionDate(std::time_t moment);
// A promotion file's text: the writable folder's copy, else the game's own; empty when neither.
std::string readPromotionFile(const std::string& name);
std::string promotionPicturePath(const std::string& name);

// The other games, newest first on a strip of icons, the chosen one's picture, title and
// description; entries the last update found new blink their mark. Only the title screen's
// hidden button opens it.
class MoreGames : public Layer {
 public:
  static constexpr int kSlots = 12;
  static constexpr float kCellWidth = 100;
  static constexpr float kSlotStep = 120;
  static constexpr Size kStripSize{994, 120};
  static constexpr float kIconSide = 100;
  static constexpr float kBlinkSeconds = 0.5f;

  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<MoreGames> create();
  bool init();

  int getVersion() const;
  void initScrollList();
  void updateScrollList();
  void updateScrollListUnit(int slot);
  void drawScrollList();
  void selectIcon(int slot);
  void updateGameDescription(int entry);
  void newMarkOn();
  void endnewMarkOnAnimationDidStop();
  void Skip();
  void PlayNow() {}

  int entryCount() const { return entryCount_; }
  int shownEntry() const { return shown_; }
  Sprite* newMark() const { return newMark_; }
  bool blinking() const;
  MenuItemSprite* slot(int s) const { return slots_[static_cast<std::size_t>(s)]; }
  Label* titleLabel() const { return title_; }
  Label* descriptionLabel() const { return description_; }

 private:
  void createLayout();
  bool isNew(int entry) const;

  int entryCount_ = 0;
  int newCount_ = 0;
  int shown_ = -1;
  ScrollView* strip_ = nullptr;
  Menu* stripMenu_ = nullptr;
  std::array<MenuItemSprite*, kSlots> slots_{};
  Sprite* picture_ = nullptr;
  Sprite* newMark_ = nullptr;
  Label* title_ = nullptr;
  Label* description_ = nullptr;
};

// Brings the promotion files up to date from the promotion server: "version.txt" first, then
// for each entry whose version differs its picture, its text and its icon, one at a time; the
// new "version.txt" is written last. A failed transfer ends it silently. Nothing in the game
// starts it.
class MoreGameUpdate : public std::enable_shared_from_this<MoreGameUpdate> {
 public:
  enum State { kVersion = 0, kAdImage = 1, kText = 2, kIcon = 3, kDone = 4 };
  // The promotion server: a setting, its host the administrators' (port 8081).
  static constexpr char kServerKey[] = "MORE_GAMES_SERVER";
  static constexpr char kDefaultServer[] = "http://127.0.0.1:8081/";

  explicit MoreGameUpdate(std::function<std::time_t()> clock = [] { return std::time(nullptr); })
      : clock_(std::move(clock)) {}

  void Download();
  State state() const { return state_; }

 private:
  void downloadFile(const std::string& name);
  void responseFromServer(const std::string& body);
  void readLocalVersion();
  bool saveDownloadFile(const std::string& name, const std::string& body);
  void saveUpdate();
  void nextEntry(int from);

  std::function<std::time_t()> clock_;
  State state_ = kVersion;
  std::vector<int> localVersions_;
  std::vector<int> remoteVersions_;
  std::string remoteText_;
  int entry_ = -1;
  std::string fetching_;
};

}  // namespace vantorra
