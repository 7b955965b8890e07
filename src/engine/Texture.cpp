/*
 * Decodes picture files into RGBA images, uploads them as SDL textures and caches those by name.
 * TextureCache::addImage() resolves a name, Image::load() reads and decodes the bytes, and
 * Texture2D::fromImage() makes the texture. Textures share a renderer generation: rendererClosed()
 * raises it, after which older handles read as null and are not destroyed again. Once a new
 * renderer exists, reloadAll() gives the cached textures that came from files fresh SDL textures
 * inside the same Texture2D objects, so their holders need not change.
 */
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"

namespace vantorra {

namespace {

// Null before a window is open: textures need a renderer to live in.
SDL_Renderer* sdlRenderer() {
  Director& director = Director::instance();
  return director.hasRenderer() ? director.renderer().handle() : nullptr;
}

// Counts the renderers that have closed. A texture made at generation 0 is stale once
// rendererClosed() has raised this to 1.
int& rendererGeneration() {
  static int generation = 0;
  return generation;
}

// Takes over the surface and frees it on success and failure alike. A null surface, as from a
// failed decode, gives an empty image.
Image fromSurface(SDL_Surface* surface) {
  if (!surface) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  std::vector<uint8_t> pixels(static_cast<size_t>(rgba->w) * rgba->h * 4);
  // Copied row by row, as a surface's pitch may be larger than width * 4.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  }
  Image image(rgba->w, rgba->h, std::move(pixels));
  SDL_FreeSurface(rgba);
  return image;
}

// The JPEG decoder makes up grey rows for data that is cut off; a picture that does not reach its
// end marker is refused instead. Walks the marker segments and the coded data between them.
bool jpegReachesEnd(const uint8_t* p, size_t n) {
  // Starts behind the two-byte start marker, which decode() has already checked.
  size_t i = 2;
  while (i + 2 <= n) {
    if (p[i] != 0xFF) return false;
    uint8_t marker = p[i + 1];
    if (marker == 0xFF) {  // fill byte
      // Steps one byte, not two, because the second FF may itself begin the marker.
      ++i;
      continue;
    }
    if (marker == 0xD9) return true;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    if (i + 4 > n) return false;
    // Big-endian, and it counts its own two bytes but not the marker: 00 10 means 16, so i
    // advances by 18.
    size_t length = (static_cast<size_t>(p[i + 2]) << 8) | p[i + 3];
    if (length < 2 || i + 2 + length > n) return false;
    i += 2 + length;
    // After the scan header come coded bytes without a length, so the next marker has to be
    // searched for. A progressive picture has several scans and passes here repeatedly. If the
    // data runs out, i stops at n - 1 and the outer loop ends with false.
    if (marker == 0xDA) {
      // Coded data: FF is followed by 00 (a stuffed byte) or a restart marker until the next
      // marker.
      while (i + 1 < n &&
             !(p[i] == 0xFF && p[i + 1] != 0x00 && (p[i + 1] < 0xD0 || p[i + 1] > 0xD7)))
        ++i;
    }
  }
  return false;
}

}  // namespace

// A buffer that does not match the dimensions makes the image empty: 2 by 2 pixels need exactly 16
// bytes. Readers can therefore index by width and height.
Image::Image(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), rgba_(std::move(rgba)) {
  if (rgba_.size() != static_cast<size_t>(width_) * height_ * 4) {
    width_ = height_ = 0;
    rgba_.clear();
  }
}

Image Image::decode(const void* data, size_t size) {
  // The upper limit is the largest int, as SDL_RWFromConstMem takes its size as one.
  if (!data || size == 0 || size > 0x7fffffff) return {};
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF &&
      !jpegReachesEnd(bytes, size))
    return {};
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (!rw) return {};
  // The 1 has SDL_image close rw, whether or not decoding succeeds.
  return fromSurface(IMG_Load_RW(rw, 1));
}

Image Image::load(const std::string& path) {
  std::string bytes;
  if (!FileUtils::instance().readFile(path, bytes)) return {};
  return decode(bytes.data(), bytes.size());
}

Color4B Image::pixel(int x, int y) const {
  // Coordinates outside the picture read as transparent black, so callers need no bounds check.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const uint8_t* p = rgba_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool Image::savePng(const std::string& path, PngChannels channels) const {
  if (empty()) return false;
  // The surface borrows rgba_ without copying, and freeing it leaves the pixels alone. The cast is
  // needed because SDL takes a non-const pointer; the surface is just read here.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba_.data()), width_, height_, 32,
                                         width_ * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  if (channels == PngChannels::kRgb) {
    // A surface without an alpha mask is written as a PNG without an alpha channel.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(s);
    if (!rgb) return false;
    s = rgb;
  }
  // Written beside the target and renamed, so a reader never sees half a picture.
  std::string temp = path + ".part";
  bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
  SDL_FreeSurface(s);
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  // Clears away the partial file after a failed write or a failed rename; the target is not
  // touched.
  if (!ok) std::remove(temp.c_str());
  return ok;
}

