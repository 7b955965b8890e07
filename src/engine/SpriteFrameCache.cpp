/*
 * Loads sprite sheets and looks up their frames by name. Loading reads the property list, settles
 * which texture file it belongs to, fetches that texture from the texture cache and turns each
 * entry into a frame holding a share of it. Two maps are kept in step: frames_ serves lookups by
 * name, and sheets_ remembers which names came from which list, both to skip a second load and to
 * remove a sheet's frames again.
 */
#include "engine/SpriteFrameCache.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "engine/Texture2D.h"

namespace vantorra {

namespace {

// The numbers of "{{1,2},{3,4}}", "{5, -6.5}" and the like, in order.
std::vector<float> numbersIn(const std::string& text) {
  // Any other character is skipped as a separator. A number that cannot be read, such as a lone
  // minus sign, empties the whole result, so callers detect damage by checking the count.
  std::vector<float> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
      float value = 0;
      auto [next, error] = std::from_chars(p, end, value);
      if (error != std::errc()) return {};
      out.push_back(value);
      // Continues after the number just read, so "{5, -6.5}" gives 5 and then -6.5.
      p = next;
    } else {
      ++p;
    }
  }
  return out;
}

std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  // The slash is kept so that a file name can be appended directly: "ui/list.plist" gives "ui/".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withExtension(const std::string& path, const std::string& extension) {
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "a.b/list" becomes "a.b/list.png", not
  // "a.png".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return path + extension;
  return path.substr(0, dot) + extension;
}

std::shared_ptr<SpriteFrame> readFrame(const PlistValue& entry,
                                       const std::shared_ptr<Texture2D>& texture) {
  auto frame = std::make_shared<SpriteFrame>();
  frame->texture = texture;
  if (entry.contains("frame")) {
    std::vector<float> r = numbersIn(entry["frame"].asString());
    // The rectangle is the one required value here; an unreadable offset or source size falls back
    // to a default instead.
    if (r.size() != 4) return nullptr;
    frame->rect = Rect(r[0], r[1], r[2], r[3]);
    frame->rotated = entry["rotated"].asBool();
    std::vector<float> o = numbersIn(entry["offset"].asString());
    if (o.size() == 2) frame->offset = Vec2(o[0], o[1]);
    std::vector<float> s = numbersIn(entry["sourceSize"].asString());
    frame->originalSize = s.size() == 2 ? Size(s[0], s[1]) : frame->rect.size;
  } else if (entry.contains("x") && entry.contains("width")) {
    auto number = [&](const char* key) { return static_cast<float>(entry[key].asReal()); };
    frame->rect = Rect(number("x"), number("y"), number("width"), number("height"));
    frame->offset = Vec2(number("offsetX"), number("offsetY"));
    // Some tools wrote these negative.
    Size original(std::abs(number("originalWidth")), std::abs(number("originalHeight")));
    // Without a usable original size the picture counts as untrimmed.
    frame->originalSize = original.width > 0 && original.height > 0 ? original : frame->rect.size;
  } else {
    return nullptr;
  }
  // Applies to both layouts, so no frame without an area gets into the cache from a sheet.
  if (frame->rect.size.width <= 0 || frame->rect.size.height <= 0) return nullptr;
  return frame;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
  static SpriteFrameCache cache;
  return cache;
}

void SpriteFrameCache::addSpriteFrame(const std::string& name, std::shared_ptr<SpriteFrame> frame) {
  // A frame already stored under this name is replaced.
  frames_[name] = std::move(frame);
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::frame(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
  auto it = sheets_.find(plist);
  if (it == sheets_.end()) return;
  // The map gives up only its own share; a frame still held elsewhere lives on.
  for (const auto& name : it->second) frames_.erase(name);
  sheets_.erase(it);
}

void SpriteFrameCache::removeAll() {
  frames_.clear();
  sheets_.clear();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSpriteFramesWithFile(plist, std::string());
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
  // The path of the list is the key, so the same file reached by a different path counts as
  // another sheet.
  if (sheets_.count(plist)) return true;
  std::optional<PlistValue> list = PropertyList::load(plist);
  if (!list || !(*list)["frames"].isDict()) {
    reportMissing(Missing::kPicture,
                  plist + (FileUtils::instance().exists(plist) ? " (damaged sprite sheet)"
                                                               : " (sprite sheet)"));
    return false;
  }
  std::string textureName = textureFile;
  if (textureName.empty()) {
    std::string named = (*list)["metadata"]["textureFileName"].asString();
    if (named.empty()) {
      textureName = withExtension(plist, ".png");
    } else {
      // Named beside the list; a path that already leads somewhere is taken as it is.
      textureName = folderOf(plist) + named;
      // For "ui/a.plist" naming "b.png", "ui/b.png" is tried first and plain "b.png" only if that
      // does not exist. When neither exists the first path stays and is the one requested.
      if (!FileUtils::instance().exists(textureName) && FileUtils::instance().exists(named))
        textureName = named;
    }
  }
  std::shared_ptr<Texture2D> texture = Director::instance().textureCache().addImage(textureName);
  // Nothing has been recorded yet, so a later call can try the sheet again.
  if (!texture) return false;

  // Creates the entry that marks the sheet as loaded, even if it turns out to hold no usable
  // frame.
  std::set<std::string>& names = sheets_[plist];
  for (const auto& [name, entry] : (*list)["frames"].asDict()) {
    std::shared_ptr<SpriteFrame> frame = readFrame(entry, texture);
    if (!frame) {
      reportMissing(Missing::kPicture, fmt::format("{} (damaged entry in {})", name, plist));
      // One damaged entry costs only its own frame; the rest of the sheet still loads and the
      // result is true.
      continue;
    }
    frames_[name] = std::move(frame);
    names.insert(name);
  }
  return true;
}

}  // namespace vantorra
