/*
 * Turns vertices in design points into pixel triangles, gathers them in one queue and hands them
 * to SDL in batches. Quads, polygons and lines all end up in the pointer form of drawTriangles,
 * which flushes when the queued batch cannot take the new vertices. Frame, target and clip changes
 * flush before they touch SDL's state, so triangles already queued land under the state they were
 * drawn for. view_ holds the scale, height and clips of the current target; beginTarget stacks it
 * in saved_ and endTarget brings it back, so the two must be paired.
 */
#include "engine/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Texture2D.h"

namespace vantorra {

namespace {

SDL_BlendFactor toSdl(BlendFactor f) {
  switch (f) {
    case BlendFactor::kZero:
      return SDL_BLENDFACTOR_ZERO;
    case BlendFactor::kOne:
      return SDL_BLENDFACTOR_ONE;
    case BlendFactor::kSrcAlpha:
      return SDL_BLENDFACTOR_SRC_ALPHA;
    case BlendFactor::kOneMinusSrcAlpha:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::kDstColor:
      return SDL_BLENDFACTOR_DST_COLOR;
    case BlendFactor::kOneMinusSrcColor:
      return SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR;
  }
  return SDL_BLENDFACTOR_ONE;
}

// Plain alpha and opaque map to SDL's built-in modes; other pairs are composed. kAdditive becomes
// colour = src * srcA + dst, with alpha = srcA + dstA * (1 - srcA).
SDL_BlendMode toSdl(BlendFunc b) {
  if (b == blend::kAlpha) return SDL_BLENDMODE_BLEND;
  if (b == blend::kOpaque) return SDL_BLENDMODE_NONE;
  // Alpha keeps accumulating as ordinary blending does, so render targets stay usable.
  return SDL_ComposeCustomBlendMode(toSdl(b.src), toSdl(b.dst), SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD);
}

// Beyond this many vertices a queue is sent anyway, to bound one upload.
constexpr size_t kMaxQueuedVertices = 6 * 16384;

}  // namespace

// The one pending batch. Its texture and mode apply to every vertex in it and are set anew when
// the first vertices go into an empty queue.
struct Renderer::Queue {
  // Held until sent, so a texture released in mid-frame is still there to draw from.
  std::shared_ptr<const Texture2D> texture;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices;
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), queue_(std::make_unique<Queue>()) {
  queue_->vertices.reserve(4096);
}

// Defined here because unique_ptr needs the complete Queue type to delete it.
Renderer::~Renderer() = default;

void Renderer::flush() {
  Queue& q = *queue_;
  if (q.vertices.empty()) return;
  SDL_Texture* texture = q.texture ? q.texture->handle() : nullptr;
  // SDL takes the blend mode of textured geometry from the texture, and that of untextured
  // geometry from the renderer's draw state.
  if (texture) {
    SDL_SetTextureBlendMode(texture, q.mode);
  } else {
    SDL_SetRenderDrawBlendMode(sdl_, q.mode);
  }
  SDL_RenderGeometry(sdl_, texture, q.vertices.data(), static_cast<int>(q.vertices.size()), nullptr,
                     0);
  ++drawCalls_;
  // clear() keeps the vector's capacity, so later batches reuse the memory.
  q.vertices.clear();
  q.texture.reset();
}

void Renderer::waitForTarget() {
  if (!waitsForEachFrame_) return;
  // Reading a pixel back cannot be done before the target has been drawn.
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(sdl_, &corner, SDL_PIXELFORMAT_RGBA8888, &pixel, sizeof pixel);
}

void Renderer::present() {
  flush();
  waitForTarget();
  SDL_RenderPresent(sdl_);
}

// Starts afresh on the window, dropping targets and clips left open. The design size is a divisor
// and must not be zero: 480 by 320 points on 960 by 640 pixels give a scale of 2.
void Renderer::beginFrame(Size designSize, int pixelWidth, int pixelHeight, Color4B clear) {
  flush();
  saved_.clear();
  view_ = View{};
  view_.height = designSize.height;
  view_.sx = pixelWidth / designSize.width;
  view_.sy = pixelHeight / designSize.height;
  view_.pixelWidth = pixelWidth;
  view_.pixelHeight = pixelHeight;
  drawCalls_ = 0;
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(sdl_);
}

void Renderer::beginTarget(Texture2D& target, Color4B clear, bool clearFirst) {
  flush();
  saved_.push_back(view_);
  // A fresh view has no clips, so the outer scissor, which is in another target's coordinates,
  // does not cut into this one.
  view_ = View{};
  view_.sx = target.pixelsPerPointX();
  view_.sy = target.pixelsPerPointY();
  view_.height = target.contentSize().height;
  view_.pixelWidth = target.pixelWidth();
  view_.pixelHeight = target.pixelHeight();
  // A bare pointer: the texture must outlive its matching endTarget, as ending a nested target
  // selects it again through this.
  view_.target = &target;
  SDL_SetRenderTarget(sdl_, target.handle());
  SDL_RenderSetClipRect(sdl_, nullptr);
  if (clearFirst) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(sdl_);
  }
}

void Renderer::endTarget() {
  if (saved_.empty()) return;
  flush();
  waitForTarget();
  view_ = saved_.back();
  saved_.pop_back();
  SDL_SetRenderTarget(sdl_, view_.target ? view_.target->handle() : nullptr);
  // beginTarget removed the scissor, so the outer view's clip is worked out again in its own
  // pixels.
  applyClip();
}

