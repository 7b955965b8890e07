/*
 * Walks the company registration form from login to the server's last answer, with a local server
 * recording the requests. A registration runs in a fixed order: the boxes are checked as their
 * editing ends, Next checks that everything is there and asks for confirmation, and Yes sends a
 * name check or a picture upload, followed by the registration itself. Which of the two comes
 * first depends on the logo and on the logoChanged flag in the global state. The tests compare
 * exact request bodies, so the encoding and the field order are part of what they hold fixed.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "account/CompanyRegister.h"
#include "account/RealLogoSelect.h"
#include "core/protocol/LoginReplies.h"
#include "core/protocol/LogoCache.h"
#include "core/state/MessageIds.h"
#include "core/ui/FadeCover.h"
#include "engine/ControlSlider.h"
#include "engine/EditBox.h"
#include "engine/LayerColor.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/RootFixture.h"

namespace vantorra {
namespace {

constexpr char kNameCheckPath[] = "RU_Dodove/initial_set/check_companyname.php";
constexpr char kUploadPath[] = "RU_Dodove/initial_set/register_company_4.php";
constexpr char kRegisterPath[] = "RU_Dodove/initial_set/register_company_no_image_2.php";
constexpr char kFree[] = "free` 2` check_companyname_ok";

// Binary mode matters because the result is compared byte by byte with an uploaded PNG. A file
// that cannot be opened gives an empty string.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class CompanyRegisterTest : public test::RootFixture {
 protected:
  // The form as the root opens it for a player who has chosen channel 2.
  CompanyRegister& openForm() {
    startRoot();
    // The login that leads here takes the title away, and its check at start with it.
    root->showTitleVC(0);
    EXPECT_TRUE(waitFor([&] { return root->title() == nullptr; }));
    Global& g = global();
    g.userId = "mina";
    // The "&" and "+" are there on purpose: both have a meaning in a form body, so a missing
    // escape shows up in the requests.
    g.userPassword = "p&ss+w";
    g.channel = 2;
    // -1 stands for a custom picture. With logoChanged off as well, a test has to switch on the
    // upload path itself.
    g.logoIds[0] = -1;
    g.logoChanged = false;
    // The form is loaded first and then shown, and one frame runs before a test touches it.
    root->loadCompanyRegisterVC();
    root->showCompanyRegisterVC(1);
    frames(1);
    return *root->companyRegister();
  }
  void fill(CompanyRegister& form, const std::string& name, const std::string& code) {
    form.nameBox->setText(name);
    // The form takes a text over when editing ends, so setText must be followed by this. No alert
    // is expected.
    EXPECT_EQ(endEditing(*form.nameBox), kNoBox) << name;
    form.codeBox->setText(code);
    EXPECT_EQ(endEditing(*form.codeBox), kNoBox) << code;
  }
  void choosePreset(CompanyRegister& form, int index) {
    form.RealLogo();
    ASSERT_NE(form.picker(), nullptr);
    // The picker counts from one, so logo index 43 is chosen as 44.
    form.picker()->selectLogo(index + 1);
    ASSERT_TRUE(waitFor([&] { return form.picker() == nullptr; }));
  }
  // The player's own custom picture, as the logo maker leaves it during the registration.
  void makeCustomLogo(Color4B colour) {
    Image picture(100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 0));
    // Four bytes per pixel in the order red, green, blue, alpha.
    for (std::size_t i = 0; i < picture.pixels().size(); i += 4) {
      picture.pixels()[i] = colour.r;
      picture.pixels()[i + 1] = colour.g;
      picture.pixels()[i + 2] = colour.b;
      picture.pixels()[i + 3] = colour.a;
    }
    // The file has to be complete before the notification is posted, because that is what makes
    // the form take the picture.
    ASSERT_TRUE(picture.savePng(files.file("tmp.png")));
    NotificationCenter::instance().post("updateCustomLogo");
  }
  // Next, and Yes on the confirmation it asks for.
  void confirmRegistration(CompanyRegister& form) {
    // Next alone sends no registration. The handler it leaves in the global state is called
    // directly here, in place of a touch on Yes.
    form.Next();
    ASSERT_EQ(shownBox(), MSG_CONFIRM_REGISTER_COMPANY);
    ASSERT_TRUE(global().messageYesHandler);
    global().messageYesHandler();
  }
  // The box the answers end in, closed again.
  int answeredBox() {
    // The id is read before the box is closed, as it describes the box on screen.
    int id = shownBox();
    showMessageVC(false, false);
    return id;
  }
  // The path follows the company name of the moment, so it is meaningful only after the name box
  // has been filled.
  std::string ownLogoPath() const {
    return LogoCache::inWritableFolder().pathFor(2, global_().companyNames[0]);
  }
  const Global& global_() const { return Global::sharedGlobal(); }
};

TEST_F(CompanyRegisterTest, LoginWithAChannelOpensTheFormOverTheLogoSheetAndBackTakesItAway) {
  // The replies are set before the root starts, because its title makes checks with the server
  // straight away.
  server->answer(kVersionPath, "1.0.0` 0");
  server->answer(kServerCheckPath, "2` 0` check_server_ok");
  // The first field is the channel, which the test expects to find as 5 in the global state.
  server->answer(kLoginPath, "5` login_ok_ch");
  startRoot();
  root->RequestLogin(0, LoginForm{"mina", "runway88"});
  ASSERT_TRUE(waitFor([&] { return root->companyRegister() != nullptr; }));
  EXPECT_EQ(global().channel, 5);
  EXPECT_EQ(root->childByTag(TAG_MAIN_SCREEN), root->companyRegister());
  EXPECT_NE(SpriteFrameCache::instance().frame("logo_199.png"), nullptr);
  // The form starts under an opaque cover that has faded away within 0.6 s.
  EXPECT_EQ(root->companyRegister()->fadeCover->opacity(), 255);
  runFor(0.6f);
  EXPECT_EQ(root->companyRegister()->fadeCover->opacity(), 0);
  EXPECT_FALSE(root->companyRegister()->backButton->isVisible());

  root->BackCompanyRegister();
  ASSERT_TRUE(waitFor([&] { return root->companyRegister() == nullptr; }));
  EXPECT_EQ(SpriteFrameCache::instance().size(), 0u) << "leaving drops every frame";
}

TEST_F(CompanyRegisterTest, EachBoxIsCheckedWhenItsEditingEnds) {
  CompanyRegister& form = openForm();
  struct Case {
    // A pointer to member lets the table name a box without an instance; it is combined with the
    // form in the loop.
    EditBox* CompanyRegister::*box;
    const char* text;
    int alert;
    const char* kept;  // what the box holds afterwards
  } cases[] = {
      {&CompanyRegister::codeBox, "abc", MSG_ILLEGAL_CODE_CHARACTERS, ""},
      {&CompanyRegister::codeBox, "A-1", MSG_ILLEGAL_CODE_CHARACTERS, ""},
      {&CompanyRegister::codeBox, "AB12", kNoBox, "AB12"},
      {&CompanyRegister::nameBox, "Sky+Jet", MSG_ILLEGAL_TEXT_CHARACTERS, ""},
      {&CompanyRegister::nameBox, "Sky & Sea", MSG_ILLEGAL_TEXT_CHARACTERS, ""},
      {&CompanyRegister::nameBox, "Sky`s", MSG_ILLEGAL_TEXT_CHARACTERS, ""},
      {&CompanyRegister::nameBox, "Atlantic Sky Way", kNoBox, "Atlantic Sky Way"},
  };
  for (const Case& c : cases) {
    EditBox& box = *(form.*c.box);
    box.setText(c.text);
    EXPECT_EQ(endEditing(box), c.alert) << c.text;
    // Refused texts leave an empty box, accepted ones stay as typed. "Atlantic Sky Way" has
    // exactly 16 characters, the longest the box allows.
    EXPECT_EQ(box.text(), c.kept) << c.text;
  }
  // The global state holds the accepted texts, and none of the refused ones is left in it.
  EXPECT_EQ(global().companyNames[0], "Atlantic Sky Way");
  EXPECT_EQ(form.nameOnPlane->string(), "Atlantic Sky Way");
  EXPECT_EQ(global().companyCodes[0], "AB12");
  EXPECT_EQ(form.nameBox->maxLength(), 16);
  EXPECT_EQ(form.codeBox->maxLength(), 4);
}

TEST_F(CompanyRegisterTest, NextWantsNameCodeAndLogoInThatOrder) {
  CompanyRegister& form = openForm();
  form.Next();
  EXPECT_EQ(answeredBox(), MSG_ENTER_COMPANY_NAME);
  // Two letters pass the box's own check, which looks at the characters, but Next treats the code
  // as not entered.
  fill(form, "Sky Way", "SW");
  form.Next();
  EXPECT_EQ(answeredBox(), MSG_ENTER_COMPANY_CODE);
  // With three letters the code is accepted, and the missing logo is the last thing asked for.
  fill(form, "Sky Way", "SWY");
  form.Next();
  EXPECT_EQ(answeredBox(), MSG_CHOOSE_LOGO);
  // Gives a request sent by mistake time to arrive before the record is checked.
  runFor(0.3f);
  EXPECT_TRUE(server->seen().empty());
}

TEST_F(CompanyRegisterTest, RegistersWithAPresetLogoAndTheLiveryChosen) {
  server->answer(kNameCheckPath, kFree);
  server->answer(kRegisterPath, "register_ok");
  CompanyRegister& form = openForm();
  // The name holds an apostrophe, spaces and a percent sign, to show which characters the body
  // escapes.
  fill(form, "Mina's Sky 5%", "MS5");
  choosePreset(form, 43);
  EXPECT_TRUE(form.logoChosen);
  form.ChangeRight();  // two colours
  // The sliders are red, green and blue, and a colour is sent as red + 256 * green + 65536 * blue:
  // 255, 0, 128 gives 8388863.
  form.sliders[0]->setValue(255);
  form.sliders[1]->setValue(0);
  form.sliders[2]->setValue(128);
  // Part 2 is 10, 20, 30, so 10 + 5120 + 1966080 = 1971210. Part 3 stays white, 16777215, and is
  // sent although style 1 does not show it.
  form.Part2();
  form.sliders[0]->setValue(10);
  form.sliders[1]->setValue(20);
  form.sliders[2]->setValue(30);

  confirmRegistration(form);
  EXPECT_EQ(answeredBox(), MSG_COMPANY_REGISTERED);
  auto seen = server->seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, std::string("/") + kNameCheckPath);
  // "&", "+" and "%" are escaped, while spaces and the apostrophe go out as they are.
  EXPECT_EQ(seen[0].body, "userid=mina&passwd=p%26ss%2bw&name=Mina's Sky 5%25");
  EXPECT_EQ(seen[1].path, std::string("/") + kRegisterPath);
  EXPECT_EQ(seen[1].body,
            "userid=mina&passwd=p%26ss%2bw&name=Mina's Sky 5%25&code=MS5&style=1&color0=8388863"
            "&color1=1971210&color2=16777215&logo_idx=43");
  EXPECT_FALSE(std::filesystem::exists(ownLogoPath())) << "a preset logo writes no file";

  // The notice's closing leaves for the main-hub choice.
  server->answer(kRegisterPath, "register_ok");
  // The first notice was closed by the helper, so the form is still there and can register again.
  // This time the notice is left through its own Quit, which is what leads away from the form.
  confirmRegistration(form);
  ASSERT_EQ(shownBox(), MSG_COMPANY_REGISTERED);
  sceneMessageBox()->Quit(nullptr);
  ASSERT_TRUE(waitFor([&] { return root->companyRegister() == nullptr; }));
  EXPECT_EQ(SpriteFrameCache::instance().size(), 0u);
}

TEST_F(CompanyRegisterTest, ACustomLogoTravelsInTheMultipartUpload) {
  // The upload answers in the place of the name check and with the same kind of reply, so no
  // separate check request is sent.
  server->answer(kUploadPath, kFree);
  server->answer(kRegisterPath, "register_ok");
  CompanyRegister& form = openForm();
  // The account change leaves this set; the upload then carries the picture.
  global().logoChanged = true;
  // A slash cannot stand in a file name and a quote would end the quoted name in the upload's
  // header, so this name exercises both.
  fill(form, "Sky/\"Jet\"", "SJ1");
  makeCustomLogo(Color4B{20, 120, 220, 255});
  ASSERT_TRUE(form.logoChosen);

  confirmRegistration(form);
  EXPECT_EQ(shownBox(), MSG_COMPANY_REGISTERED) << boxText();
  showMessageVC(false, false);
  // The preview was written as the company's logo file: 100 by 100 of the picture.
  const std::string logoFile = files.path() + "/ch2_Sky%2F\"Jet\".png";
  // On disk the slash is escaped and the quote is kept. In the upload's header below the quote is
  // escaped as well.
  ASSERT_EQ(ownLogoPath(), logoFile);
  Image written = Image::load(logoFile);
  ASSERT_EQ(written.width(), 100);
  // The middle pixel shows that the saved preview really holds the picture and not just an empty
  // square.
  EXPECT_EQ(written.pixel(50, 50), (Color4B{20, 120, 220, 255}));

  auto seen = server->seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].path, std::string("/") + kUploadPath);
  EXPECT_EQ(seen[0].header("Content-Type"),
            "multipart/form-data; boundary=Soq132xxQAW--1473Trwqa449");
  EXPECT_EQ(seen[0].header("User-Agent"), "VantorraOnline");
  const std::string b = "Soq132xxQAW--1473Trwqa449";
  // Multipart values are written raw: the password appears here as "p&ss+w", while the second
  // request carries it escaped.
  auto field = [&](const char* name, const std::string& value) {
    return "--" + b + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
           "\r\n";
  };
  // The exact layout is fixed here: an additional line break before the file part, the file's
  // bytes, the closing boundary and one zero byte at the end.
  std::string expected = field("userid", "mina") + field("passwd", "p&ss+w") +
                         field("name", "Sky/\"Jet\"") + field("code", "SJ1") + field("style", "0") +
                         field("color0", "16777215") + field("color1", "16777215") +
                         field("color2", "16777215") + "\r\n--" + b +
                         "\r\nContent-Disposition: form-data; name=\"logo\"; "
                         "filename=\"ch2_Sky%2F%22Jet%22.png\"\r\n"
                         "Content-Type: application/octet-stream\r\n\r\n" +
                         fileBytes(logoFile) + "\r\n--" + b + "--\r\n" + std::string(1, '\0');
  // The sizes are compared on their own and the bodies only as true or false, so a failure does
  // not print the picture's bytes.
  EXPECT_EQ(seen[0].body.size(), expected.size());
  EXPECT_TRUE(seen[0].body == expected);
  // The registration that follows names the custom picture as logo -1 and carries no image data.
  EXPECT_EQ(seen[1].body,
            "userid=mina&passwd=p%26ss%2bw&name=Sky/\"Jet\"&code=SJ1&style=0&color0=16777215"
            "&color1=16777215&color2=16777215&logo_idx=-1");
}

TEST_F(CompanyRegisterTest, WithoutTheAccountChangeACustomLogoGoesThroughTheNameCheck) {
  server->answer(kNameCheckPath, kFree);
  server->answer(kRegisterPath, "register_ok");
  CompanyRegister& form = openForm();
  fill(form, "Sky Way", "SWY");
  // logoChanged is still off from openForm, which is the only difference in setup that matters
  // here: the picture stays on the device and the ordinary two requests are sent.
  makeCustomLogo(Color4B{200, 40, 40, 255});
  confirmRegistration(form);
  EXPECT_EQ(answeredBox(), MSG_COMPANY_REGISTERED);
  EXPECT_EQ(server->seenPaths(), (std::vector<std::string>{kNameCheckPath, kRegisterPath}));
}

TEST_F(CompanyRegisterTest, ALogoFileThatCannotBeReadOrWrittenGivesAnAlertAndSendsNothing) {
  CompanyRegister& form = openForm();
  global().logoChanged = true;
  fill(form, "Sky Way", "SWY");
  // With the flag set, this picture would be uploaded, so its file is needed at both Next and Yes.
  makeCustomLogo(Color4B{200, 40, 40, 255});

  // Gone between Next and Yes.
  form.Next();
  ASSERT_EQ(shownBox(), MSG_CONFIRM_REGISTER_COMPANY);
  ASSERT_TRUE(std::filesystem::remove(ownLogoPath()));
  global().messageYesHandler();
  // The file is read again at Yes. When that fails, the player is sent back to choosing a logo.
  EXPECT_EQ(answeredBox(), MSG_CHOOSE_LOGO);

  // A folder in the file's place: it cannot be written at Next.
  std::filesystem::create_directory(ownLogoPath());
  form.Next();
  EXPECT_EQ(answeredBox(), MSG_CHOOSE_LOGO);
  runFor(0.3f);
  EXPECT_TRUE(server->seen().empty());
}

TEST_F(CompanyRegisterTest, AnswersThatRefuseGiveTheirMessagesAndLeaveTheForm) {
  struct Case {
    // An empty registration reply marks a case that ends at the name check, so only one request is
    // expected.
    const char* check;
    const char* registration;
    int box;
  } cases[] = {
      {"userinfo_mismatch", "", MSG_COMMUNICATION_ERROR},
      {"Sorry. Now the turn over process is on going.", "", MSG_TURNOVER_RUNNING},
      {"free` check_companyname_ok", "", MSG_COMPANY_NAME_TAKEN},
      {"a` b` c` d", "", MSG_COMPANY_NAME_TAKEN},
      {kFree, "used_company_code", MSG_COMPANY_CODE_TAKEN},
      {kFree, "used_company_name", MSG_COMPANY_NAME_TAKEN},
      {kFree, "Sorry. Now the turn over process is on going.", MSG_TURNOVER_RUNNING},
      {kFree, "database down", MSG_COMMUNICATION_ERROR},
  };
  CompanyRegister& form = openForm();
  fill(form, "Sky Way", "SWY");
  choosePreset(form, 7);
  // One form serves all cases, which also shows that a refusal leaves it ready for another try.
  for (const Case& c : cases) {
    server->answer(kNameCheckPath, c.check);
    server->answer(kRegisterPath, c.registration);
    // The server's record grows through the loop, so requests are counted from here.
    std::size_t before = server->seen().size();
    confirmRegistration(form);
    ASSERT_EQ(shownBox(), c.box) << c.check << " / " << c.registration;
    if (c.box == MSG_COMMUNICATION_ERROR) {
      // The communication error quotes the reply that caused it in brackets: the registration's if
      // there is one, otherwise the name check's.
      std::string refused = *c.registration ? c.registration : c.check;
      EXPECT_NE(boxText().find("[" + refused + "]"), std::string::npos) << boxText();
    }
    showMessageVC(false, false);
    // Two requests when the name check passed, one when it did not.
    EXPECT_EQ(server->seen().size(), before + (*c.registration ? 2u : 1u));
    EXPECT_EQ(root->companyRegister(), &form);
    // The typed name must still be there, so the player can correct it.
    EXPECT_EQ(form.nameBox->text(), "Sky Way");
  }
}

TEST_F(CompanyRegisterTest, LiveryStylesPartsAndTheEditorPanel) {
  CompanyRegister& form = openForm();
  for (const auto& area : global().planeColors)
    EXPECT_EQ(area, (std::array<std::int32_t, 3>{255, 255, 255}));
  EXPECT_EQ(global().planeStyle, 0);
  // Style 0 paints one area, style 1 two and style 2 three; buttons and areas are indexed from 0,
  // so index 1 belongs to part 2.
  EXPECT_FALSE(form.partButtons[1]->isVisible());
  form.ChangeRight();
  EXPECT_EQ(global().planeStyle, 1);
  EXPECT_TRUE(form.partButtons[1]->isVisible());
  EXPECT_TRUE(form.liveryAreas[1]->isVisible());
  EXPECT_FALSE(form.partButtons[2]->isVisible());
  EXPECT_FALSE(form.liveryAreas[2]->isVisible());

  form.sliders[0]->setValue(12);
  // Only red was moved, so the other two components keep the white they started with.
  EXPECT_EQ(form.liveryAreas[0]->color(), (Color3B{12, 255, 255}));
  // Part 3 can be edited only in style 2, so the style is changed before the part is selected.
  form.ChangeRight();
  form.Part3();
  form.sliders[2]->setValue(40);
  EXPECT_EQ(global().planeColors[2], (std::array<std::int32_t, 3>{255, 255, 40}));
  // Past the last style comes the first again, with area 1's colour on the sliders.
  form.ChangeRight();
  EXPECT_EQ(global().planeStyle, 0);
  // Part 3 was being edited but is hidden in style 0, so the editor returns to part 1 and shows
  // its red of 12.
  EXPECT_EQ(form.livery().editedPart(), 1);
  EXPECT_EQ(form.sliders[0]->value(), 12);
  // Stepping left from the first style wraps to the last.
  form.ChangeLeft();
  EXPECT_EQ(global().planeStyle, 2);

  // The starting heights are kept so that the movement can be checked as a difference.
  const float panelY = form.panel->position().y, boxY = form.nameBox->position().y;
  form.EditColor();
  form.EditColor();  // ignored while the panel moves
  runFor(0.5f);
  EXPECT_TRUE(form.paintingShown);
  // Exactly one shift of 280: the second call had no effect. The name box has to move with the
  // panel, as checked next.
  EXPECT_FLOAT_EQ(form.panel->position().y, panelY + 280);
  EXPECT_FLOAT_EQ(form.nameBox->position().y, boxY + 280);
  form.EditColor();
  runFor(0.5f);
  EXPECT_FALSE(form.paintingShown);
  // Closing the editor brings the panel back to its starting height, so repeated use does not make
  // it drift.
  EXPECT_FLOAT_EQ(form.panel->position().y, panelY);
}

TEST_F(CompanyRegisterTest, ThePresetPickerLocksTheFormUntilItCloses) {
  CompanyRegister& form = openForm();
  form.RealLogo();
  RealLogoSelect* picker = form.picker();
  ASSERT_NE(picker, nullptr);
  // The boxes and Next are disabled while the picker is open, so the form cannot be edited or sent
  // behind it.
  EXPECT_FALSE(form.nameBox->isEnabled());
  EXPECT_FALSE(form.codeBox->isEnabled());
  EXPECT_FALSE(form.nextButton->isEnabled());
  // Leaving the picker without a choice must unlock the form again and leave the logo unset.
  picker->Back();
  EXPECT_EQ(form.picker(), nullptr);
  EXPECT_TRUE(form.nameBox->isEnabled());
  EXPECT_TRUE(form.nextButton->isEnabled());
  EXPECT_FALSE(form.logoChosen) << "no logo yet, no custom picture";

  choosePreset(form, 199);
  EXPECT_EQ(global().logoIds[0], 199);
  EXPECT_TRUE(form.logoChosen);
  // Preview and tail are separate sprites, and both have to switch to the chosen frame.
  EXPECT_TRUE(
      form.logoPreview->isFrameDisplayed(*SpriteFrameCache::instance().frame("logo_199.png")));
  EXPECT_TRUE(form.tailLogo->isFrameDisplayed(*SpriteFrameCache::instance().frame("logo_199.png")));
}

}  // namespace
}  // namespace vantorra
