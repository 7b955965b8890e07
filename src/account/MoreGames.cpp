/*
 * Shows a page of promoted games and, separately, downloads newer files for it. Both halves meet
 * in the writable folder and in the settings: the update writes pictures, texts and "version.txt"
 * there and stores how many entries were added, and the page reads them when it is built. The page
 * derives its entry count from "version.txt", fills the icon slots newest first, then shows the
 * newest entry; a tapped icon goes through the same path. The update is a chain of single
 * downloads in which each reply is saved, moves the state on and requests the next file, with
 * "version.txt" saved after the rest.
 */
#include "account/MoreGames.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>

#include "account/SelectLanguage.h"
#include "core/protocol/Reply.h"
#include "core/protocol/Request.h"
#include "core/ui/Builders.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"

namespace vantorra {
namespace {

constexpr char kBundled[] = "Image/MoreGames/";
constexpr char kVersionFile[] = "version.txt";
// Names the endless blink on the mark, so that it can be found and stopped without keeping a
// pointer to the action.
constexpr int kBlinkTag = 77;
constexpr float kSceneFade = 0.5f;

// The layout: the picture on the right, the title and description on a card on the left, the
// strip of icons along the foot with Skip beside it.
constexpr Vec2 kPictureAt{800, 400};
// The limits a picture is scaled to fit, not a clipping area.
constexpr Size kPictureBox{560, 315};
constexpr Vec2 kSideAt{290, 400};
constexpr Vec2 kTitleAt{290, 530};
constexpr Size kTitleBox{412, 42};
constexpr Vec2 kDescriptionAt{290, 360};
constexpr Size kDescriptionBox{426, 226};
constexpr Vec2 kNewMarkAt{500, 530};
constexpr Vec2 kPlayAt{800, 205};
constexpr Vec2 kSkipAt{1080, 100};
constexpr Vec2 kStripAt{20, 40};
constexpr Color3B kDescriptionColor{76, 76, 76};

// The pattern arrives as an argument, so fmt can check it only at run time, hence fmt::runtime.
// fileName("icon{}.png", 4) gives "icon4.png".
std::string fileName(const char* pattern, int entry) {
  return fmt::format(fmt::runtime(pattern), entry);
}

}  // namespace

// The stated count is cut to the versions really present: the tokens 3, 5, 7 announce three but
// carry two, so the result is {5, 7}. Callers use the size of the result as the number of entries.
std::vector<int> readPromotionVersions(std::string_view text) {
  std::vector<std::string_view> tokens = splitReply(text);
  auto number = [](std::string_view token, int& out) {
    return std::from_chars(token.data(), token.data() + token.size(), out).ec == std::errc();
  };
  int count = 0;
  if (tokens.empty() || !number(tokens[0], count) || count < 0) return {};
  count = std::min({count, kMostPromotionEntries, static_cast<int>(tokens.size()) - 1});
  // An entry whose version can't be read keeps its place as -1, so the later ones don't shift to a
  // wrong index.
  std::vector<int> versions(static_cast<std::size_t>(count), -1);
  for (int i = 0; i < count; ++i) {
    int version = -1;
    if (number(tokens[static_cast<std::size_t>(i) + 1], version))
      versions[static_cast<std::size_t>(i)] = version;
  }
  return versions;
}

// Walks the remote list alone, so entries that only the local list has are not reported. With
// local {1, 2} and remote {1, 3, 1}, a search from 0 gives 1, from 2 gives 2 because local ends
// there, and from 3 gives -1.
int firstDifferingEntry(const std::vector<int>& local, const std::vector<int>& remote, int from) {
  for (int i = std::max(from, 0); i < static_cast<int>(remote.size()); ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (at >= local.size() || local[at] != remote[at]) return i;
  }
  return -1;
}

std::string promotionDate(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  char text[32];
  // %e pads a one-digit day with a space, which keeps the width constant.
  std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local);
  return text;
}

std::string readPromotionFile(const std::string& name) {
  FileUtils& files = FileUtils::instance();
  std::string text;
  // A downloaded copy that reads successfully wins even when it is empty, unlike in
  // promotionPicturePath, where an empty one gives way to the bundled picture.
  if (files.readFile(files.writablePath() + name, text)) return text;
  text.clear();
  files.readFile(kBundled + name, text);
  return text;
}

