#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"
#include "engine/Image.h"

struct SDL_Texture;

namespace vantorra {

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

}  // namespace vantorra