// Splits the corners bl, br, tl, tr into the triangles bl-br-tl and br-tr-tl, which share a
// diagonal.
void Renderer::drawQuad(const Texture2D* texture, const Vertex quad[4], BlendFunc blend) {
  const Vertex v[6] = {quad[0], quad[1], quad[2], quad[1], quad[3], quad[2]};
  drawTriangles(texture, v, 6, blend);
}

void Renderer::drawTriangles(const Texture2D* texture, const std::vector<Vertex>& vertices,
                             BlendFunc blend) {
  drawTriangles(texture, vertices.data(), vertices.size(), blend);
}

void Renderer::drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                             BlendFunc blend) {
  // A texture with no handle draws nothing, rather than falling through to plain coloured
  // triangles.
  if (count == 0 || (texture && !texture->handle())) return;
  Queue& q = *queue_;
  SDL_BlendMode mode = toSdl(blend);
  // The size is tested before the new vertices are added, so a batch may pass the limit by one
  // call's worth.
  if (!q.vertices.empty() &&
      (q.texture.get() != texture || q.mode != mode || q.vertices.size() > kMaxQueuedVertices))
    flush();
  if (q.vertices.empty()) {
    // shared_from_this() requires the texture to be owned by a shared_ptr already.
    q.texture = texture ? texture->shared_from_this() : nullptr;
    q.mode = mode;
  }
  size_t start = q.vertices.size();
  q.vertices.resize(start + count);
  SDL_Vertex* out = q.vertices.data() + start;
  float sx = view_.sx, sy = view_.sy, height = view_.height;
  for (size_t i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    // Scales and flips y, since SDL counts down from the top: at height 640 and scale 2, y = 600
    // lands at pixel row 80.
    out[i].position = SDL_FPoint{v.position.x * sx, (height - v.position.y) * sy};
    out[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    out[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
  }
}

void Renderer::drawSolidPolygon(const std::vector<Vec2>& points, Color4B color) {
  if (points.size() < 3) return;
  std::vector<Vertex> v;
  v.reserve((points.size() - 2) * 3);
  // A fan around the first point: four points give triangles 0-1-2 and 0-2-3. This fills the
  // outline exactly only when it is convex.
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    v.push_back({points[0], {}, color});
    v.push_back({points[i], {}, color});
    v.push_back({points[i + 1], {}, color});
  }
  drawTriangles(nullptr, v, blend::kAlpha);
}

void Renderer::drawLine(Vec2 a, Vec2 b, float widthInPixels, Color4B color) {
  Vec2 pa = toPixels(a), pb = toPixels(b);
  Vec2 d = pb - pa;
  float len = d.length();
  // Coinciding ends have no direction, and the normal below divides by the length.
  if (len <= 0) return;
  float half = std::max(widthInPixels, 1.0f) / 2;
  // The normal, half the width long, is computed in pixels so thickness does not depend on the
  // scale. For d = (3, 4) and width 2 it is (-0.8, 0.6).
  Vec2 n{-d.y / len * half, d.x / len * half};
  // Corners back in points: the offset is in pixels, so divide by the scale per axis.
  auto back = [&](Vec2 px) { return Vec2(px.x / view_.sx, view_.height - px.y / view_.sy); };
  Vertex q[4] = {{back(pa + n), {}, color},
                 {back(pb + n), {}, color},
                 {back(pa - n), {}, color},
                 {back(pb - n), {}, color}};
  drawQuad(nullptr, q, blend::kAlpha);
}

void Renderer::pushClip(const Rect& world) {
  Rect r = world;
  // Each stored clip is already cut by those around it, so only the last one needs reading, and
  // popping it restores the outer clip.
  if (!view_.clips.empty()) r = view_.clips.back().intersection(world);
  view_.clips.push_back(r);
  applyClip();
}

void Renderer::popClip() {
  if (!view_.clips.empty()) view_.clips.pop_back();
  applyClip();
}

bool Renderer::clipContains(Vec2 world) const {
  return view_.clips.empty() || view_.clips.back().contains(world);
}

void Renderer::applyClip() {
  flush();
  if (view_.clips.empty()) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    return;
  }
  const Rect& r = view_.clips.back();
  Vec2 topLeft = toPixels(Vec2(r.minX(), r.maxY()));
  Vec2 bottomRight = toPixels(Vec2(r.maxX(), r.minY()));
  // Edges round outwards to keep partly covered pixels: 10.3 to 20.2 becomes 10 to 21, a width of
  // 11.
  SDL_Rect px{static_cast<int>(std::floor(topLeft.x)), static_cast<int>(std::floor(topLeft.y)), 0,
              0};
  px.w = std::max(0, static_cast<int>(std::ceil(bottomRight.x)) - px.x);
  px.h = std::max(0, static_cast<int>(std::ceil(bottomRight.y)) - px.y);
  // SDL reads an empty clip rectangle as "no clipping"; keep one pixel off screen instead.
  if (px.w == 0 || px.h == 0) px = SDL_Rect{-2, -2, 1, 1};
  SDL_RenderSetClipRect(sdl_, &px);
}

}  // namespace vantorra
