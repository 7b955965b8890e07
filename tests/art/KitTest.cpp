// The rendered pictures against the manifest that names them and the screens that show them.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/Contrast.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

using test::contrast;
using test::Rgb;

// One manifest line, "name | source | WxH | params". The params may be left out and are then
// empty; a size that doesn't parse leaves 0 in the numbers.
struct Entry {
  std::string name, source, params;
  int width = 0, height = 0;
};

// Strips spaces and tabs at both ends and keeps those inside: for "  a b " a is 2 and b is 4,
// which gives "a b". A blank string finds neither end and comes back empty.
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The manifest's entries; "include FILE" stands for the entries of FILE beside it.
void readManifest(const std::string& path, std::vector<Entry>& out) {
  // A file that can't be opened fails the test here but adds no entries, and reading goes on.
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string line;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("include ", 0) == 0) {
      // The included name is relative to the file that includes it: "art/list.txt" gives "art/",
      // and a path without a slash gives an empty folder, since npos + 1 is 0. The entries land in
      // `out` at the place of the include.
      std::string folder = path.substr(0, path.rfind('/') + 1);
      readManifest(folder + trimmed(line.substr(8)), out);
      continue;
    }
    std::vector<std::string> fields;
    std::stringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(trimmed(field));
    Entry e;
    // at() throws when a line has fewer than three fields, so a malformed line ends the test
    // instead of being skipped.
    e.name = fields.at(0);
    e.source = fields.at(1);
    std::sscanf(fields.at(2).c_str(), "%dx%d", &e.width, &e.height);
    if (fields.size() > 3) e.params = fields[3];
    out.push_back(e);
  }
}

// Read once, at the first call, and kept for the whole run, so references to its entries stay
// valid.
const std::vector<Entry>& manifest() {
  static const std::vector<Entry> entries = [] {
    std::vector<Entry> out;
    readManifest(VANTORRA_ART_MANIFEST, out);
    return out;
  }();
  return entries;
}

// Where the build puts a manifest name.
std::string placed(const std::string& name) {
  // Frames must be tested first, because their names also begin with "kit/":
  // "kit/icons.plist/plus.png" keeps its full name under the frames folder, while "kit/icons.png"
  // loses its first four characters and is looked up in the kit folder.
  if (name.find(".plist/") != std::string::npos)
    return std::string(VANTORRA_ART_FRAMES) + "/" + name;
  if (name.rfind("kit/", 0) == 0) return std::string(VANTORRA_ART_KIT) + "/" + name.substr(4);
  return std::string(VANTORRA_RENDERED) + "/" + name;
}

// A missing picture is recorded as a failure, but the empty image is still returned, so callers
// that read fixed pixels check the size first.
Image load(const std::string& name) {
  Image image = Image::load(placed(name));
  EXPECT_FALSE(image.empty()) << name << " is not rendered";
  return image;
}

bool named(const std::string& name) {
  const auto& m = manifest();
  return std::any_of(m.begin(), m.end(), [&](const Entry& e) { return e.name == name; });
}

TEST(Kit, EveryManifestPictureIsRenderedAtItsSize) {
  // Without a minimum, an empty manifest would pass the loop below with nothing checked.
  ASSERT_GT(manifest().size(), 20u);
  for (const Entry& e : manifest()) {
    Image image = load(e.name);
    EXPECT_EQ(image.width(), e.width) << e.name;
    EXPECT_EQ(image.height(), e.height) << e.name;
  }
}

TEST(Kit, TheStretchedPixelsAreOneWhiteAndOneClearPixel) {
  Image white = load("Image/Empty/1by1.png");
  ASSERT_EQ(white.width() * white.height(), 1);
  Color4B w = white.pixel(0, 0);
  EXPECT_TRUE(w.r == 255 && w.g == 255 && w.b == 255 && w.a == 255);
  Image clear = load("Image/Empty/1by1tp.png");
  ASSERT_EQ(clear.width() * clear.height(), 1);
  // Only the alpha matters here, as the colour of a clear pixel doesn't show.
  EXPECT_EQ(clear.pixel(0, 0).a, 0);
}

