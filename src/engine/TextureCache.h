#pragma once

#include <map>
#include <memory>
#include <string>

namespace vantorra {

class Image;
class Texture2D;

// Pictures by file name. Purging drops the cache's references only: sprites that show a texture
// keep it until they go.
class TextureCache {
 public:
  // Resolves the name through the search paths; null when the file is missing or undecodable.
  std::shared_ptr<Texture2D> addImage(const std::string& name);
  std::shared_ptr<Texture2D> addImage(const std::string& key, const Image& image);
  std::shared_ptr<Texture2D> find(const std::string& name) const;
  // Forgets one file, so that a file that was overwritten is read again at its next use.
  void remove(const std::string& name);
  void removeAll();
  // Forgets the textures that nothing else uses.
  void removeUnused();
  // Decodes every cached file again (after the drawing context was lost and re-created).
  void reloadAll();
  size_t size() const { return textures_.size(); }

 private:
  std::map<std::string, std::shared_ptr<Texture2D>> textures_;
};

}  // namespace vantorra
