#include "core/protocol/FormBody.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/protocol/UserData.h"
#include "core/state/Global.h"

namespace vantorra {
namespace {

TEST(FormBody, EscapesPercentAmpersandAndPlusExactlyOnce) {
  struct Case {
    const char* typed;
    const char* sent;
  };
  const Case cases[] = {
      {"Sky & Sea", "Sky %26 Sea"},  // would add a field
      {"%60 ", "%2560 "},            // would decode to the reply separator
      {"A+B", "A%2bB"},              // would decode to a blank
      {"100%", "100%25"},
      {"%26", "%2526"},  // looks escaped already: still escaped once more
      {"%2b%25", "%252b%2525"},
      {"a=b", "a=b"},  // the server splits fields at "&" only
      {"`quote` and blank", "`quote` and blank"},
      {"서울 항공", "서울 항공"},  // UTF-8 goes as it is
      {"Zürich\tÉté", "Zürich\tÉté"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(escapeFormValue(c.typed), c.sent) << c.typed;
    EXPECT_EQ(FormBody().add("name", c.typed).text(), std::string("name=") + c.sent) << c.typed;
    EXPECT_EQ(unescapeFormValue(c.sent), c.typed) << c.sent;
  }
  // Undoing leaves what the escaping never writes as it stands.
  EXPECT_EQ(unescapeFormValue("50% off, %2B1, %2x, %"), "50% off, +1, %2x, %");
}

TEST(FormBody, LoginStartsTheBodyAndFieldsFollowInOrder) {
  auto global = std::make_unique<Global>();
  global->userId = "pilot+1";
  global->userPassword = "p&ss%";
  FormBody body = FormBody::login(*global).add("plane_idx", 42).add("price", -7).add("note", "");
  EXPECT_EQ(body.text(), "userid=pilot%2b1&passwd=p%26ss%25&plane_idx=42&price=-7&note=");
  EXPECT_EQ(FormBody().text(), "");
}

TEST(FormBody, DownloadBodyCarriesChannelLanguageAndClass) {
  auto global = std::make_unique<Global>();
  global->userId = "mina";
  global->userPassword = "secret";
  global->preChannel = 1;
  global->language = 7;
  global->clientClass = 1;
  EXPECT_EQ(userDataBody(*global).text(),
            "userid=mina&passwd=secret&pre_ch=1&language=7&craft=1&class=1");
}

}  // namespace
}  // namespace vantorra
