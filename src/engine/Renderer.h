#pragma once

#include <memory>
#include <vector>

#include "engine/Geometry.h"

struct SDL_Renderer;

namespace vantorra {

class Texture2D;

// Blend factors in the usual graphics-library sense.
enum class BlendFactor { kZero, kOne, kSrcAlpha, kOneMinusSrcAlpha, kDstColor, kOneMinusSrcColor };

struct BlendFunc {
  BlendFactor src = BlendFactor::kSrcAlpha;
  BlendFactor dst = BlendFactor::kOneMinusSrcAlpha;
  constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
constexpr BlendFunc kAlpha{BlendFactor::kSrcAlpha, BlendFactor::kOneMinusSrcAlpha};
constexpr BlendFunc kAdditive{BlendFactor::kSrcAlpha, BlendFactor::kOne};
constexpr BlendFunc kPremultiplied{BlendFactor::kOne, BlendFactor::kOneMinusSrcAlpha};
constexpr BlendFunc kOpaque{BlendFactor::kOne, BlendFactor::kZero};
}  // namespace blend

// A textured corner: position in design points (origin bottom left), texture coordinate 0..1
// (origin top left), colour.
struct Vertex {
  Vec2 position;
  Vec2 uv;
  Color4B color;
};

// Draws in design points onto the window or a render target; the mapping to pixels (the design
// screen stretched to the whole window) happens here and nowhere else.
//
// Consecutive draws with the same texture and blending are merged into one, so a screen of sprites
// from one sheet, or a node's many primitives, costs one draw. Order is kept: a draw with another
// texture, blend, clip or target sends what was queued first.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  SDL_Renderer* handle() const { return sdl_; }

  // The window, design size in points and its size in pixels.
  void beginFrame(Size designSize, int pixelWidth, int pixelHeight, Color4B clear);
  // Draws into a texture until endTarget; targets nest.
  void beginTarget(Texture2D& target, Color4B clear, bool clearFirst = true);
  void endTarget();
  // Sends the queued triangles; done by every change of state, before reading pixels back, and by
  // present().
  void flush();
  // Shows the finished frame in the window.
  void present();
  // A driver may still be drawing a frame or a picture when present() or endTarget() returns;
  // measurements that must count the whole of it wait for its last pixel first.
  void setWaitsForEachFrame(bool waits) { waitsForEachFrame_ = waits; }

  // Points to pixels of the current target.
  float pixelsPerPointX() const { return view_.sx; }
  float pixelsPerPointY() const { return view_.sy; }
  Vec2 toPixels(Vec2 p) const { return {p.x * view_.sx, (view_.height - p.y) * view_.sy}; }

  // Two triangles over the quad bl, br, tl, tr with the texture's source rectangle (in points,
  // from the texture's top left).
  void drawQuad(const Texture2D* texture, const Vertex quad[4], BlendFunc blend);
  void drawTriangles(const Texture2D* texture, const std::vector<Vertex>& vertices,
                     BlendFunc blend);
  void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t count,
                     BlendFunc blend);
  void drawSolidPolygon(const std::vector<Vec2>& points, Color4B color);  // convex, world points
  void drawLine(Vec2 a, Vec2 b, float widthInPixels, Color4B color);

  // Scissor in world points; nested clips intersect.
  void pushClip(const Rect& world);
  void popClip();
  bool clipContains(Vec2 world) const;

  // Draws sent since the frame began (merged draws count once).
  int drawCalls() const { return drawCalls_; }

 private:
  // With waitsForEachFrame_, returns once the current target's last pixel is drawn.
  void waitForTarget();

  struct View {
    float height = 640;  // design height of the target, for the flip
    float sx = 1;
    float sy = 1;
    int pixelWidth = 0;
    int pixelHeight = 0;
    Texture2D* target = nullptr;
    std::vector<Rect> clips;
  };
  void applyClip();

  struct Queue;

  SDL_Renderer* sdl_;
  std::unique_ptr<Queue> queue_;
  View view_;
  std::vector<View> saved_;
  int drawCalls_ = 0;
  bool waitsForEachFrame_ = false;
};

}  // namespace vantorra