std::string promotionPicturePath(const std::string& name) {
  FileUtils& files = FileUtils::instance();
  std::string downloaded = files.writablePath() + name;
  std::string probe;
  // The whole file is read just to learn that it is there and has content. The bundled path is
  // returned unchecked, so callers must cope with a texture that doesn't load.
  if (files.readFile(downloaded, probe) && !probe.empty()) return downloaded;
  return kBundled + name;
}

// --- the scene ----------------------------------------------------------------------------

std::shared_ptr<Scene> MoreGames::scene() {
  auto scene = Scene::create();
  // When the layer can't be made, the caller still gets a scene, only an empty one.
  if (auto layer = create()) scene->addChild(layer);
  return scene;
}

std::shared_ptr<MoreGames> MoreGames::create() {
  auto layer = std::make_shared<MoreGames>();
  if (!layer->init()) return nullptr;
  return layer;
}

// The order matters: createLayout makes the mark and labels that the later steps use, and both
// counts must be known before the strip is filled, because isNew compares against them. Without
// entries no description is loaded and shown_ stays -1.
bool MoreGames::init() {
  setTouchEnabled(true);
  createLayout();
  newMark_->setVisible(false);
  newCount_ = std::max(0, UserDefault::instance().getInt(kNewGameCountKey, 0));
  entryCount_ = getVersion();
  initScrollList();
  if (entryCount_ > 0) updateGameDescription(entryCount_ - 1);
  return true;
}

int MoreGames::getVersion() const {
  return static_cast<int>(readPromotionVersions(readPromotionFile(kVersionFile)).size());
}

void MoreGames::createLayout() {
  addImage("Image/MoreGames/more_bg.png", Vec2(568, 320), this);
  addImage("Image/MoreGames/more_side2.png", kPictureAt, this);
  addImage("Image/MoreGames/more_side.png", kSideAt, this);
  addImage("Image/MoreGames/more_bar.png", Vec2(568, kStripAt.y + kStripSize.height / 2), this);
  picture_ = addImage("Image/MoreGames/ad_image0.jpg", kPictureAt, this);
  title_ = addGlowSizeLabel("VTO", "Font/helvetica bold.ttf", 26, kTitleAt, kTitleBox,
                            TextAlignment::kCenter, VerticalAlignment::kCenter, this);
  description_ = addSizeLabel("", kScriptFont, 22, kDescriptionAt, kDescriptionBox,
                              TextAlignment::kLeft, VerticalAlignment::kTop, this);
  description_->setColor(kDescriptionColor);
  newMark_ = addImage("Image/MoreGames/new_mark2.png", kNewMarkAt, this);

  Menu* menu = addMenu(this, kMenuTouchPriority, 2);
  addMenuItemImage(
      "Image/MoreGames/more_skip.png", "Image/MoreGames/more_skip.png", [this](Node*) { Skip(); },
      kSkipAt, menu);
  addMenuItemImage(
      "Image/MoreGames/more_play.png", "Image/MoreGames/more_play.png",
      [this](Node*) { PlayNow(); }, kPlayAt, menu);
}

// Builds the fixed set of slots once, with transparent placeholders as images; updateScrollList
// then gives them their content. The raw pointers kept here stay valid because the node tree holds
// the nodes.
void MoreGames::initScrollList() {
  auto content = std::make_shared<Node>();
  auto strip = ScrollView::create(kStripSize, content);
  strip->setPosition(kStripAt);
  strip->setDirection(ScrollDirection::kHorizontal);
  strip_ = strip.get();
  addChild(strip, 1);
  auto menu = Menu::create();
  menu->setPosition(Vec2(0, 0));
  stripMenu_ = menu.get();
  content->addChild(menu);
  for (int s = 0; s < kSlots; ++s) {
    auto item = MenuItemSprite::create(Sprite::create("Image/Empty/1by1tp.png"),
                                       Sprite::create("Image/Empty/1by1tp.png"), nullptr,
                                       [this, s](Node*) { selectIcon(s); });
    slots_[static_cast<std::size_t>(s)] = item.get();
    stripMenu_->addChild(item);
  }
  updateScrollList();
}

void MoreGames::updateScrollList() {
  // One step per entry plus the left margin of 10: three entries make 3 * 120 + 10 = 370.
  strip_->container()->setContentSize(
      Size(kSlotStep * static_cast<float>(entryCount_) + 10, kStripSize.height));
  for (int s = 0; s < kSlots; ++s) updateScrollListUnit(s);
  drawScrollList();
}

