/*
 * Checks how a request body becomes named values: parse splits and decodes a URL-encoded body,
 * while fromParts takes fields and files already separated. A repeated key makes parse return
 * nothing, whereas a bad or absent number throws a RequestError on reading, whose reply names the
 * key.
 */
#include "standin/FormFields.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "standin/RequestError.h"

namespace vantorra::standin {
namespace {

TEST(FormFieldsTest, ValuesAreDecodedOnce) {
  // A second decoding would turn %2525 into a bare percent sign instead of %25.
  struct Case {
    const char* wire;
    const char* value;
  } cases[] = {
      {"100%25", "100%"},
      {"A%26B", "A&B"},
      {"C%2bD", "C+D"},
      {"C%2BD", "C+D"},
      {"New+York", "New York"},
      {"%2525", "%25"},
      {"50%", "50%"},
      {"%zz%2", "%zz%2"},
      {"back`tick raw", "back`tick raw"},
      {"Z\xc3\xabr", "Z\xc3\xabr"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeFormValue(c.wire), c.value) << c.wire;
    // Inside a body the split must come before the decoding, or the %26 in A%26B would end the
    // field early.
    const auto form = FormFields::parse(std::string("name=") + c.wire + "&other=1");
    ASSERT_TRUE(form) << c.wire;
    EXPECT_EQ(form->text("name"), c.value) << c.wire;
  }
}

TEST(FormFieldsTest, FieldsSplitAtAmpersands) {
  const auto form = FormFields::parse("a=1&&b=&c&d=x=y");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->text("a"), "1");
  EXPECT_EQ(form->text("b"), "");
  EXPECT_EQ(form->text("c"), "");
  EXPECT_EQ(form->text("d"), "x=y");
  EXPECT_FALSE(form->has("e"));
  // Which of two values was meant cannot be told.
  EXPECT_FALSE(FormFields::parse("userid=a&passwd=x&userid=b"));
}

TEST(FormFieldsTest, MissingKeysAndBadNumbersAreRefusedByName) {
  const auto form = FormFields::parse("n=12&neg=-3&plus=%2b3&blank=+3&tail=3a&big=99999999999&e=");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->int32("n", 0, 12), 12);
  EXPECT_EQ(form->int32("neg", -3, 0), -3);
  // Gives accepted when nothing is thrown, so a missing refusal fails the comparison.
  auto refusal = [&](const char* key, std::int64_t low, std::int64_t high) {
    try {
      form->integer(key, low, high);
    } catch (const RequestError& e) {
      return e.reply();
    }
    return std::string("accepted");
  };
  EXPECT_EQ(refusal("n", 0, 11), "bad_value:n");
  // Decoding leaves +3 here and a space before the 3 in blank; neither counts as a number.
  EXPECT_EQ(refusal("plus", 0, 9), "bad_value:plus");
  EXPECT_EQ(refusal("blank", 0, 9), "bad_value:blank");
  EXPECT_EQ(refusal("tail", 0, 9), "bad_value:tail");
  EXPECT_EQ(refusal("big", 0, std::numeric_limits<std::int32_t>::max()), "bad_value:big");
  EXPECT_EQ(refusal("e", 0, 9), "bad_value:e");
  EXPECT_EQ(refusal("absent", 0, 9), "missing_key:absent");
}

TEST(FormFieldsTest, MultipartValuesLoseTheClientsTrailingLineBreaks) {
  // The length of 6 keeps the final zero byte; file contents also keep the line break that color2
  // loses.
  const FormFields form = FormFields::fromParts({{"color2", "16777215\r\n"}, {"name", "Sky"}},
                                                {{"logo", std::string("png\r\n\0", 6)}});
  EXPECT_EQ(form.int32("color2", 0, 0xffffff), 0xffffff);
  EXPECT_EQ(form.text("name"), "Sky");
  EXPECT_EQ(form.file("logo"), std::string("png\r\n\0", 6));
}

}  // namespace
}  // namespace vantorra::standin
