/*
 * Checks the three ways a company logo is handled: picked from the preset grid, cropped from a
 * gallery photo, or refused with an alert. The fixture opens the registration form first, and the
 * maker is then pushed as a scene above it. A chosen file travels through the host's gallery path
 * to the maker, and PhotoOK saves the crop, sets the logo and posts a notice. The global
 * account-screen flag decides whether the crop goes to tmp.png or to the company's own cached
 * file. The scale and header functions are also tested directly.
 */
#include <filesystem>
#include <fstream>

#include "account/CompanyRegister.h"
#include "account/GalleryPicture.h"
#include "account/RealLogoSelect.h"
#include "account/SetPhotoVC.h"
#include "core/protocol/LogoCache.h"
#include "core/state/MessageIds.h"
#include "core/ui/CustomScrollView.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

// A picture whose left half is red and right half blue.
Image halves(int width, int height) {
  // Widening before the multiplication keeps the byte count, four per pixel, out of int
  // arithmetic.
  Image picture(width, height,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = picture.pixels().data() + (static_cast<std::size_t>(y) * width + x) * 4;
      p[0] = x < width / 2 ? 230 : 20;
      p[2] = x < width / 2 ? 20 : 230;
      // The buffer starts as zeros, so without this the picture would be fully transparent.
      p[3] = 255;
    }
  }
  return picture;
}

class LogoPickersTest : public test::RootFixture {
 protected:
  void SetUp() override {
    RootFixture::SetUp();
    startRoot();
    Global& g = global();
    // Starting values that the tests compare with later: logo 12 must survive a failed save, and
    // channel 3 is part of the key of the cached logo.
    g.channel = 3;
    g.logoIds[0] = 12;
    g.userInfoOpen = false;
    g.companyNames[0].clear();
    g.rankingCounts = {};
    root->loadCompanyRegisterVC();
    root->showCompanyRegisterVC(1);
    runFor(0.6f);
    notices = 0;
    NotificationCenter::instance().addObserver(*listener, "updateCustomLogo",
                                               [this] { ++notices; });
  }