// Slots count from the newest entry, entries from the oldest. With five entries slot 0 shows entry
// 4, slot 4 shows entry 0, and slot 5 onwards is hidden and disabled.
void MoreGames::updateScrollListUnit(int s) {
  MenuItemSprite* item = slots_[static_cast<std::size_t>(s)];
  const int entry = entryCount_ - 1 - s;
  const bool used = s < entryCount_;
  item->setVisible(used);
  item->setEnabled(used);
  if (!used) return;
  auto texture = Director::instance().textureCache().addImage(
      promotionPicturePath(fileName("icon{}.png", entry)));
  // Without a texture the slot keeps the images it had, at first the placeholder, and can still be
  // tapped.
  if (!texture) return;
  auto normal = Sprite::createWithTexture(texture);
  auto pressed = Sprite::createWithTexture(texture);
  pressed->setColor(kPressedTint);
  item->setNormalImage(normal);
  item->setSelectedImage(pressed);
  // Icons of any size stand in a cell of the same width.
  const float scale = kIconSide / std::max(1.0f, texture->contentSize().width);
  item->setScale(scale);
  // Provisional during init, where updateGameDescription runs afterwards and sets the mark for the
  // entry shown.
  if (isNew(entry)) newMark_->setVisible(true);
}

void MoreGames::drawScrollList() {
  for (int s = 0; s < kSlots; ++s) {
    // Slot centres lie at x = 60, 180, 300 and so on: margin 10, half a cell of 50, then 120 per
    // slot.
    slots_[static_cast<std::size_t>(s)]->setPosition(
        Vec2(kSlotStep * static_cast<float>(s) + 10 + kCellWidth / 2, kStripSize.height / 2));
  }
}

void MoreGames::selectIcon(int s) {
  // Guards against slots without an entry; the subtraction below would make a negative entry
  // number of them.
  if (s < 0 || s >= std::min(entryCount_, kSlots)) return;
  updateGameDescription(entryCount_ - 1 - s);
}

bool MoreGames::isNew(int entry) const {
  // The new entries are the last newCount_ ones: with ten entries and two new, 8 and 9 pass. A
  // count of 0 lets none pass, and one above entryCount_ lets all pass.
  return entry > entryCount_ - newCount_ - 1;
}

void MoreGames::updateGameDescription(int entry) {
  shown_ = entry;
  auto texture = Director::instance().textureCache().addImage(
      promotionPicturePath(fileName("ad_image{}.jpg", entry)));
  // If the picture can't be loaded, the previous one stays while the texts still change.
  if (texture) {
    picture_->setTexture(texture);
    // The sprite still has the rectangle of the earlier texture, so it is reset to the full size
    // of this one.
    picture_->setTextureRect(Rect(Vec2(0, 0), texture->contentSize()));
    const Size size = texture->contentSize();
    // The smaller ratio keeps the proportions and fits both sides: 1120 by 315 gives min(0.5, 1) =
    // 0.5. Small pictures are enlarged the same way.
    picture_->setScale(std::min(kPictureBox.width / std::max(1.0f, size.width),
                                kPictureBox.height / std::max(1.0f, size.height)));
  }
  std::vector<std::string_view> texts;
  // The tokens are views into this string, so it must outlive their use below. A missing file
  // leaves both labels empty.
  const std::string text = readPromotionFile(fileName("app_name{}.txt", entry));
  splitReply(texts, text);
  // The helper returns the label to use from now on, so the member must take the result.
  title_ = changeGlowLabel(title_, texts.empty() ? std::string() : std::string(texts[0]));
  description_->setString(texts.size() > 1 ? std::string(texts[1]) : std::string());
  if (isNew(entry)) {
    newMarkOn();
  } else {
    endnewMarkOnAnimationDidStop();
  }
}

bool MoreGames::blinking() const {
  return newMark_->actionByTag(kBlinkTag) != nullptr;
}

void MoreGames::newMarkOn() {
  newMark_->setVisible(true);
  // Going from one new entry to another must not stack a second blink on the first.
  if (blinking()) return;
  auto blink = RepeatForever::create(
      Sequence::create(FadeOut::create(kBlinkSeconds), FadeIn::create(kBlinkSeconds)));
  blink->setTag(kBlinkTag);
  newMark_->runAction(blink);
}

void MoreGames::endnewMarkOnAnimationDidStop() {
  newMark_->stopActionByTag(kBlinkTag);
  newMark_->setVisible(false);
}

void MoreGames::Skip() {
  endnewMarkOnAnimationDidStop();
  // The mark's endless action is stopped before the scene that holds it is replaced.
  Director::instance().replaceScene(SelectLanguage::scene(), kSceneFade);
}

