// Custom logos: the multipart upload with the name check, then the two logo downloads.
#include <gtest/gtest.h>

#include "StandinFixture.h"

namespace vantorra::test {
namespace {

constexpr char kBoundary[] = "Soq132xxQAW--1473Trwqa449";

// A small PNG picture: what matters is its signature and that its bytes come back unchanged,
// a line break, the boundary's dashes and a zero byte among them.
std::string picture() {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += std::string("\0\0\0\rIHDR\r\n--", 13);
  for (int i = 0; i < 3000; ++i) png += static_cast<char>(i * 7 % 256);
  return png;
}

// The body exactly as the client builds it, to its closing zero byte.
std::string upload(const TestPlayer& p, const std::string& logo) {
  const std::string b = kBoundary;
  std::string body;
  const auto field = [&](const std::string& name, const std::string& value) {
    body += "--" + b + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value +
            "\r\n";
  };
  field("userid", p.id);
  field("passwd", p.password);
  field("name", p.company);
  field("code", p.code);
  field("style", "2");
  field("color0", "8388863");
  field("color1", "0");
  field("color2", "16777215");
  body += "\r\n--" + b + "\r\n";
  body += "Content-Disposition: form-data; name=\"logo\"; filename=\"ch" +
          std::to_string(p.channel) + "_" + p.company + ".png\"\r\n";
  body += "Content-Type: application/octet-stream\r\n\r\n";
  body += logo;
  body += "\r\n--" + b + "--\r\n";
  body.push_back('\0');
  return body;
}

class LogoTest : public StandinTest {
 protected:
  StandinReply send(const TestPlayer& p, const std::string& logo) {
    return standin.post(p.server(), "RU_Dodove/initial_set/register_company_4.php", upload(p, logo),
                        std::string("multipart/form-data; boundary=") + kBoundary);
  }
};

TEST_F(LogoTest, UploadedLogoIsTheCompanysPicture) {
  TestPlayer p;
  p.logo = -1;
  join(p, Stage::kInChannel);
  EXPECT_EQ(send(p, "GIF89a not a picture of ours").body, "bad_value:logo");
  EXPECT_EQ(send(p, std::string(300 * 1024, 'x').insert(0, picture())).body, "bad_value:logo");
  const StandinReply checked = send(p, picture());
  EXPECT_EQ(checked.body, "free` 1` check_companyname_ok");
  foundCompany(p);  // the name check again, then the registration with logo -1
  chooseHub(p);

  const StandinReply own = standin.post(0, "RU_Dodove/login/logo_download.php", p.login());
  EXPECT_EQ(own.status, 200);
  EXPECT_EQ(own.contentType, "image/png");
  EXPECT_EQ(own.body, picture());
  EXPECT_EQ(downloadTokens(p, 101)[15], "-1");

  // Any player of the channel fetches it by the company's name.
  TestPlayer other;
  other.id = "pilot02";
  other.nickname = "Pilot Two";
  other.company = "Sea Line";
  other.code = "SEA";
  join(other);
  const auto logoOf = [&](const std::string& name) {
    return standin.post(0, "RU_Dodove/info/get_other_company_logo.php",
                        other.login() + "&company_name=" + escapeFormValue(name));
  };
  EXPECT_EQ(logoOf("Sky Line").body, picture());
  EXPECT_EQ(logoOf("Sea Line").body, "no_logo");  // a built-in logo
  EXPECT_EQ(logoOf("Nobody Air").body, "no_company");
  // One of the stand-in's own airlines has a picture of its own.
  const StandinReply rival = logoOf("Veltrin Air");
  EXPECT_EQ(rival.contentType, "image/png");
  EXPECT_EQ(rival.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(LogoTest, UploadAsksForTheNameAndTheWholeForm) {
  TestPlayer p;
  join(p, Stage::kInChannel);
  TestPlayer taken = p;
  taken.company = "Cobaltwing Air";
  EXPECT_EQ(send(taken, picture()).body, "used_company_name");
  TestPlayer wrong = p;
  wrong.password = "secret9";
  EXPECT_EQ(send(wrong, picture()).body, "userinfo_mismatch");
  const StandinReply bare = standin.post(
      0, "RU_Dodove/initial_set/register_company_4.php",
      std::string("--") + kBoundary +
          "\r\nContent-Disposition: form-data; name=\"userid\"\r\n\r\n" + p.id + "\r\n--" +
          kBoundary + "\r\nContent-Disposition: form-data; name=\"passwd\"\r\n\r\n" + p.password +
          "\r\n--" + kBoundary + "--\r\n",
      std::string("multipart/form-data; boundary=") + kBoundary);
  EXPECT_EQ(bare.body, "missing_key:name");
}

}  // namespace
}  // namespace vantorra::test
