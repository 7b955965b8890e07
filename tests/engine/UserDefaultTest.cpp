/*
 * Tests a settings store that keeps its values in a JSON file, using real files in temporary
 * directories. Where a value has to last, one UserDefault writes it and a second one built on the
 * same path reads it, so the answer comes from the disk and not from memory. Other tests put bytes
 * into the file first, or read its raw text afterwards, to check damage, interrupted writes,
 * refused keys and number formatting.
 */
#include "engine/UserDefault.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <optional>
#include <sstream>

#include "support/TempDir.h"

namespace vantorra {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that can't be opened gives an empty
// string, the same as an empty file.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The stream is a temporary, so it is flushed and closed before the function returns and a
// UserDefault built next sees all the bytes. Existing content is replaced.
void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Returns full paths in the directory's own order, which is unspecified, so callers must not rely
// on which copy comes first.
std::vector<std::string> damagedCopies(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (name.find(".damaged") != std::string::npos) names.push_back(entry.path().string());
  }
  return names;
}

class UserDefaultTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  // Built from dir, so dir has to stay declared above it.
  std::string file = dir.file("settings.json");
};

TEST_F(UserDefaultTest, EveryTypeSurvivesARestart) {
  const std::string utf8 = "한국어 \"quoted\" \\ back\nslash ✈";
  {
    UserDefault settings(file);
    EXPECT_TRUE(settings.setBool("on", true));
    EXPECT_TRUE(settings.setBool("off", false));
    EXPECT_TRUE(settings.setInt("low", std::numeric_limits<int32_t>::min()));
    EXPECT_TRUE(settings.setInt("high", std::numeric_limits<int32_t>::max()));
    EXPECT_TRUE(settings.setInt64("wide", std::numeric_limits<int64_t>::min()));
    EXPECT_TRUE(settings.setInt64("wider", std::numeric_limits<int64_t>::max()));
    EXPECT_TRUE(settings.setFloat("tenth", 0.1f));
    // Below the smallest normal float (about 1.18e-38), so this checks that a subnormal value
    // comes back exactly.
    EXPECT_TRUE(settings.setFloat("tiny", 1e-38f));
    EXPECT_TRUE(settings.setFloat("huge", std::numeric_limits<float>::max()));
    EXPECT_TRUE(settings.setFloat("third", 1.0f / 3));
    // The sum is 0.30000000000000004, which needs 17 significant digits to read back equal.
    EXPECT_TRUE(settings.setDouble("precise", 0.1 + 0.2));
    EXPECT_TRUE(settings.setDouble("big", 1e300));
    EXPECT_TRUE(settings.setString("text", utf8));
    EXPECT_TRUE(settings.setString("empty", ""));
    EXPECT_TRUE(settings.setInt("gone", 5));
    EXPECT_TRUE(settings.remove("gone"));
    // JSON has no way to write NaN or infinity, so the setters must refuse them and, as checked
    // below, leave no key behind.
    EXPECT_FALSE(settings.setDouble("nan", std::nan("")));
    EXPECT_FALSE(settings.setFloat("inf", std::numeric_limits<float>::infinity()));
  }
  UserDefault settings(file);
  EXPECT_TRUE(settings.getBool("on"));
  // The default is the opposite of the stored value, so a lost key would fail here instead of
  // passing by luck.
  EXPECT_FALSE(settings.getBool("off", true));
  EXPECT_EQ(settings.getInt("low"), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(settings.getInt("high"), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(settings.getInt64("wide"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(settings.getInt64("wider"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(settings.getFloat("tenth"), 0.1f);
  EXPECT_EQ(settings.getFloat("tiny"), 1e-38f);
  EXPECT_EQ(settings.getFloat("huge"), std::numeric_limits<float>::max());
  EXPECT_EQ(settings.getFloat("third"), 1.0f / 3);
  EXPECT_EQ(settings.getDouble("precise"), 0.1 + 0.2);
  EXPECT_EQ(settings.getDouble("big"), 1e300);
  EXPECT_EQ(settings.getString("text"), utf8);
  EXPECT_EQ(settings.getString("empty", "x"), "");
  EXPECT_FALSE(settings.has("gone"));
  EXPECT_FALSE(settings.has("nan"));
  EXPECT_FALSE(settings.has("inf"));
  // The file shows floats as they were typed, not widened.
  std::string text = readAll(file);
  // The comma proves that the number ends after "0.1", which needs another entry behind it.
  // Widened to double, 0.1f would read 0.10000000149011612 and be caught by the next check.
  EXPECT_NE(text.find("0.1,"), std::string::npos) << text;
  EXPECT_EQ(text.find("0.100000"), std::string::npos) << text;
}

TEST_F(UserDefaultTest, MissingKeysAndOtherTypesGiveTheDefault) {
  writeAll(file, R"({"flag": true, "count": 7, "ratio": 0.5, "name": "A", "wide": 5000000000,
                     "unsigned": 18446744073709551615, "nothing": null, "list": [1]})");
  UserDefault settings(file);
  // One row holds a key and what each getter must return for it. An integer such as 7 also answers
  // the float getters, but 0.5 is not cut down to an int. 5000000000 is beyond int32_t, so getInt
  // gives -1 while getInt64 returns it; 18446744073709551615 is beyond int64_t too and is left to
  // the floating getters.
  struct Case {
    const char* key;
    bool b;
    int32_t i;
    int64_t i64;
    float f;
    double d;
    std::string s;
  };
  // Asked with the defaults false, -1, -1, -1, -1 and "?".
  const Case cases[] = {
      {"absent", false, -1, -1, -1, -1, "?"},
      {"flag", true, -1, -1, -1, -1, "?"},
      {"count", false, 7, 7, 7, 7, "?"},
      {"ratio", false, -1, -1, 0.5f, 0.5, "?"},
      {"name", false, -1, -1, -1, -1, "A"},
      {"wide", false, -1, 5000000000, 5e9f, 5e9, "?"},
      {"unsigned", false, -1, -1, 1.8446744e19f, 1.8446744073709552e19, "?"},
      {"nothing", false, -1, -1, -1, -1, "?"},
      {"list", false, -1, -1, -1, -1, "?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(settings.getBool(c.key, false), c.b);
    EXPECT_EQ(settings.getInt(c.key, -1), c.i);
    EXPECT_EQ(settings.getInt64(c.key, -1), c.i64);
    EXPECT_EQ(settings.getFloat(c.key, -1), c.f);
    EXPECT_EQ(settings.getDouble(c.key, -1), c.d);
    EXPECT_EQ(settings.getString(c.key, "?"), c.s);
  }
}

TEST_F(UserDefaultTest, DamagedFileIsKeptAsideAndDefaultsApply) {
  // Valid JSON counts as damaged as well when its top level is an array or a string instead of an
  // object. The last case passes its length because the bytes include a NUL, where a plain C
  // string would end.
  const std::string cases[] = {
      "",
      "{\"MUSIC_STATE\": true, \"MAP_ST",
      "not json at all",
      "[1, 2, 3]",
      "\"just a string\"",
      std::string("\x00\xff\x10{", 4),
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged);
    // A folder for each case, so that exactly one damaged copy can be expected below.
    test::TempDir folder;
    std::string path = folder.file("settings.json");
    writeAll(path, damaged);
    UserDefault settings(path);
    EXPECT_EQ(settings.getInt("MAP_STYLE", 3), 3);
    // The truncated case does contain "MUSIC_STATE": true, yet the default applies: nothing is
    // salvaged from a file that doesn't parse.
    EXPECT_FALSE(settings.getBool("MUSIC_STATE"));
    ASSERT_FALSE(settings.damagedCopy().empty());
    EXPECT_TRUE(settings.setInt("MAP_STYLE", 1));
    auto copies = damagedCopies(folder.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], settings.damagedCopy());
    EXPECT_EQ(readAll(copies[0]), damaged);
    EXPECT_EQ(UserDefault(path).getInt("MAP_STYLE"), 1);
  }

  // Damaged twice within the same second: both copies stay.
  writeAll(file, "{broken");
  UserDefault first(file);
  writeAll(file, "{broken again");
  UserDefault second(file);
  auto copies = damagedCopies(dir.path());
  ASSERT_EQ(copies.size(), 2u);
  // Compared with each other and not with fixed texts, since the directory order is unspecified; a
  // difference shows that neither copy overwrote the other.
  EXPECT_NE(readAll(copies[0]), readAll(copies[1]));
}

TEST_F(UserDefaultTest, InterruptedWriteLeavesTheOldSettings) {
  {
    UserDefault settings(file);
    settings.setString("CHECK_USER_ID", "pilot");
    settings.setInt("MAP_STYLE", 2);
  }
  // A write that died after starting its temporary file.
  std::string half = readAll(file);
  half.resize(half.size() / 2);
  // The leftover sits beside the intact settings. Loading must ignore it, and the next successful
  // write must leave no such file behind.
  writeAll(file + ".part", half);
  {
    UserDefault settings(file);
    EXPECT_TRUE(settings.damagedCopy().empty());
    EXPECT_EQ(settings.getString("CHECK_USER_ID"), "pilot");
    EXPECT_EQ(settings.getInt("MAP_STYLE"), 2);
    EXPECT_TRUE(settings.setInt("MAP_STYLE", 3));
  }
  EXPECT_EQ(UserDefault(file).getInt("MAP_STYLE"), 3);
  EXPECT_FALSE(fs::exists(file + ".part"));
}

TEST_F(UserDefaultTest, KilledWriterNeverLeavesAHalfFile) {
  {
    // Seeds the file so that a child killed before its first write still leaves a valid round of
    // -1.
    UserDefault settings(file);
    settings.setInt("round", -1);
  }
  for (int round = 0; round < 8; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Writes as fast as it can until killed; each version is consistent in itself.
      UserDefault settings(file);
      // Goes on from the last recorded round and has no exit, so the child never falls through
      // into the parent's checks.
      for (int i = settings.getInt("round", -1) + 1;; ++i) {
        // The filler is set before the round number, so a kill between the two leaves the filler
        // one step ahead. With 27 recorded, the letter is 'b' (27 % 26 = 1) or already 'c'.
        settings.setString("filler", std::string(20000, static_cast<char>('a' + i % 26)));
        settings.setInt("round", i);
      }
    }
    // The delay grows from 3 ms to 20.5 ms over the eight rounds, so the kill lands at different
    // points of the writing.
    usleep(static_cast<useconds_t>(3000 + round * 2500));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that nothing writes while the file is read back.
    waitpid(child, &status, 0);
    UserDefault settings(file);
    ASSERT_TRUE(settings.damagedCopy().empty()) << "round " << round;
    // The default -2 lies below the seed -1, so a lost key fails the check that follows.
    int written = settings.getInt("round", -2);
    std::string filler = settings.getString("filler");
    EXPECT_GE(written, -1);
    if (written >= 0) {
      // The filler of the last whole write: the same letter, or already the next one.
      char letter = filler.empty() ? '?' : filler[0];
      EXPECT_TRUE(letter == 'a' + written % 26 || letter == 'a' + (written + 1) % 26) << letter;
      EXPECT_EQ(filler, std::string(20000, letter));
    }
  }
}

TEST_F(UserDefaultTest, PasswordsAreNeverStored) {
  UserDefault settings(file);
  for (const char* key : {"CHECK_USER_PW", "password", "userPasswd", "PW"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(settings.setString(key, "hunter2"));
    EXPECT_FALSE(settings.has(key));
  }
  // An accepted write makes sure there is a file to search; a missing one would read as empty and
  // pass for the wrong reason.
  EXPECT_TRUE(settings.setString("CHECK_USER_ID", "pilot"));
  EXPECT_EQ(readAll(file).find("hunter2"), std::string::npos);
}

// A German number locale (decimal comma) for the length of a test. glibc finds locales made with
// localedef through LOCPATH, so one is made when the system has none installed.
class GermanNumbers {
 public:
  GermanNumbers() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
      if (use(name)) return;
    std::string command =
        "localedef -i de_DE -f UTF-8 " + dir_.file("de_DE.UTF-8") + " >/dev/null 2>&1";
    // Without localedef or its German sources the object stays inactive, and the test is skipped
    // instead of failing.
    if (std::system(command.c_str()) != 0) return;
    const char* old = std::getenv("LOCPATH");
    // Copied into a string before setenv, which may invalidate the pointer that getenv returned.
    oldLocpath_ = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("LOCPATH", dir_.path().c_str(), 1);
    use("de_DE.UTF-8");
  }
  ~GermanNumbers() {
    // Both the C and the C++ global locale go back to the classic one, so that later tests in this
    // process see a decimal point. dir_ is destroyed after this body, so the locale files outlast
    // their use.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    if (oldLocpath_)
      setenv("LOCPATH", oldLocpath_->c_str(), 1);
    else
      unsetenv("LOCPATH");
  }
  bool active() const { return active_; }

 private:
  // Sets the locale for C functions such as snprintf, then for C++ streams; if the C++ library
  // rejects the name, the C setting alone remains. Success is judged by the decimal comma and not
  // by the name being accepted.
  bool use(const char* name) {
    if (!std::setlocale(LC_ALL, name)) return false;
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
    }
    active_ = std::localeconv()->decimal_point == std::string(",");
    return active_;
  }
  test::TempDir dir_;
  std::optional<std::string> oldLocpath_;
  bool active_ = false;
};

TEST_F(UserDefaultTest, NumbersIgnoreTheLocale) {
  writeAll(file, R"({"MUSIC_VOLUM": 0.25, "scale": 1.5e-3})");
  GermanNumbers german;
  if (!german.active()) GTEST_SKIP() << "no German locale can be had on this system";
  char sample[16];
  // Proves that the comma is in force; without it the checks below would pass and say nothing.
  // Under this locale strtod would stop at the point and read 0.25 as 0.
  std::snprintf(sample, sizeof sample, "%.1f", 0.5);
  ASSERT_STREQ(sample, "0,5");

  UserDefault settings(file);
  EXPECT_EQ(settings.getFloat("MUSIC_VOLUM"), 0.25f);
  EXPECT_EQ(settings.getDouble("scale"), 1.5e-3);
  settings.setFloat("MUSIC_VOLUM", 0.75f);
  settings.setDouble("ratio", 2.5);
  std::string text = readAll(file);
  EXPECT_NE(text.find("0.75"), std::string::npos) << text;
  EXPECT_NE(text.find("2.5"), std::string::npos) << text;
  EXPECT_EQ(text.find("0,75"), std::string::npos) << text;
  UserDefault again(file);
  EXPECT_EQ(again.getFloat("MUSIC_VOLUM"), 0.75f);
  EXPECT_EQ(again.getDouble("ratio"), 2.5);
}

}  // namespace
}  // namespace vantorra