// The picture over the ground colour, as a player sees it.
std::vector<double> onGround(const Image& image) {
  const double ground[] = {7, 19, 31};
  std::vector<double> out;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Color4B p = image.pixel(x, y);
      double a = p.a / 255.0;
      // Three values per pixel, reached by indexing from r, so r, g and b must lie next to each
      // other in Color4B. At alpha 0 only the ground is left, so colours hidden under clear pixels
      // can't make two pictures differ.
      for (int c = 0; c < 3; ++c) out.push_back((&p.r)[c] * a + ground[c] * (1 - a));
    }
  }
  return out;
}

// Mean difference per channel, 0 to 255.
double difference(const Image& a, const Image& b) {
  std::vector<double> pa = onGround(a), pb = onGround(b);
  EXPECT_EQ(pa.size(), pb.size());
  double sum = 0;
  // Unequal sizes have already failed above; the shorter length only keeps the indexes in range.
  for (size_t i = 0; i < std::min(pa.size(), pb.size()); ++i) sum += std::abs(pa[i] - pb[i]);
  return pa.empty() ? 0 : sum / pa.size();
}

TEST(Kit, PressedSelectedAndDisabledDifferFromNormalAtAGlance) {
  // This pair is listed by hand because its names follow neither of the patterns below.
  std::vector<std::pair<std::string, std::string>> pairs{
      {"Image/Button/on_btn.png", "Image/Button/off_btn.png"}};
  for (const Entry& e : manifest()) {
    // The game's pressed pictures, named "<normal>_dn".
    size_t dn = e.name.rfind("_dn.");
    // Cuts the three characters "_dn" and keeps the dot: "next_btn_dn.png" becomes "next_btn.png".
    std::string normal =
        dn == std::string::npos ? "" : e.name.substr(0, dn) + e.name.substr(dn + 3);
    if (!normal.empty() && named(normal)) pairs.emplace_back(normal, e.name);
    // The kit's faces in their states, named "<face>-<state>".
    for (const char* state : {"-pressed.", "-selected.", "-disabled."}) {
      size_t at = e.name.rfind(state);
      if (at == std::string::npos) continue;
      // The - 1 keeps the dot that ends the state: "a-pressed.png" becomes "a" + "-normal" +
      // ".png". A face without a normal picture in the manifest is left out.
      std::string face =
          e.name.substr(0, at) + "-normal" + e.name.substr(at + std::strlen(state) - 1);
      if (named(face)) pairs.emplace_back(face, e.name);
    }
  }
  EXPECT_GE(pairs.size(), 10u);
  for (const auto& [normal, other] : pairs) {
    // The mean runs over all channels, so a change of 36 in red alone across the whole picture
    // gives just 12 and is not enough.
    EXPECT_GT(difference(load(normal), load(other)), 12) << other << " looks like " << normal;
  }
}

// Where the screens draw text on a picture: the picture centred at (568, 320) with its scale,
// and a text box (centre, size) in screen points with the colour of its text.
struct TextArea {
  const char* picture;
  double scaleX, scaleY;
  // The box reaches half its size to each side of its centre: 568, 320, 516, 220 covers x 310 to
  // 826 and y 210 to 430.
  double cx, cy, w, h;
  Rgb ink;
};

constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};
constexpr double kDoneX = 1.3053435, kDoneY = 1.3103448;

// Only the text box moves between rows; the picture stays centred at (568, 320) even where the box
// is at 628 or 340.
const TextArea kTextAreas[] = {
    {"Image/Background/msg_1_bg.png", 1, 1, 568, 320, 516, 220, kWhite},
    {"Image/Background/msg_2_bg.png", 1, 1, 568, 320, 516, 220, kWhite},
    {"Image/Background/msg_3_bg.png", 1, 1, 568, 340, 516, 220, kWhite},
    // The titles, as wide as a long translation.
    {"Image/Background/msg_1_bg.png", 1, 1, 386, 458, 240, 40, kWhite},
    {"Image/Background/msg_3_bg.png", 1, 1, 386, 458, 240, 40, kWhite},
    {"Image/Background/msg_complete_plane.png", kDoneX, kDoneY, 628, 320, 516, 220, kWhite},
    {"Image/Background/msg_complete_slot.png", kDoneX, kDoneY, 628, 320, 516, 220, kWhite},
    {"Image/Background/msg_complete_airport1.png", kDoneX, kDoneY, 628, 320, 516, 220, kBlack},
    {"Image/Background/msg_complete_airport2.png", kDoneX, kDoneY, 628, 320, 516, 220, kBlack},
};

