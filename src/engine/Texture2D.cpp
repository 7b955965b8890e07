/*
 * Uploads pictures to SDL textures, makes textures that can be drawn into, and copies pixels back
 * to memory. Both factories check for a renderer, create the SDL texture and hand it to wrap,
 * which fills in the shared object. SDL frees a renderer's textures along with it, so each object
 * keeps the generation it was made under, and rendererClosed raises the current number to turn
 * older pointers stale. Code that gives texture_ to SDL must first know that the two numbers
 * agree.
 */
#include "engine/Texture2D.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Director.h"
#include "engine/Renderer.h"

namespace vantorra {

namespace {

// Null before a window is open: textures need a renderer to live in.
SDL_Renderer* sdlRenderer() {
  Director& director = Director::instance();
  return director.hasRenderer() ? director.renderer().handle() : nullptr;
}

int& rendererGeneration() {
  static int generation = 0;
  return generation;
}

}  // namespace

Texture2D::~Texture2D() {
  if (texture_ && generation_ == rendererGeneration()) SDL_DestroyTexture(texture_);
}

// A texture made at generation 0 has a dead pointer once the count is 1: handle() answers null and
// the destructor leaves the pointer alone. This must run before the next renderer's textures are
// made, or old and new would share a number.
void Texture2D::rendererClosed() {
  ++rendererGeneration();
}

SDL_Texture* Texture2D::handle() const {
  return generation_ == rendererGeneration() ? texture_ : nullptr;
}

std::shared_ptr<Texture2D> Texture2D::wrap(SDL_Texture* t, int pixelWidth, int pixelHeight,
                                           float pixelsPerPointX, float pixelsPerPointY,
                                           bool target) {
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  auto texture = std::make_shared<Texture2D>(Private{});
  texture->texture_ = t;
  texture->generation_ = rendererGeneration();
  texture->pixelWidth_ = pixelWidth;
  texture->pixelHeight_ = pixelHeight;
  texture->scaleX_ = pixelsPerPointX;
  texture->scaleY_ = pixelsPerPointY;
  texture->target_ = target;
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::fromImage(const Image& image, float pixelsPerPointX,
                                                float pixelsPerPointY) {
  if (image.empty()) return nullptr;
  if (!sdlRenderer()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(sdlRenderer(), SDL_PIXELFORMAT_ABGR8888,
                                     SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!t) return nullptr;
  // ABGR8888 takes four bytes a pixel and the rows follow without padding, so a picture 100 pixels
  // wide has a pitch of 400 bytes.
  SDL_UpdateTexture(t, nullptr, image.pixels().data(), image.width() * 4);
  return wrap(t, image.width(), image.height(), pixelsPerPointX, pixelsPerPointY, false);
}

std::shared_ptr<Texture2D> Texture2D::renderTarget(int pixelWidth, int pixelHeight,
                                                   float pixelsPerPointX, float pixelsPerPointY) {
  if (pixelWidth <= 0 || pixelHeight <= 0) return nullptr;
  if (!sdlRenderer()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(sdlRenderer(), SDL_PIXELFORMAT_ABGR8888,
                                     SDL_TEXTUREACCESS_TARGET, pixelWidth, pixelHeight);
  if (!t) return nullptr;
  auto texture = wrap(t, pixelWidth, pixelHeight, pixelsPerPointX, pixelsPerPointY, true);
  texture->target_ = true;
  // White at alpha 128 drawn over clear pixels leaves about 128 in every channel; multiplying by
  // alpha again would darken it.
  texture->premultiplied_ = true;
  return texture;
}

void Texture2D::setAntiAlias(bool on) {
  if (handle()) SDL_SetTextureScaleMode(texture_, on ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

Image Texture2D::readPixels() const {
  if (!handle() || !sdlRenderer()) return {};
  // Draws still queued for this texture must land before it is read.
  Director::instance().renderer().flush();
  SDL_Renderer* r = sdlRenderer();
  SDL_Texture* source = texture_;
  SDL_Texture* scratch = nullptr;
  if (!target_) {
    // Only render targets can be read back: copy onto one first.
    scratch = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, pixelWidth_,
                                pixelHeight_);
    if (!scratch) return {};
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, scratch);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(texture_, &mode);
    // With blending off, colour and alpha are copied unchanged. Blended onto the clear scratch, a
    // red of 200 at alpha 128 would come back as about 100.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, texture_, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture_, mode);
    SDL_SetRenderTarget(r, previous);
    source = scratch;
  }
  // The cast comes first so that the whole product is computed as size_t: 32768 x 16384 x 4 is
  // 2^31, too large for an int.
  std::vector<uint8_t> pixels(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4);
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  // SDL reads from the current target, so the source is bound just for the read and the earlier
  // target is put back after it.
  SDL_SetRenderTarget(r, source);
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                                 pixelWidth_ * 4) == 0;
  SDL_SetRenderTarget(r, previous);
  if (scratch) SDL_DestroyTexture(scratch);
  if (!ok) return {};
  return Image(pixelWidth_, pixelHeight_, std::move(pixels));
}

// Swaps the picture inside the same object, so those who hold the shared pointer see the new one.
// The points scale and source path stay as they were. If creation fails, the old texture is kept.
void Texture2D::replaceWith(const Image& image) {
  if (image.empty() || target_ || !sdlRenderer()) return;
  {
    // A fresh texture: after the drawing context is lost the old one is gone too.
    SDL_Texture* t = SDL_CreateTexture(sdlRenderer(), SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Draws still queued may use the old texture, so they must run before it is destroyed.
    Director::instance().renderer().flush();
    if (texture_ && generation_ == rendererGeneration()) SDL_DestroyTexture(texture_);
    texture_ = t;
    generation_ = rendererGeneration();
    pixelWidth_ = image.width();
    pixelHeight_ = image.height();
  }
  SDL_UpdateTexture(texture_, nullptr, image.pixels().data(), image.width() * 4);
}

}  // namespace vantorra
