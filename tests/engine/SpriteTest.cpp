/*
 * Draws sprites, sheet frames, batches, nine-slice pictures and render textures and compares the
 * captured pixels with known colours; decoding and the texture cache are tested as well. A test
 * places a node with show() or by hand, capture() draws the scene into an Image, at() finds the
 * pixel for a point and near() compares it. Reports of missing things gather in missing_, and a
 * test that expects some must collect them with takeMissing() before it ends, because TearDown
 * fails for each one left. The texture and frame caches outlive a single test, so TearDown empties
 * both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Diagnostics.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/LayerColor.h"
#include "engine/RenderTexture.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

namespace fs = std::filesystem;

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kYellow{255, 255, 0, 255};
const char* const kQuadrants = "Image/Test/quadrants.png";  // 24 x 12: red, green / blue, yellow

::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 3) {
  // The largest difference of red, green and blue decides. Alpha is left out, so tests that care
  // about it check it separately.
  int d = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                    std::abs(actual.b - expected.b)});
  if (d <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") for ("
         << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
}

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds a one-colour picture in memory and stores it in the texture cache under the key. Several
// tests use the key "white", each starting from the cache that TearDown emptied.
std::shared_ptr<Texture2D> solidTexture(const std::string& key, Color4B c, int w = 4, int h = 4) {
  std::vector<uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
  return Director::instance().textureCache().addImage(key, Image(w, h, std::move(px)));
}

// Fails the test on any unexpected report of something missing; expectMissing() takes them.
class SpriteTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    previous_ =
        setMissingReporter([this](Missing, const std::string& what) { missing_.push_back(what); });
  }
  void TearDown() override {
    // The reporter refers to this fixture, so it has to be replaced before the fixture goes away.
    setMissingReporter(previous_);
    for (const auto& what : missing_) ADD_FAILURE() << "missing: " << what;
    SpriteFrameCache::instance().removeAll();
    director().textureCache().removeAll();
    EngineFixture::TearDown();
  }
  // The reports so far, forgotten.
  std::vector<std::string> takeMissing() { return std::exchange(missing_, {}); }

  Image capture() { return director().capture(); }
  Color4B at(const Image& image, Vec2 p) {
    // Points count upwards from the bottom and image rows downwards from the top, hence 640 - y:
    // at one pixel per point, y = 350 is row 290.
    return image.pixel(static_cast<int>(std::floor(p.x * director().pixelsPerPointX())),
                       static_cast<int>(std::floor((640 - p.y) * director().pixelsPerPointY())));
  }
  // A sprite centred at (568, 320), ten times its size.
  template <class T>
  std::shared_ptr<T> show(std::shared_ptr<T> node, float scale = 10) {
    node->setPosition(568, 320);
    node->setScale(scale);
    scene().addChild(node);
    return node;
  }
  // The four quadrant colours of a 24 x 12 picture shown by show().
  void expectQuadrants(const Image& image, Color4B tl, Color4B tr, Color4B bl, Color4B br) {
    // At ten times its size the picture covers 240 x 120 points, so 60 across and 30 up or down
    // from the centre is the middle of a quadrant.
    EXPECT_TRUE(near(at(image, {568 - 60, 320 + 30}), tl)) << "top left";
    EXPECT_TRUE(near(at(image, {568 + 60, 320 + 30}), tr)) << "top right";
    EXPECT_TRUE(near(at(image, {568 - 60, 320 - 30}), bl)) << "bottom left";
    EXPECT_TRUE(near(at(image, {568 + 60, 320 - 30}), br)) << "bottom right";
  }

  // Names of the things reported missing and not yet taken by the test.
  std::vector<std::string> missing_;
  std::function<void(Missing, const std::string&)> previous_;
};

TEST_F(SpriteTest, ShowsOnlyItsRectangle) {
  // The rectangle is counted from the picture's top left, so this is the green quarter. Shown, it
  // spans x 508 to 628 and y 290 to 350.
  auto sprite = show(Sprite::create(kQuadrants, Rect(12, 0, 12, 6)));
  EXPECT_EQ(sprite->contentSize(), Size(12, 6));
  Image image = capture();
  // Probes a pixel or more inside: filtering blends in the neighbours' colours at the very edge.
  for (Vec2 p : {Vec2(568 - 48, 320 - 18), Vec2(568 + 48, 320 + 18), Vec2(568, 320)})
    EXPECT_TRUE(near(at(image, p), kGreen)) << p.x << ", " << p.y;
  // x = 503 is 5 points left of the sprite, where the background must show and not the red
  // neighbour.
  EXPECT_TRUE(near(at(image, {568 - 65, 320}), Color4B{7, 19, 31, 255}));
}

TEST_F(SpriteTest, FlipsMirrorThePicture) {
  struct Case {
    bool x, y;
    Color4B tl, tr, bl, br;
  };
  for (const Case& c : {Case{false, false, kRed, kGreen, kBlue, kYellow},
                        Case{true, false, kGreen, kRed, kYellow, kBlue},
                        Case{false, true, kBlue, kYellow, kRed, kGreen},
                        Case{true, true, kYellow, kBlue, kGreen, kRed}}) {
    SCOPED_TRACE(testing::Message() << "flip x " << c.x << " y " << c.y);
    auto sprite = show(Sprite::create(kQuadrants));
    sprite->setFlippedX(c.x);
    sprite->setFlippedY(c.y);
    expectQuadrants(capture(), c.tl, c.tr, c.bl, c.br);
    sprite->removeFromParent();
  }
}

TEST_F(SpriteTest, TintMultipliesAndOpacityFades) {
  auto black = LayerColor::create(Color4B{0, 0, 0, 255});
  scene().addChild(black);
  auto sprite = show(Sprite::createWithTexture(solidTexture("white", {255, 255, 255, 255})));
  sprite->setColor(Color3B{255, 128, 0});
  EXPECT_TRUE(near(at(capture(), {568, 320}), Color4B{255, 128, 0, 255}));
  sprite->setOpacity(128);
  // Half opacity over black halves the tinted colour: 255 becomes 128 and 128 becomes 64.
  EXPECT_TRUE(near(at(capture(), {568, 320}), Color4B{128, 64, 0, 255}));
}

TEST_F(SpriteTest, BlendModesMixWithWhatIsBehind) {
  // A (200, 100, 50) picture at half alpha over (0, 0, 200), in four modes side by side.
  auto behind = LayerColor::create(Color4B{0, 0, 200, 255});
  scene().addChild(behind);
  auto texture = solidTexture("half", {200, 100, 50, 128});
  struct Case {
    const char* name;
    BlendFunc blend;
    Color4B expected;
  };
  // Alpha 128 is about one half. Blue shows the difference: alpha gives 25 + 100 = 125, additive
  // keeps all that is behind, 25 + 200 = 225, premultiplied takes the source whole, 50 + 100 =
  // 150, and opaque leaves just the 50.
  const Case cases[] = {{"alpha", blend::kAlpha, {100, 50, 125, 255}},
                        {"additive", blend::kAdditive, {100, 50, 225, 255}},
                        {"premultiplied", blend::kPremultiplied, {200, 100, 150, 255}},
                        {"opaque", blend::kOpaque, {200, 100, 50, 255}}};
  for (int i = 0; i < 4; ++i) {
    auto sprite = Sprite::createWithTexture(texture);
    sprite->setBlendFunc(cases[i].blend);
    sprite->setScale(10);
    // The 4-pixel pictures are 40 points wide when shown, so at 100 points apart they do not
    // touch.
    sprite->setPosition(200 + 100.0f * i, 320);
    scene().addChild(sprite);
  }
  Image image = capture();
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(near(at(image, {200 + 100.0f * i, 320}), cases[i].expected)) << cases[i].name;
}

// Draws everything up to the tree's end inside a rectangle of its own.
class Clipper : public Node {
 public:
  bool clipsChildren() const override { return true; }
};

TEST_F(SpriteTest, ClippingCutsOnlyWhatIsInsideTheClippingNode) {
  // Three sprites of one texture in a row: outside, inside and again outside the clipping node,
  // which only shows its left half of the middle sprite.
  auto texture = solidTexture("white", {255, 255, 255, 255});
  auto place = [&](Node& parent, Vec2 p) {
    auto s = Sprite::createWithTexture(texture);
    s->setScale(10);
    s->setPosition(p);
    parent.addChild(s);
  };
  place(scene(), {300, 320});
  auto clip = std::make_shared<Clipper>();
  clip->setContentSize(Size(40, 100));
  // The visible part is x 380 to 420 and y 270 to 370.
  clip->setPosition(380, 270);
  scene().addChild(clip);
  place(*clip, {20 + 20, 50});  // spans x 400..440 in the world, half of it clipped
  place(scene(), {500, 320});
  Image image = capture();
  EXPECT_EQ(at(image, {300, 320}).r, 255);
  EXPECT_EQ(at(image, {405, 320}).r, 255);
  // Inside the middle sprite but to the right of 420, so it is cut off.
  EXPECT_NE(at(image, {435, 320}).r, 255);
  // Drawn after the clipping node, so the clip must have ended by then. The sprites share a
  // texture, which means drawing them together as one would lose the cut or spread it.
  EXPECT_EQ(at(image, {500, 320}).r, 255);
}

TEST_F(SpriteTest, SheetFramesDrawUprightIncludingTurnedOnes) {
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Test/sheet.plist"));
  for (const char* name : {"plain.png", "turned.png"}) {
    SCOPED_TRACE(name);
    auto sprite = show(Sprite::createWithSpriteFrameName(name));
    // A frame stored on its side still reports its upright size.
    EXPECT_EQ(sprite->contentSize(), Size(24, 12));
    expectQuadrants(capture(), kRed, kGreen, kBlue, kYellow);
    sprite->setFlippedX(true);
    // The flip must follow the upright picture's x axis. Mirrored along the sheet's axis, a frame
    // stored on its side would swap top and bottom instead.
    expectQuadrants(capture(), kGreen, kRed, kYellow, kBlue);
    sprite->removeFromParent();
  }
}

TEST_F(SpriteTest, TrimmedFramesKeepTheirPlaceAndMirrorWhenFlipped) {
  // Both key sets describe a red 8 x 8 square at (20, 4) from the top left of a 32 x 32 picture.
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Test/sheet.plist"));
  ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("Image/Test/old_keys.plist"));
  for (const char* name : {"trimmed.png", "legacy_trimmed.png"}) {
    SCOPED_TRACE(name);
    auto sprite = show(Sprite::createWithSpriteFrameName(name));
    // The size is that of the whole picture, with its trimmed empty border.
    EXPECT_EQ(sprite->contentSize(), Size(32, 32));
    // In the shown box (320 x 320) the square spans x 200..280 and y 40..120 from its top left.
    Image image = capture();
    // The box's top left corner in points. Offsets going down from it are negative, as y counts
    // upwards.
    Vec2 topLeft(568 - 160, 320 + 160);
    EXPECT_TRUE(near(at(image, topLeft + Vec2(240, -80)), kRed));
    EXPECT_FALSE(near(at(image, topLeft + Vec2(80, -80)), kRed));
    // The same place mirrored top to bottom; it catches an offset applied with the wrong sign.
    EXPECT_FALSE(near(at(image, topLeft + Vec2(240, -240)), kRed));
    sprite->setFlippedX(true);
    image = capture();
    // Flipped, the square runs from 32 - 28 = 4 to 12, shown as x 40 to 120, so its centre moves
    // from 240 to 80.
    EXPECT_TRUE(near(at(image, topLeft + Vec2(80, -80)), kRed));
    EXPECT_FALSE(near(at(image, topLeft + Vec2(240, -80)), kRed));
    sprite->removeFromParent();
  }
  auto legacy = show(Sprite::createWithSpriteFrameName("legacy.png"));
  EXPECT_EQ(legacy->contentSize(), Size(24, 12));
  expectQuadrants(capture(), kRed, kGreen, kBlue, kYellow);
}

TEST_F(SpriteTest, MissingAndDamagedSheetsAreReported) {
  auto& cache = SpriteFrameCache::instance();
  EXPECT_FALSE(cache.addSpriteFramesWithFile("Image/Test/none.plist"));
  // One failure makes exactly one report. Taking it here also keeps TearDown from failing the
  // test.
  EXPECT_EQ(takeMissing().size(), 1u);

  test::TempDir dir;
  fs::path folder = dir.path();
  // The text stops in the middle of the dictionary. The unnamed stream closes at the end of this
  // statement, so the file is fully written before the cache reads it.
  std::ofstream(folder / "broken.plist") << "<plist><dict><key>frames</key><dict>";
  EXPECT_FALSE(cache.addSpriteFramesWithFile((folder / "broken.plist").string()));
  EXPECT_EQ(takeMissing().size(), 1u);
  // Whole, but its picture is missing.
  std::ofstream(folder / "lonely.plist") << "<plist><dict><key>frames</key><dict/></dict></plist>";
  EXPECT_FALSE(cache.addSpriteFramesWithFile((folder / "lonely.plist").string()));
  EXPECT_EQ(takeMissing().size(), 1u);

  // An unknown frame name gives an empty sprite, not a null pointer.
  auto sprite = Sprite::createWithSpriteFrameName("nowhere.png");
  EXPECT_EQ(sprite->contentSize(), Size());
  EXPECT_EQ(takeMissing().size(), 1u);
}

TEST_F(SpriteTest, BatchDrawsChildrenWithTheirOwnPlaceOrderAndVisibilityInOneDraw) {
  auto batch = SpriteBatchNode::create(kQuadrants, 4);
  scene().addChild(batch);
  // Adds one 12 x 6 quarter of the picture, shown 120 x 60 points around the given place.
  auto quarter = [&](float x, float y, Vec2 at, int z) {
    auto s = batch->createSprite(Rect(x, y, 12, 6));
    s->setScale(10);
    s->setPosition(at);
    batch->addChild(s, z);
    return s;
  };
  auto red = quarter(0, 0, {300, 300}, 1);
  auto green = quarter(12, 0, {340, 300}, 0);  // overlaps red, under it
  auto blue = quarter(0, 6, {800, 300}, 0);
  blue->setRotation(90);  // now 60 wide, 120 tall
  auto yellow = quarter(12, 6, {300, 500}, 0);
  yellow->setVisible(false);

  int before = director().renderer().drawCalls();
  Image image = capture();
  // The difference covers one captured frame, in which the batch is the only thing drawn.
  EXPECT_EQ(director().renderer().drawCalls() - before, 1);
  // Red spans x 240 to 360 and green 280 to 400. At 330 both are present and red wins with z 1
  // over 0; at 390 there is only green.
  EXPECT_TRUE(near(at(image, {330, 300}), kRed));    // the overlap
  EXPECT_TRUE(near(at(image, {390, 300}), kGreen));  // green alone
  // y = 350 is inside only because of the rotation: unturned, blue would end at 330. The next
  // probe at x = 850 is the reverse, covered only if blue had not been turned.
  EXPECT_TRUE(near(at(image, {800, 350}), kBlue));
  EXPECT_FALSE(near(at(image, {850, 300}), kBlue));
  EXPECT_FALSE(near(at(image, {300, 500}), kYellow));
  // z 2 is now above red's 1, so the overlap changes colour.
  batch->reorderChild(green.get(), 2);
  EXPECT_TRUE(near(at(capture(), {330, 300}), kGreen));
}

TEST_F(SpriteTest, NineSliceStretchesCentreAndEdgesButKeepsCorners) {
  // Red 4-point corners, green edges, blue centre; shown 120 x 60 from (100, 100).
  auto nine = Scale9Sprite::create("Image/Test/nine.png");
  EXPECT_EQ(nine->originalSize(), Size(12, 12));
  // The anchor at the lower left corner puts that corner exactly on the position.
  nine->setAnchorPoint(Vec2());
  nine->setPosition(100, 100);
  nine->setPreferredSize(Size(120, 60));
  scene().addChild(nine);
  struct Probe {
    Vec2 p;
    Color4B expected;
  };
  Image image = capture();
  // Corners stay 4 points wide, so (6, 2) is already edge and (10, 10) already centre. Were the
  // picture stretched as a whole, its corners would cover 40 x 20 points and both probes would be
  // red.
  for (const Probe& probe : {Probe{{2, 2}, kRed}, Probe{{117, 57}, kRed}, Probe{{6, 2}, kGreen},
                             Probe{{113, 57}, kGreen}, Probe{{2, 30}, kGreen},
                             Probe{{60, 30}, kBlue}, Probe{{10, 10}, kBlue}}) {
    EXPECT_TRUE(near(at(image, Vec2(100, 100) + probe.p), probe.expected))
        << probe.p.x << ", " << probe.p.y;
  }
  nine->setColor(Color3B{128, 128, 128});
  nine->setOpacity(255);
  EXPECT_TRUE(near(at(capture(), {102, 102}), Color4B{128, 0, 0, 255}));

  // Below the corners' size the corners shrink and nothing else shows.
  nine->setColor(colors::kWhite);
  // Two corners need 8 points and only 6 are there, so each shrinks to 3. At scale 10 they fill
  // the 60 x 60 square, and the probes at 15 and 45 are the centres of two of them.
  nine->setPreferredSize(Size(6, 6));
  nine->setScale(10);
  image = capture();
  EXPECT_TRUE(near(at(image, {100 + 15, 100 + 15}), kRed));
  EXPECT_TRUE(near(at(image, {100 + 45, 100 + 45}), kRed));
}

TEST_F(SpriteTest, RenderTextureIsUprightInSpritesAndFiles) {
  auto rt = RenderTexture::create(40, 20, 1);
  auto top = LayerColor::create(kRed, 40, 10);
  // Covers y 10 to 20, the upper half; the blue layer stays at the bottom.
  top->setPosition(0, 10);
  auto bottom = LayerColor::create(kBlue, 40, 10);
  // The nodes are drawn between begin() and end() and never join the scene.
  rt->begin();
  rt->drawNode(*top);
  rt->drawNode(*bottom);
  rt->end();

  Image pixels = rt->newImage();
  ASSERT_EQ(pixels.width(), 40);
  ASSERT_EQ(pixels.height(), 20);
  // Row 2 of the image belongs to the top half, while points count from the bottom. A texture read
  // back without turning it over would give blue here.
  EXPECT_TRUE(near(pixels.pixel(20, 2), kRed));  // top row first
  EXPECT_TRUE(near(pixels.pixel(20, 17), kBlue));

  auto sprite = show(Sprite::createWithTexture(rt->texture()), 4);
  Image image = capture();
  // At scale 4 each half is 40 points high, so 20 from the centre is the middle of a half.
  EXPECT_TRUE(near(at(image, {568, 320 + 20}), kRed));
  EXPECT_TRUE(near(at(image, {568, 320 - 20}), kBlue));
  sprite->removeFromParent();
  show(rt, 4);  // the node itself shows the same
  image = capture();
  EXPECT_TRUE(near(at(image, {568, 320 + 20}), kRed));
  EXPECT_TRUE(near(at(image, {568, 320 - 20}), kBlue));

  test::TempDir dir;
  std::string path = dir.file("rt.png");
  ASSERT_TRUE(rt->saveToFile(path));
  // Reading the file back checks the row order of the saved picture too, not only that of
  // newImage().
  Image saved = Image::load(path);
  ASSERT_EQ(saved.height(), 20);
  EXPECT_TRUE(near(saved.pixel(20, 2), kRed));
  EXPECT_TRUE(near(saved.pixel(20, 17), kBlue));
}

TEST_F(SpriteTest, TranslucentDrawingsInARenderTextureLookAsIfDrawnDirectly) {
  // White at half alpha, drawn once into a clear texture, shown over blue.
  auto rt = RenderTexture::create(10, 10, 1);
  auto half = LayerColor::create(Color4B{255, 255, 255, 128}, 10, 10);
  rt->render(*half);
  // The colour comes back as full white, not darkened by the half alpha. near() ignores alpha, so
  // the next line checks that.
  EXPECT_TRUE(near(rt->newImage().pixel(5, 5), Color4B{255, 255, 255, 255}));
  EXPECT_NEAR(rt->newImage().pixel(5, 5).a, 128, 2);

  scene().addChild(LayerColor::create(Color4B{0, 0, 255, 255}));
  show(rt);
  // Half of white plus half of blue: 128, 128, 255. Had the alpha been applied twice, once into
  // the texture and once onto the screen, red and green would be only about 64.
  EXPECT_TRUE(near(at(capture(), {568, 320}), Color4B{128, 128, 255, 255}));
  rt->setOpacity(128);  // a quarter of white now
  EXPECT_TRUE(near(at(capture(), {568, 320}), Color4B{64, 64, 255, 255}));

  rt->setOpacity(255);
  rt->clear(Color4B{255, 0, 0, 128});
  // clear() follows the same rule: the red reads back at full strength and covers half of the blue
  // on screen.
  EXPECT_TRUE(near(rt->newImage().pixel(5, 5), kRed));
  EXPECT_TRUE(near(at(capture(), {568, 320}), Color4B{128, 0, 127, 255}));
}

TEST_F(SpriteTest, AdditiveDrawingsAddUpInARenderTexture) {
  // A halo: a faint cyan drawn again and again with (source alpha, one) blending.
  auto ink = Sprite::createWithTexture(solidTexture("white", {255, 255, 255, 255}));
  ink->setColor(Color3B{0, 255, 252});
  ink->setOpacity(40);
  ink->setBlendFunc(blend::kAdditive);
  // With its corner at the origin the 4 x 4 ink covers the whole 4 x 4 texture.
  ink->setAnchorPoint(Vec2());
  auto black = LayerColor::create(Color4B{0, 0, 0, 255});
  scene().addChild(black);
  struct Case {
    int times;
    int green;  // on screen over black
  };
  // Opacity 40 adds 40 of green with each drawing: 3 make 120, and 24 would make 960 but stop at
  // 255.
  for (const Case& c : {Case{1, 40}, Case{3, 120}, Case{24, 255}}) {
    SCOPED_TRACE(c.times);
    // A new texture for each case, so no light is left over from the one before.
    auto rt = RenderTexture::create(4, 4, 1);
    rt->begin();
    for (int i = 0; i < c.times; ++i) rt->drawNode(*ink);
    rt->end();
    show(rt);
    EXPECT_NEAR(at(capture(), {568, 320}).g, c.green, 3);
    rt->removeFromParent();
  }
}

TEST_F(SpriteTest, RenderTexturesFollowTheWindowResolutionUnlessTold) {
  // Twice the 1136 x 640 points on each axis, so two pixels for each point.
  director().setFrameSize(2272, 1280);
  auto sharp = RenderTexture::create(30, 10);
  auto exact = RenderTexture::create(30, 10, 1);
  // Set back before the checks: a texture keeps the resolution it was created with.
  director().setFrameSize(1136, 640);
  // 30 points at two pixels each make 60, while the explicit 1 gives 30. The sizes in points stay
  // 30 x 10 either way.
  EXPECT_EQ(sharp->texture()->pixelWidth(), 60);
  EXPECT_EQ(sharp->texture()->pixelHeight(), 20);
  EXPECT_EQ(exact->texture()->pixelWidth(), 30);
  EXPECT_EQ(sharp->texture()->contentSize(), Size(30, 10));
  EXPECT_EQ(sharp->contentSize(), Size(30, 10));
}

TEST_F(SpriteTest, DecodesPicturesFromMemoryAndRefusesDamagedOnes) {
  std::string png = readBytes(VANTORRA_TEST_DATA "/Image/Test/quadrants.png");
  std::string jpeg = readBytes(VANTORRA_TEST_DATA "/Image/Test/photo.jpg");
  ASSERT_FALSE(png.empty());
  ASSERT_FALSE(jpeg.empty());
  std::string garbage;
  // Bytes that look random but are the same on every run.
  for (int i = 0; i < 500; ++i) garbage += static_cast<char>((i * 7919) % 251);
  struct Case {
    const char* name;
    std::string bytes;
    int width;  // 0: refused
  };
  // Cut pictures are refused even when little is lost: the JPEG without its last two bytes lacks
  // just its end marker. One extra byte after that marker does no harm.
  for (const Case& c : {Case{"png", png, 24}, Case{"jpeg", jpeg, 32},
                        Case{"jpeg with a trailing zero", jpeg + std::string(1, '\0'), 32},
                        Case{"half a png", png.substr(0, png.size() / 2), 0},
                        Case{"png signature only", png.substr(0, 8), 0},
                        Case{"half a jpeg", jpeg.substr(0, jpeg.size() / 2), 0},
                        Case{"jpeg without its end", jpeg.substr(0, jpeg.size() - 2), 0},
                        Case{"jpeg header only", jpeg.substr(0, 4), 0}, Case{"garbage", garbage, 0},
                        Case{"nothing", "", 0}}) {
    SCOPED_TRACE(c.name);
    Image image = Image::decode(c.bytes);
    // Refused data gives an empty image of width 0. It is not reported as missing either, or
    // TearDown would fail the test.
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.empty(), c.width == 0);
  }
  Image photo = Image::decode(jpeg);
  // JPEG is lossy, so the colours get a wider tolerance and the probes stay 4 pixels from the
  // corners.
  EXPECT_TRUE(near(photo.pixel(4, 4), kRed, 12));
  EXPECT_TRUE(near(photo.pixel(27, 4), kGreen, 12));
  EXPECT_TRUE(near(photo.pixel(4, 27), kBlue, 12));
  EXPECT_TRUE(near(photo.pixel(27, 27), kYellow, 12));
}

TEST_F(SpriteTest, PurgingTheCacheKeepsShownPicturesDrawing) {
  auto& cache = director().textureCache();
  // The count of 2 below holds only if the cache starts empty.
  cache.removeAll();
  for (bool all : {false, true}) {
    SCOPED_TRACE(all ? "remove all" : "remove unused");
    auto sprite = show(Sprite::create(kQuadrants));
    cache.addImage("Image/Test/nine.png");  // held by nothing
    EXPECT_EQ(cache.size(), 2u);
    if (all) {
      // Drops the shown texture from the cache as well; the sprite's own reference keeps it alive
      // for the drawing below.
      cache.removeAll();
    } else {
      cache.removeUnused();
      // The sprite still uses this texture, so it counts as used and stays.
      EXPECT_NE(cache.find(kQuadrants), nullptr);
      EXPECT_EQ(cache.find("Image/Test/nine.png"), nullptr);
    }
    frames(1);
    expectQuadrants(capture(), kRed, kGreen, kBlue, kYellow);
    sprite->removeFromParent();
    frames(1);
    // Empties the cache for the next round, which counts its entries from zero again.
    cache.removeAll();
  }
}

TEST_F(SpriteTest, RemovingOneFileReadsItAgainAndMissingFilesAreReported) {
  test::TempDir dir;
  std::string path = dir.file("swatch.png");
  // Writes a 2 x 2 picture of one colour over the same file each time.
  auto swatch = [&](Color4B c) {
    std::vector<uint8_t> px;
    for (int i = 0; i < 4; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
    ASSERT_TRUE(Image(2, 2, px).savePng(path));
  };
  auto& cache = director().textureCache();
  swatch(kRed);
  auto first = cache.addImage(path);
  ASSERT_NE(first, nullptr);
  swatch(kGreen);
  // The file is green by now, but the cache goes by the path and does not look at the file again.
  EXPECT_EQ(cache.addImage(path), first);  // cached until removed
  cache.remove(path);
  auto second = cache.addImage(path);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(near(second->readPixels().pixel(0, 0), kGreen));
  EXPECT_TRUE(near(first->readPixels().pixel(0, 0), kRed));  // the old one lives on while held

  EXPECT_EQ(cache.addImage("Image/Test/absent.png"), nullptr);
  EXPECT_EQ(Sprite::create("Image/Test/absent.png")->contentSize(), Size());
  // One report from each of the two attempts: a failed load is not remembered, so the sprite tries
  // the file again.
  EXPECT_EQ(takeMissing().size(), 2u);
}

}  // namespace
}  // namespace vantorra