TEST(Kit, MessageTextAreasAreOpaqueAndKeepContrastWithTheirText) {
  for (const TextArea& area : kTextAreas) {
    Image image = load(area.picture);
    if (image.empty()) continue;
    double left = 568 - image.width() * area.scaleX / 2;
    // Screen y grows upwards and picture rows run downwards, so rows are subtracted from the top
    // edge.
    double top = 320 + image.height() * area.scaleY / 2;
    double worst = 100;
    int opaque = 0, pixels = 0, worstX = 0, worstY = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The 0.5 takes the pixel's middle: an unscaled picture 600 wide starts at 268, and its
        // first pixel is judged at 268.5.
        double sx = left + (x + 0.5) * area.scaleX, sy = top - (y + 0.5) * area.scaleY;
        if (std::abs(sx - area.cx) > area.w / 2 || std::abs(sy - area.cy) > area.h / 2) continue;
        Color4B p = image.pixel(x, y);
        ++pixels;
        opaque += p.a == 255;
        // Contrast is taken from the plain colour without its alpha, which holds only because
        // every pixel in the box must also be opaque.
        double c = contrast({double(p.r), double(p.g), double(p.b)}, area.ink);
        if (c < worst) std::tie(worst, worstX, worstY) = std::tuple(c, x, y);
      }
    }
    // With no pixel in the box, `worst` would stay at 100 and both counts at 0, and the two checks
    // below would pass.
    EXPECT_GT(pixels, 1000) << area.picture << ": the text box misses the picture";
    EXPECT_EQ(opaque, pixels) << area.picture << ": the screen shows through the text";
    EXPECT_GE(worst, 4.5) << area.picture << " at its pixel (" << worstX << ", " << worstY << ")";
  }
}

// A property list dictionary: each key's value node.
std::map<std::string, pugi::xml_node> entries(pugi::xml_node dict) {
  // Keys and values alternate as siblings, so the node after a key is its value. A missing
  // dictionary is a null node and gives an empty map; a repeated key keeps its last value. The
  // nodes point into the document, which must outlive the map.
  std::map<std::string, pugi::xml_node> out;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key"))
    out[key.text().get()] = key.next_sibling();
  return out;
}

// A frame's place on the sheet in pixels, counted from the top left corner.
struct FrameRect {
  std::string name;
  int x, y, w, h;
};