Texture2D::~Texture2D() {
  // After the renderer has closed, its textures are already gone and a second destroy would use a
  // dead pointer.
  if (texture_ && generation_ == rendererGeneration()) SDL_DestroyTexture(texture_);
}

void Texture2D::rendererClosed() {
  ++rendererGeneration();
}

SDL_Texture* Texture2D::handle() const {
  return generation_ == rendererGeneration() ? texture_ : nullptr;
}

// Takes ownership of t, which the factories have checked for null, and stamps it with the current
// generation so that handle() can tell when it goes stale.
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

// Gives null for an empty image, without a renderer, or when SDL cannot create the texture. The
// pixels per point do not change the upload; they set the size that contentSize() reports.
std::shared_ptr<Texture2D> Texture2D::fromImage(const Image& image, float pixelsPerPointX,
                                                float pixelsPerPointY) {
  if (image.empty()) return nullptr;
  if (!sdlRenderer()) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(sdlRenderer(), SDL_PIXELFORMAT_ABGR8888,
                                     SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!t) return nullptr;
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
  // Blending onto a clear target multiplies colour by alpha: red 255 at alpha 128 is left as 128
  // at alpha 128. Sprites need this flag to avoid multiplying again.
  texture->premultiplied_ = true;
  return texture;
}

void Texture2D::setAntiAlias(bool on) {
  if (handle()) SDL_SetTextureScaleMode(texture_, on ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// Reads a render target directly and other textures through a temporary target. The renderer's
// previous target is put back afterwards; a stale texture or a failed read gives an empty image.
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
    // Copies the bytes unblended. With blending, red 200 at alpha 128 would arrive as about 100.
    // The texture's own mode is restored after the copy.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(r, texture_, nullptr, nullptr);
    SDL_SetTextureBlendMode(texture_, mode);
    SDL_SetRenderTarget(r, previous);
    source = scratch;
  }
  std::vector<uint8_t> pixels(static_cast<size_t>(pixelWidth_) * pixelHeight_ * 4);
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  // SDL reads from the current target, so the source has to be made current first.
  SDL_SetRenderTarget(r, source);
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                                 pixelWidth_ * 4) == 0;
  // Restored before the scratch texture is destroyed, so that a texture is not destroyed while it
  // is the current target.
  SDL_SetRenderTarget(r, previous);
  if (scratch) SDL_DestroyTexture(scratch);
  if (!ok) return {};
  return Image(pixelWidth_, pixelHeight_, std::move(pixels));
}

// Swaps the SDL texture inside this object, so sprites holding it show the new picture. An empty
// image, a render target or a failed creation leaves the old texture in place.
void Texture2D::replaceWith(const Image& image) {
  if (image.empty() || target_ || !sdlRenderer()) return;
  {
    // A fresh texture: after the drawing context is lost the old one is gone too.
    SDL_Texture* t = SDL_CreateTexture(sdlRenderer(), SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Draws still queued may refer to the old texture, so they must go out before it is destroyed.
    Director::instance().renderer().flush();
    if (texture_ && generation_ == rendererGeneration()) SDL_DestroyTexture(texture_);
    texture_ = t;
    generation_ = rendererGeneration();
    pixelWidth_ = image.width();
    pixelHeight_ = image.height();
  }
  SDL_UpdateTexture(texture_, nullptr, image.pixels().data(), image.width() * 4);
}

// Returns the cached texture if there is one. Entries are keyed by the name as given, not by the
// resolved path. Failures are reported but not cached, so the next call tries the file again.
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
  // Marks the texture as reloadable: reloadAll() passes over those without a path.
  texture->setSourcePath(path);
  textures_[name] = texture;
  return texture;
}

// Replaces an entry already under this key, but leaves it alone if the texture cannot be made. No
// source path is set, so reloadAll() skips the result.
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
  // A count of 1 is the cache's own reference.
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::reloadAll() {
  for (auto& [name, texture] : textures_) {
    // If the file can no longer be read, load() gives an empty image and replaceWith() changes
    // nothing.
    if (!texture->sourcePath().empty()) texture->replaceWith(Image::load(texture->sourcePath()));
  }
}

}  // namespace vantorra
