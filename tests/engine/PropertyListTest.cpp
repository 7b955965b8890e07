/*
 * Covers reading and writing property lists: XML text becomes a tree of PlistValue, accessors
 * convert its values or give a fallback, and toXml or write turns a tree back into text. Reading
 * returns an optional that is empty for damaged input, so cases assert the root before using it.
 * Below the root no such checks are needed, because lookups of absent entries can be chained.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/FileUtils.h"
#include "engine/PropertyList.h"
#include "support/TempDir.h"

namespace vantorra {
namespace {

// Supplies a well-formed envelope, so that in the damaged cases the fault lies in the body alone.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body +
         "\n</plist>\n";
}

TEST(PropertyListTest, ReadsEveryKindOfValue) {
  auto root = PropertyList::parse(plist(R"(<dict>
    <key>name</key><string>Fish &amp; Chips &lt;3</string>
    <key>padded</key><string>  two  </string>
    <key>empty</key><string/>
    <key>count</key><integer>-42</integer>
    <key>big</key><integer>9007199254740993</integer>
    <key>ratio</key><real>0.5</real>
    <key>tiny</key><real>-1.25e-3</real>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>leap</key><date>2024-02-29T23:59:59Z</date>
    <key>first</key><date>1960-01-01T00:00:00Z</date>
    <key>bytes</key><data>
      SGVs
      bG8=
    </data>
    <key>list</key><array><integer>1</integer><string>two</string><array/></array>
    <key>nested</key><dict><key>deeper</key><dict><key>x</key><integer>7</integer></dict></dict>
  </dict>)"));
  ASSERT_TRUE(root.has_value());
  const PlistValue& v = *root;
  EXPECT_EQ(v["name"].asString(), "Fish & Chips <3");
  EXPECT_EQ(v["padded"].asString(), "  two  ");
  EXPECT_EQ(v["empty"].type(), PlistValue::Type::kString);
  EXPECT_EQ(v["count"].asInteger(), -42);
  // This is 2^53 + 1, which a double cannot hold; reading it by way of a double would give ...992.
  EXPECT_EQ(v["big"].asInteger(), 9007199254740993);
  EXPECT_EQ(v["ratio"].asReal(), 0.5);
  EXPECT_EQ(v["tiny"].asReal(), -1.25e-3);
  // The fallback is the opposite of the expected value here and on the next line, so falling back
  // cannot pass for reading.
  EXPECT_TRUE(v["yes"].asBool(false));
  EXPECT_FALSE(v["no"].asBool(true));
  // The last second of a leap day, one short of 1709251200, which is midnight on 1 March 2024.
  EXPECT_EQ(v["leap"].asDate(), 1709251199);
  // Dates before 1970 are negative: ten years with three leap days are 3653 days, times 86400
  // seconds.
  EXPECT_EQ(v["first"].asDate(), -315619200);
  // The encoded text is split over two indented lines, so whitespace inside the element must be
  // skipped.
  EXPECT_EQ(v["bytes"].asData(), (PlistValue::Bytes{'H', 'e', 'l', 'l', 'o'}));
  EXPECT_EQ(v["list"].size(), 3u);
  EXPECT_EQ(v["list"].at(1).asString(), "two");
  EXPECT_TRUE(v["list"].at(2).isArray());
  EXPECT_EQ(v["nested"]["deeper"]["x"].asInteger(), 7);
  // Counts the top-level keys; the contents of list and nested do not add to it.
  EXPECT_EQ(v.size(), 14u);
}

TEST(PropertyListTest, AbsentOrMismatchedValuesGiveTheFallback) {
  auto root =
      PropertyList::parse(plist("<dict><key>text</key><string>abc</string><key>list</key><array/>"
                                "<key>sub</key><dict/></dict>"));
  ASSERT_TRUE(root.has_value());
  const PlistValue& v = *root;
  EXPECT_EQ(v["missing"].asString("dflt"), "dflt");
  // Indexing an absent value gives another absent value, so the chain runs to its end and the
  // fallback 5 comes out there.
  EXPECT_EQ(v["missing"]["deeper"]["still"].asInteger(5), 5);
  EXPECT_EQ(v["text"].asInteger(7), 7);
  EXPECT_EQ(v["text"].asReal(1.5), 1.5);
  EXPECT_TRUE(v["text"].asBool(true));
  EXPECT_EQ(v["sub"].asString("x"), "x");
  EXPECT_EQ(v["list"].at(3).asString("none"), "none");
  EXPECT_TRUE(v["text"]["key"].isNone());
  // Asking for the wrong container gives an empty one, so callers can loop over the result without
  // checking the type first.
  EXPECT_TRUE(v["text"].asDict().empty());
  EXPECT_TRUE(v["sub"].asArray().empty());
  EXPECT_FALSE(v.contains("missing"));
}

TEST(PropertyListTest, PlainConversionsBetweenKinds) {
  auto root = PropertyList::parse(plist(R"(<dict>
    <key>s12</key><string>12</string>
    <key>s15</key><string>1.5</string>
    <key>strue</key><string>true</string>
    <key>i3</key><integer>3</integer>
    <key>r29</key><real>-2.9</real>
    <key>huge</key><real>1e300</real>
    <key>t</key><true/>
  </dict>)"));
  ASSERT_TRUE(root.has_value());
  const PlistValue& v = *root;
  EXPECT_EQ(v["s12"].asInteger(), 12);
  EXPECT_EQ(v["s12"].asReal(), 12.0);
  EXPECT_EQ(v["s15"].asReal(), 1.5);
  // Text holding a fraction still converts, dropping the fraction: "1.5" gives 1.
  EXPECT_EQ(v["s15"].asInteger(), 1);
  EXPECT_TRUE(v["strue"].asBool());
  EXPECT_EQ(v["i3"].asReal(), 3.0);
  EXPECT_EQ(v["i3"].asString(), "3");
  EXPECT_TRUE(v["i3"].asBool());
  // Rounding is towards zero, so -2.9 gives -2 and not -3.
  EXPECT_EQ(v["r29"].asInteger(), -2);
  EXPECT_EQ(v["huge"].asInteger(-1), -1);  // out of range is no plain conversion
  EXPECT_EQ(v["t"].asInteger(), 1);
}

TEST(PropertyListTest, DamagedTextGivesNothing) {
  std::string deep;
  // The nesting is balanced and its tags are valid, so it is the depth of 5000 that must be
  // refused; unbounded recursion could exhaust the stack.
  for (int i = 0; i < 5000; ++i) deep += "<array>";
  for (int i = 0; i < 5000; ++i) deep += "</array>";
  std::string whole = plist("<dict><key>a</key><integer>1</integer></dict>");
  // Covers empty, foreign and truncated text as well as faults in structure, such as a key without
  // a value or two roots, and in single values, such as month 13 or an integer beyond 64 bits.
  for (const std::string& text : {
           std::string(),
           std::string("not xml at all"),
           std::string("bplist00\xd1\x01\x02", 11),
           whole.substr(0, whole.size() / 2),
           plist(""),
           plist("<dict><key>a</key></dict>"),
           plist("<dict><string>value without key</string></dict>"),
           plist("<dict>stray<key>a</key><integer>1</integer></dict>"),
           plist("<integer>12x</integer>"),
           plist("<integer>99999999999999999999</integer>"),
           plist("<real>1,5</real>"),
           plist("<date>yesterday</date>"),
           plist("<date>2024-13-01T00:00:00Z</date>"),
           plist("<data>@@@@</data>"),
           plist("<dict><key>a</key><blob/></dict>"),
           plist("<string>one</string><string>two</string>"),
           plist(deep),
       }) {
    // Printing at most 80 characters keeps the deeply nested case from flooding the failure
    // output.
    EXPECT_FALSE(PropertyList::parse(text).has_value()) << text.substr(0, 80);
  }
  EXPECT_FALSE(PropertyList::load("no such file.plist").has_value());
}

TEST(PropertyListTest, WritesWhatItReads) {
  PlistValue inner;
  inner.set("rotated", true).set("frame", "{{1,2},{3,4}}");
  PlistValue list;
  // Values at the edges of number formatting: the lowest 64-bit integer, whose magnitude has no
  // positive counterpart, and reals that must be written with enough digits to read back equal.
  list.append(int64_t{std::numeric_limits<int64_t>::min()}).append(0.1).append(1e300);
  list.append(-0.0).append(PlistValue::Array{}).append(PlistValue::Dict{});
  PlistValue root;
  // Markup characters need escaping to survive the trip, and the non-ASCII text must come back
  // unchanged.
  root.set("text", "<tag> & \"quotes\" 한국어 ✈")
      .set("spaces", "  kept  ")
      .set("count", 200)
      .set("when", PlistValue::date(-1))
      .set("blob", PlistValue::Bytes{0, 1, 2, 250, 255})
      .set("list", list)
      .set("frames", PlistValue::Dict{{"a.png", inner}});
  std::string xml = PropertyList::toXml(root);
  auto back = PropertyList::parse(xml);
  ASSERT_TRUE(back.has_value()) << xml;
  EXPECT_EQ(*back, root) << xml;
  // One second before the epoch has to borrow from the previous day, so a negative time lands in
  // 1969.
  EXPECT_EQ((*back)["when"].asString(), "1969-12-31T23:59:59Z");

  test::TempDir dir;
  std::string path = dir.file("written.plist");
  // Sends the same tree through a file, so write and load must agree with each other as toXml and
  // parse do.
  ASSERT_TRUE(PropertyList::write(root, path));
  auto loaded = PropertyList::load(path);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, root);
}

TEST(PropertyListTest, FindsFilesThroughTheSearchPaths) {
  // Changes the shared FileUtils instance; the bare file name below is resolved against this
  // directory.
  FileUtils::instance().setSearchPaths({VANTORRA_TEST_DATA});
  auto info = PropertyList::load("Info.plist");
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ((*info)["CFBundleVersion"].asString(), "1.0.7");
}

}  // namespace
}  // namespace vantorra