TEST(Kit, SpriteSheetFramesHoldTheirPicturesApart) {
  std::string plist = placed("kit/icons.plist");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(plist.c_str())) << plist;
  auto sections = entries(doc.child("plist").child("dict"));
  // Looking up an absent key yields a null node whose text is empty, so a missing entry fails the
  // comparison instead of crashing.
  EXPECT_STREQ(entries(sections["metadata"])["textureFileName"].text().get(), "icons.png");
  Image sheet = Image::load(placed("kit/icons.png"));
  ASSERT_FALSE(sheet.empty());

  std::vector<FrameRect> frames;
  for (const auto& [name, entry] : entries(sections["frames"])) {
    auto fields = entries(entry);
    FrameRect f{name, 0, 0, 0, 0};
    // sscanf returns how many numbers it read: "{{2,4},{32,16}}" gives 4, with x 2, y 4, w 32 and
    // h 16.
    ASSERT_EQ(
        std::sscanf(fields["frame"].text().get(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w, &f.h), 4);
    EXPECT_STREQ(fields["offset"].text().get(), "{0,0}");
    // A property list writes a boolean as an empty element, so the value is the node's name and
    // not its text. Unrotated, with no offset and at its source size, a frame can be compared
    // pixel for pixel with its own picture below.
    EXPECT_STREQ(fields["rotated"].name(), "false");
    EXPECT_EQ(std::string(fields["sourceSize"].text().get()),
              "{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}");
    frames.push_back(f);
  }
  int expected = 0;
  // Adds 1 for each manifest name under the sheet, so a picture left out of the packing shows up
  // as a wrong count.
  for (const Entry& e : manifest()) expected += e.name.rfind("kit/icons.plist/", 0) == 0;
  ASSERT_EQ(static_cast<int>(frames.size()), expected);

  for (const FrameRect& f : frames) {
    EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= sheet.width() && f.y + f.h <= sheet.height())
        << f.name << " leaves the sheet";
    for (const FrameRect& g : frames) {
      if (&f == &g) continue;
      // One axis with a gap is enough. The strict comparison asks for at least one free pixel: a
      // frame at x 0, 32 wide, touches a neighbour at 32 and is apart from one at 33.
      bool apart = f.x + f.w < g.x || g.x + g.w < f.x || f.y + f.h < g.y || g.y + g.h < f.y;
      EXPECT_TRUE(apart) << f.name << " touches " << g.name;
    }
    // The sheet shows the frame's own picture (premultiplied colours, to rounding).
    Image own = Image::load(placed("kit/icons.plist/" + f.name));
    ASSERT_EQ(own.width(), f.w) << f.name;
    int worst = 0;
    for (int y = 0; y < f.h; ++y) {
      for (int x = 0; x < f.w; ++x) {
        Color4B a = own.pixel(x, y), b = sheet.pixel(f.x + x, f.y + y);
        // Colours are weighted by alpha before comparing: 200 at alpha 128 counts as 100. Clear
        // pixels therefore match whatever colour they hold.
        for (int c = 0; c < 3; ++c)
          worst = std::max(worst, std::abs((&a.r)[c] * a.a / 255 - (&b.r)[c] * b.a / 255));
        // Alpha needs its own check, since black gives 0 above at any alpha.
        worst = std::max(worst, std::abs(a.a - b.a));
      }
    }
    EXPECT_LE(worst, 2) << f.name;
  }
}

// The engine's frame cache reads the packed sheet, and a frame draws its own picture.
class KitSheetInTheEngine : public test::EngineFixture {
 protected:
  void TearDown() override {
    // The cache is shared by the whole process, so frames left in it would still be there for
    // later tests.
    SpriteFrameCache::instance().removeAll();
    EngineFixture::TearDown();
  }
};

TEST_F(KitSheetInTheEngine, FramesLoadAtTheirSizesAndDraw) {
  // Must come before the sheet is added, which is asked for by its bare file name.
  FileUtils::instance().setSearchPaths({VANTORRA_ART_KIT});
  SpriteFrameCache& cache = SpriteFrameCache::instance();
  ASSERT_TRUE(cache.addSpriteFramesWithFile("icons.plist"));
  const std::string prefix = "kit/icons.plist/";
  for (const Entry& e : manifest()) {
    if (e.name.rfind(prefix, 0) != 0) continue;
    // The cache knows frames by their names inside the sheet: "kit/icons.plist/plus.png" is asked
    // for as "plus.png".
    auto frame = cache.frame(e.name.substr(prefix.size()));
    ASSERT_TRUE(frame) << e.name;
    EXPECT_EQ(frame->rect.size, Size(e.width, e.height)) << e.name;
    EXPECT_FALSE(frame->rotated) << e.name;
  }
  // The plus sign's crossing is solid glow; the corner of its frame shows the screen behind.
  auto plus = Sprite::createWithSpriteFrameName("plus.png");
  ASSERT_TRUE(plus);
  plus->setPosition(568, 320);
  scene().addChild(plus);
  // The sprite has to be drawn once before its pixels can be read back.
  frames(1);
  Color4B middle = pixelAt(Vec2(568, 320)), corner = pixelAt(Vec2(568 - 22, 320 + 22));
  // A point far from the sprite serves as the reference, so the corner check doesn't depend on a
  // particular background colour.
  Color4B behind = pixelAt(Vec2(100, 100));
  EXPECT_TRUE(middle.r < 40 && middle.g > 220 && middle.b > 220);
  EXPECT_TRUE(corner.r == behind.r && corner.g == behind.g && corner.b == behind.b);
}

}  // namespace
}  // namespace vantorra
