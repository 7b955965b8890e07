#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

struct SDL_Texture;
struct SDL_Surface;

namespace vantorra {

// Decoded pixels, 8-bit RGBA with straight alpha, rows from the top.
class Image {
 public:
  Image() = default;
  Image(int width, int height, std::vector<uint8_t> rgba);
  // PNG, JPEG and the other formats told by their content; an empty image when decoding fails.
  static Image decode(const void* data, size_t size);
  static Image load(const std::string& path);
  bool empty() const { return width_ == 0 || height_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return rgba_; }
  std::vector<uint8_t>& pixels() { return rgba_; }
  Color4B pixel(int x, int y) const;  // x, y from the top left
  // Written beside the target and renamed over it. kRgb drops the alpha channel.
  enum class PngChannels { kRgba, kRgb };
  bool savePng(const std::string& path, PngChannels channels = PngChannels::kRgba) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
};

// Pixels on the graphics card. Its size in points may differ from its size in pixels: text is
// drawn at the window's resolution so that it stays sharp however the window is stretched.
class Texture2D : public std::enable_shared_from_this<Texture2D> {
 public:
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  static std::shared_ptr<Texture2D> fromImage(const Image& image, float pixelsPerPointX = 1,
                                              float pixelsPerPointY = 1);
  // An empty render target of the given size in pixels. What is drawn into it is kept with
  // premultiplied alpha, as blending leaves it.
  static std::shared_ptr<Texture2D> renderTarget(int pixelWidth, int pixelHeight,
                                                 float pixelsPerPointX = 1,
                                                 float pixelsPerPointY = 1);

  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  Size contentSize() const { return {pixelWidth_ / scaleX_, pixelHeight_ / scaleY_}; }
  float pixelsPerPointX() const { return scaleX_; }
  float pixelsPerPointY() const { return scaleY_; }
  // Linear filtering (the default) or nearest pixels.
  void setAntiAlias(bool on);
  // Colours already multiplied by their alpha (render targets); sprites then blend accordingly.
  bool hasPremultipliedAlpha() const { return premultiplied_; }
  void setPremultipliedAlpha(bool on) { premultiplied_ = on; }
  bool isRenderTarget() const { return target_; }
  // Null once the renderer that made it has closed.
  SDL_Texture* handle() const;
  // Reads the pixels back (render targets and ordinary textures alike).
  Image readPixels() const;
  // The picture file it was loaded from, if any; used to reload after the context is lost.
  const std::string& sourcePath() const { return path_; }
  void setSourcePath(std::string p) { path_ = std::move(p); }
  void replaceWith(const Image& image);

  // The window's renderer is going away and takes every texture with it; textures that outlive
  // it (in a cache, say) then must not free theirs again.
  static void rendererClosed();

 private:
  // Only the factories above make textures; make_shared still needs a public constructor.
  struct Private {};
  static std::shared_ptr<Texture2D> wrap(SDL_Texture* t, int pixelWidth, int pixelHeight,
                                         float pixelsPerPointX, float pixelsPerPointY, bool target);

 public:
  explicit Texture2D(Private) {}

 private:
  SDL_Texture* texture_ = nullptr;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  float scaleX_ = 1;
  float scaleY_ = 1;
  bool target_ = false;
  bool premultiplied_ = false;
  int generation_ = 0;
  std::string path_;
};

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