// --- the update ---------------------------------------------------------------------------

void MoreGameUpdate::Download() {
  state_ = kVersion;
  downloadFile(kVersionFile);
}

void MoreGameUpdate::downloadFile(const std::string& name) {
  fetching_ = name;
  std::string server = UserDefault::instance().getString(kServerKey, std::string(kDefaultServer));
  // Lets the setting be written with or without its final slash.
  if (!server.empty() && server.back() != '/') server += '/';
  HttpRequest request(server + "moregames/" + name);
  request.headers = {std::string(kFormContentType), std::string(kGameUserAgent)};
  // The request holds no ownership: if the update is dropped during a transfer, the lock fails and
  // the reply is ignored.
  std::weak_ptr<MoreGameUpdate> self = weak_from_this();
  request.onComplete = [self](const HttpResponse& response) {
    auto update = self.lock();
    // A failed transfer ends the update; nothing is tried again.
    if (!update || !response.succeeded) return;
    update->responseFromServer(response.body);
  };
  HttpClient::instance().send(std::move(request));
}

// The state tells which file the body belongs to, so it is always set before the next download
// starts. A file that can't be saved ends the chain there; since "version.txt" is still the old
// one, a later run finds the same entries differing again.
void MoreGameUpdate::responseFromServer(const std::string& body) {
  switch (state_) {
    case kVersion: {
      readLocalVersion();
      // Kept word for word, to be written once the entries are in place.
      remoteText_ = body;
      remoteVersions_ = readPromotionVersions(body);
      // Five remote entries against three local ones give 2, which the page reads as its number of
      // new entries. Changed versions in a list of equal length leave the stored count alone.
      const int added =
          static_cast<int>(remoteVersions_.size()) - static_cast<int>(localVersions_.size());
      if (added > 0) {
        UserDefault& settings = UserDefault::instance();
        settings.setInt(kNewGameCountKey, added);
        settings.setString(kNewGameDateKey, promotionDate(clock_()));
        settings.flush();
      }
      nextEntry(0);
      break;
    }
    case kAdImage:
      if (!saveDownloadFile(fileName("ad_image{}.jpg", entry_), body)) return;
      state_ = kText;
      downloadFile(fileName("app_name{}.txt", entry_));
      return;
    case kText:
      if (!saveDownloadFile(fileName("app_name{}.txt", entry_), body)) return;
      state_ = kIcon;
      downloadFile(fileName("icon{}.png", entry_));
      return;
    case kIcon:
      if (!saveDownloadFile(fileName("icon{}.png", entry_), body)) return;
      state_ = kDone;
      // Continues after the finished entry, since localVersions_ is not refreshed and a search
      // from entry_ itself would find it again. nextEntry settles the state, replacing the kDone
      // above if another entry differs.
      nextEntry(entry_ + 1);
      break;
    case kDone:
      return;
  }
  // Reached from the two cases that call nextEntry. It holds when no further entry differs, which
  // includes a first comparison without differences.
  if (state_ == kDone) saveUpdate();
}

void MoreGameUpdate::nextEntry(int from) {
  entry_ = firstDifferingEntry(localVersions_, remoteVersions_, from);
  if (entry_ < 0) {
    state_ = kDone;
    return;
  }
  state_ = kAdImage;
  downloadFile(fileName("ad_image{}.jpg", entry_));
}

void MoreGameUpdate::readLocalVersion() {
  localVersions_ = readPromotionVersions(readPromotionFile(kVersionFile));
}

// False means either a rejected body or a failed write; the caller ends the chain for both.
bool MoreGameUpdate::saveDownloadFile(const std::string& name, const std::string& body) {
  // A picture is kept only when it is one; a text as it came.
  if (name.ends_with(".txt") ? body.empty() : Image::decode(body).empty()) return false;
  return FileUtils::writeFileAtomically(FileUtils::instance().writablePath() + name, body);
}

void MoreGameUpdate::saveUpdate() {
  // This file records which versions the folder holds, so it must not be replaced before the files
  // it describes. If the write fails, the update date stays as it was too.
  if (!FileUtils::writeFileAtomically(FileUtils::instance().writablePath() + kVersionFile,
                                      remoteText_)) {
    return;
  }
  UserDefault& settings = UserDefault::instance();
  settings.setString(kAdUpdateDateKey, promotionDate(clock_()));
  settings.flush();
}

}  // namespace vantorra
