/*
 * Keeps loaded textures in a map under the name the caller used, so a second request returns the
 * same object without touching the disk. Textures loaded from a file also carry its path, which
 * reloadAll needs to refill them.
 */
#include "engine/TextureCache.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/Diagnostics.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Texture2D.h"

namespace vantorra {

std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& name) {
  if (auto found = find(name)) return found;
  std::string path = FileUtils::instance().fullPathFor(name);
  if (path.empty()) {
    reportMissing(Missing::kPicture, name);
    return nullptr;
  }
  Image image = Image::load(path);
  auto texture = Texture2D::fromImage(image);
  if (!texture) {
    reportMissing(Missing::kPicture, name + " (cannot be decoded)");
    return nullptr;
  }
  texture->setSourcePath(path);
  // Only successes are stored, so a name that failed is tried again at its next request.
  textures_[name] = texture;
  return texture;
}

// Replaces what the key held before. No source path is set, so reloadAll passes these textures by.
std::shared_ptr<Texture2D> TextureCache::addImage(const std::string& key, const Image& image) {
  auto texture = Texture2D::fromImage(image);
  if (texture) textures_[key] = texture;
  return texture;
}

std::shared_ptr<Texture2D> TextureCache::find(const std::string& name) const {
  auto it = textures_.find(name);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::remove(const std::string& name) {
  textures_.erase(name);
}
void TextureCache::removeAll() {
  textures_.clear();
}

void TextureCache::removeUnused() {
  // A count of 1 is the map's own reference.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::reloadAll() {
  for (auto& [name, texture] : textures_) {
    if (!texture->sourcePath().empty()) texture->replaceWith(Image::load(texture->sourcePath()));
  }
}

}  // namespace vantorra