  // The logo maker pushed over the root, as the registration and the account screen do.
  SetPhotoVC& openMaker() {
    // The pushed scene needs a frame to become the running one before its maker can be looked up.
    director().pushScene(SetPhotoVC::scene());
    frames(1);
    auto* maker = director().runningScene()->childByTag<SetPhotoVC>(SetPhotoVC::kTag);
    EXPECT_NE(maker, nullptr);
    return *maker;
  }
  // The gallery hands over a file; the poll takes it up.
  void choose(SetPhotoVC& maker, const std::string& path) {
    host.galleryPhoto = path;
    maker.CameraRoll();
    runFor(0.6f);
  }
  // The size is part of the file name, so photos of different sizes in one test do not overwrite
  // each other.
  std::string photo(int width, int height) {
    std::string path =
        files.file("photo-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    EXPECT_TRUE(halves(width, height).savePng(path));
    return path;
  }
  // The root is the scene underneath, so any other running scene counts as the maker still being
  // open.
  bool makerRunning() { return director().runningScene() != root.get(); }

  // Identifies the observer to the notification center and lives as long as the fixture.
  std::shared_ptr<Node> listener = Node::create();
  int notices = 0;
};

TEST_F(LogoPickersTest, APresetIsChosenByATapAndNotByADragOrBesideTheGrid) {
  CompanyRegister& form = *root->companyRegister();
  global().logoIds[0] = -1;
  form.RealLogo();
  RealLogoSelect& picker = *form.picker();
  // Logo 0 at the top left, as the grid opens.
  Vec2 first(RealLogoSelect::kViewLeft + 54, 494);
  drag(first, first + Vec2(0, 11));
  runFor(0.5f);
  EXPECT_EQ(global().logoIds[0], -1) << "a drag scrolls";

  picker.scrollView()->setContentOffset(Vec2(0, 0));  // the bottom row
  tap(Vec2(500, 600));
  runFor(0.5f);
  EXPECT_EQ(global().logoIds[0], -1) << "the header is no part of the grid";

  // The middle of the eighth column, 7.5 cells of 108 points from the left. In the bottom row this
  // is the last logo: 24 x 8 + 7 = 199.
  Vec2 last(RealLogoSelect::kViewLeft + 7.5f * 108, 108);
  // Ten points on each axis still count as a tap, while the 11 points straight up earlier
  // scrolled. The diagonal is about 14 points long, so its length is not what is measured.
  drag(last, last + Vec2(-10, 10));
  ASSERT_TRUE(waitFor([&] { return form.picker() == nullptr; }));
  EXPECT_EQ(global().logoIds[0], 199);
  EXPECT_TRUE(form.logoChosen);
}

TEST_F(LogoPickersTest, AGalleryPhotoCroppedToTheWindowBecomesTheRegistrationLogo) {
  SetPhotoVC& maker = openMaker();
  EXPECT_FALSE(maker.photoLoaded());
  EXPECT_FALSE(maker.okButton()->isEnabled());
  EXPECT_FLOAT_EQ(maker.photoScale(), 2) << "the current logo, doubled";

  choose(maker, photo(1200, 800));
  ASSERT_TRUE(maker.photoLoaded());
  EXPECT_TRUE(maker.okButton()->isEnabled());
  // A wide photo starts fitted to 1136 points of width. The minimum is the 200-point window over
  // the shorter side: 200 / 800 = 0.25.
  EXPECT_FLOAT_EQ(maker.photoScale(), 1136.0f / 1200);
  EXPECT_FLOAT_EQ(maker.minPhotoScale(), 0.25f);

  maker.PhotoOK();
  frames(2);
  EXPECT_FALSE(makerRunning());
  EXPECT_EQ(notices, 1);
  // -1 stands for a custom logo in place of a preset number.
  EXPECT_EQ(global().logoIds[0], -1);
  Image logo = Image::load(files.file("tmp.png"));
  ASSERT_EQ(logo.width(), 100);
  ASSERT_EQ(logo.height(), 100);
  // The window took the middle of the photo: red on the left, blue on the right.
  EXPECT_EQ(logo.pixel(20, 50).r, 230);
  EXPECT_EQ(logo.pixel(80, 50).b, 230);
  EXPECT_TRUE(root->companyRegister()->logoChosen) << "the form shows the new logo";
}

TEST_F(LogoPickersTest, WithTheAccountScreenOpenTheLogoIsTheCompanysOwnFile) {
  Global& g = global();
  g.userInfoOpen = true;
  // The slash cannot be part of a plain file name, so this also checks that the cache copes with
  // such a company name.
  g.companyNames[0] = "Nordic/Jet";
  g.rankingCounts[0] = 2;
  g.rankingCompanyNames[0][1] = "Nordic/Jet";
  g.rankings[0][1].logoIndex = 5;
  SetPhotoVC& maker = openMaker();
  choose(maker, photo(600, 900));
  maker.PhotoOK();
  frames(2);
  EXPECT_TRUE(LogoCache::inWritableFolder().contains(3, "Nordic/Jet"));
  // tmp.png belongs to the registration path and must not appear here.
  EXPECT_FALSE(std::filesystem::exists(files.file("tmp.png")));
  // The ranking row with the company's name held preset 5 and has to switch to the custom logo
  // too.
  EXPECT_EQ(g.rankings[0][1].logoIndex, -1);
  g.userInfoOpen = false;
}

TEST_F(LogoPickersTest, PicturesItCannotTakeAndAFailedSaveGiveAlertsAndKeepTheLogo) {
  SetPhotoVC& maker = openMaker();
  std::ofstream(files.file("notes.png")) << "not a picture";
  // A small file whose header promises 20000 by 20000 pixels.
  std::ofstream(files.file("huge.png"), std::ios::binary)
      << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
  // A drawing of 81 megapixels, a kind whose header the maker does not read: refused unread, not
  // decoded first and then found too large.
  std::ofstream(files.file("huge.svg"))
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9000\" height=\"9000\"/>";
  struct Case {
    std::string file;
    const char* says;
  } cases[] = {
      {files.file("notes.png"), "cannot be used"},
      {files.file("huge.svg"), "cannot be used"},
      {files.file("missing.png"), "cannot be used"},
      {files.file("huge.png"), "too large"},
  };
  for (const Case& c : cases) {
    choose(maker, c.file);
    ASSERT_EQ(shownBox(), MSG_EXTRA_TEXT_ONLY) << c.file;
    EXPECT_NE(boxText().find(c.says), std::string::npos) << boxText();
    maker.Back();  // the box comes first
    EXPECT_TRUE(makerRunning());
    showMessageVC(false, false);
    EXPECT_FALSE(maker.photoLoaded());
    EXPECT_FALSE(maker.okButton()->isEnabled());
  }

  choose(maker, photo(400, 400));
  ASSERT_TRUE(maker.photoLoaded());
  // A folder under the name of the target file makes the save fail.
  std::filesystem::create_directory(files.file("tmp.png"));
  maker.PhotoOK();
  ASSERT_EQ(shownBox(), MSG_EXTRA_TEXT_ONLY);
  EXPECT_NE(boxText().find("could not be saved"), std::string::npos) << boxText();
  showMessageVC(false, false);
  frames(2);
  EXPECT_TRUE(makerRunning()) << "the player may try again";
  // The logo and the notice must wait for a successful save, or the form would show a picture that
  // was never written.
  EXPECT_EQ(global().logoIds[0], 12);
  EXPECT_EQ(notices, 0);
  maker.Back();
  frames(2);
}

TEST_F(LogoPickersTest, ThePhotoCoversTheWindowAndPinchingStopsGrowingPastTwice) {
  // A wide picture is fitted by width and a tall one by height, 640 / 1000 = 0.64, but a small one
  // is not enlarged past 1. The minimum is 200 over the shorter side, so for 150 by 100 it is 2,
  // above the starting scale.
  struct Start {
    Size picture;
    float scale, minimum;
  } starts[] = {
      {{3000, 2000}, 1136.0f / 3000, 0.1f},
      {{400, 1000}, 0.64f, 0.5f},
      {{150, 100}, 1, 2},
  };
  for (const Start& s : starts) {
    EXPECT_FLOAT_EQ(photoStartScale(s.picture), s.scale) << s.picture.width;
    EXPECT_FLOAT_EQ(photoMinScale(s.picture), s.minimum) << s.picture.width;
  }
  // Dragged far to the right, the picture's left edge comes back to the window's.
  Vec2 kept = keepWindowCovered(Vec2(2000, 244), 1, Size(400, 400), SetPhotoVC::kViewSize);
  // The window's left edge is at 444 - 100 = 344, and half of the 400-point picture puts its
  // centre 200 further right.
  EXPECT_FLOAT_EQ(kept.x, 344 + 200);
  EXPECT_FLOAT_EQ(kept.y, 244);

  SetPhotoVC& maker = openMaker();
  choose(maker, photo(150, 100));
  ASSERT_TRUE(maker.photoLoaded());
  EXPECT_FLOAT_EQ(maker.photoScale(), 1);
  Vec2 centre = SetPhotoVC::kViewAt + Vec2(444, 244);
  // Two fingers start at the same distance on either side of the centre and move evenly, so the
  // scale is multiplied by to / from.
  auto pinch = [&](float from, float to) {
    Touch a{0, centre - Vec2(from, 0), centre - Vec2(from, 0), centre - Vec2(from, 0)};
    Touch b{1, centre + Vec2(from, 0), centre + Vec2(from, 0), centre + Vec2(from, 0)};
    maker.touchesBegan({&a, &b});
    a.location = centre - Vec2(to, 0);
    b.location = centre + Vec2(to, 0);
    maker.touchesMoved({&a, &b});
  };
  // 1 x 55 / 50 gives 1.1, which is raised to the minimum of 2.
  pinch(50, 55);
  EXPECT_FLOAT_EQ(maker.photoScale(), 2) << "never below covering the window";
  // 2 x 60 / 50 = 2.4. The step is allowed because the scale before it was not yet past 2.
  pinch(50, 60);
  EXPECT_FLOAT_EQ(maker.photoScale(), 2.4f);
  // Would give 2.4 x 80 / 50 = 3.84, but the scale is already past 2.
  pinch(50, 80);
  EXPECT_FLOAT_EQ(maker.photoScale(), 2.4f) << "past twice it grows no more";
  // 2.4 x 25 / 50 = 1.2 is below the minimum, so the scale stops at 2.
  pinch(50, 25);
  EXPECT_FLOAT_EQ(maker.photoScale(), 2) << "it may shrink back to the window";
  maker.Back();
  frames(2);
  EXPECT_FALSE(makerRunning());
}

TEST(GalleryPicture, HeadersTellTheSizeBeforeDecoding) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes inside the headers, where a plain C string would end at the
  // first one. Byte order differs by format: PNG's 01 2c is 300, while GIF's 40 01 is 320. The BMP
  // height is stored as -1000 and must come out positive, and the VP8X sizes are stored less one,
  // so 39999 means 40000.
  struct Case {
    std::string header;
    int width, height;  // 0: no size can be read
  } cases[] = {
      {"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\x00\xc8"s, 300, 200},
      // A progressive frame after an APP0 segment.
      {"\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC2\0\x11\x08\x4e\x20\x01\x00"s, 256, 20000},
      {"\xFF\xD8\xFF\xDA\0\x02"s, 0, 0},  // the data before any frame
      {"GIF89a\x40\x01\xf0\0"s, 320, 240},
      {"GIF89a"s, 0, 0},
      {"BM"s + std::string(12, '\0') + "\x28\0\0\0\x20\x4e\0\0\x18\xfc\xff\xff"s, 20000, 1000},
      {"RIFF\0\0\0\0WEBPVP8X\0\0\0\0\0\0\0\0\x3f\x9c\0\x1f\x4e\0"s, 40000, 20000},
      {"RIFF\0\0\0\0WEBPVP8L\0\0\0\0\x2f\x3f\xc0\x3f\0\0\0\0\0\0"s, 64, 256},
      {"RIFF\0\0\0\0WEBPVP8 \0\0\0\0\0\0\0\x9d\x01\x2a\x80\x02\xe0\x01"s, 640, 480},
      {"RIFF\0\0\0\0WAVEfmt \0\0\0\0\0\0\0\0\0\0\0\0\0\0"s, 0, 0},
      {"P6\n2 2\n255\n"s, 0, 0},  // a kind whose size is not read: never decoded
  };
  for (const Case& c : cases) {
    std::optional<PictureSize> size = declaredPictureSize(c.header);
    ASSERT_EQ(size.has_value(), c.width > 0) << c.header;
    // The cases without a size end here, since an empty optional must not be read.
    if (!size) continue;
    EXPECT_EQ(size->width, c.width) << c.header;
    EXPECT_EQ(size->height, c.height) << c.header;
  }
  // Only 5.12 million pixels, fewer than the 12 million of the accepted 4000 by 3000, so one very
  // long side is enough to refuse a picture.
  EXPECT_TRUE(tooLarge({256, 20000}));
  EXPECT_TRUE(tooLarge({8000, 6000}));
  EXPECT_FALSE(tooLarge({4000, 3000}));
}

}  // namespace
}  // namespace vantorra
