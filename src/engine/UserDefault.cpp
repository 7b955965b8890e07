/*
 * Holds settings as one JSON object in memory and mirrors it to a file. The constructor and
 * setPath both go through load, which starts from an empty object and fills it if the file parses.
 * The setters pass through store, which refuses password keys, skips unchanged values and
 * otherwise writes the whole file. dirty_ records a failed write, so that flush, or a later set or
 * remove that changes nothing, tries again. Getters read memory only and check the stored JSON
 * type before converting.
 */
#include "engine/UserDefault.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/FileUtils.h"

namespace vantorra {

namespace fs = std::filesystem;
using nlohmann::json;

// Defined here so that the header needs no JSON library. The value must stay an object, as lookups
// by key rely on it.
struct UserDefault::Values {
  json object = json::object();
};

namespace {

// "PASSWORD", "passwd", "CHECK_USER_PW" and the like.
bool namesPassword(const std::string& key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto endsWith = [&](const char* tail) {
    std::string t(tail);
    return lower.size() >= t.size() && lower.compare(lower.size() - t.size(), t.size(), t) == 0;
  };
  // "passw" counts anywhere in the key, but "pw" only as the whole key or after a final
  // underscore: "check_user_pw" is refused, "pwm_rate" is stored.
  return lower.find("passw") != std::string::npos || endsWith("_pw") || lower == "pw";
}

// A float is kept as the double of its shortest decimal form, so the file shows 0.1 rather than
// 0.10000000149011612, and reads back as the same float.
double widenFloat(float value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double wide = value;
  if (written.ec == std::errc()) {
    double parsed = 0;
    auto read = std::from_chars(text, written.ptr, parsed);
    // The short form is used only if it converts back to the same float; otherwise the plain
    // widened value stands.
    if (read.ec == std::errc() && static_cast<float>(parsed) == value) wide = parsed;
  }
  return wide;
}

std::string damagedName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string base = fmt::format("{}.damaged-{}", path, stamp);
  std::string name = base;
  std::error_code ec;
  // A second damaged file within the same second gets "-2", the next "-3". An error from exists
  // reads as false and ends the search.
  for (int n = 2; fs::exists(name, ec); ++n) name = fmt::format("{}-{}", base, n);
  return name;
}

}  // namespace

UserDefault& UserDefault::instance() {
  // The folder and file name are joined as they are, so configPath must end with a separator.
  static UserDefault settings(FileUtils::instance().configPath() + "settings.json");
  return settings;
}

UserDefault::UserDefault(std::string path)
    : path_(std::move(path)), values_(std::make_unique<Values>()) {
  load();
}

// Defined where Values is complete, which unique_ptr needs in order to delete it.
UserDefault::~UserDefault() = default;

// Values not yet written to the old path are dropped by the load, so flush first if they matter.
void UserDefault::setPath(std::string path) {
  path_ = std::move(path);
  load();
}

void UserDefault::load() {
  values_->object = json::object();
  dirty_ = false;
  damagedCopy_.clear();
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  bool readable = static_cast<bool>(in);
  std::string text = buffer.str();
  // The false turns exceptions off: bad text gives a discarded value instead. An empty file, or
  // one whose top level is an array, therefore counts as damaged too.
  json parsed = readable ? json::parse(text, nullptr, false) : json();
  if (readable && !parsed.is_discarded() && parsed.is_object()) {
    values_->object = std::move(parsed);
    return;
  }
  // Kept aside before anything can overwrite it; the defaults apply.
  damagedCopy_ = damagedName(path_);
  if (std::rename(path_.c_str(), damagedCopy_.c_str()) != 0) damagedCopy_.clear();
  std::fprintf(
      stderr, "settings file %s is damaged; %s\n", path_.c_str(),
      damagedCopy_.empty() ? "it could not be moved aside" : ("kept as " + damagedCopy_).c_str());
}

bool UserDefault::write() {
  // With the replace handler, invalid UTF-8 in a string is written as the replacement character;
  // the default handler would throw.
  std::string text = values_->object.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  dirty_ = !FileUtils::writeFileAtomically(path_, text);
  return !dirty_;
}

bool UserDefault::flush() {
  return dirty_ ? write() : true;
}

template <typename T>
bool UserDefault::store(const std::string& key, const T& value) {
  if (namesPassword(key)) {
    std::fprintf(stderr, "settings: refused to store \"%s\": passwords belong to the host\n",
                 key.c_str());
    return false;
  }
  json next = value;
  auto it = values_->object.find(key);
  // The library treats 1 and 1.0 as equal, so the types are compared too; otherwise setDouble
  // after setInt would leave an integer stored. An unchanged value may still be waiting for the
  // disk, hence the flush.
  if (it != values_->object.end() && *it == next && it->type() == next.type()) return flush();
  values_->object[key] = std::move(next);
  // The new value stays in memory even if the write fails; false then means only that it is not on
  // disk.
  return write();
}

bool UserDefault::setBool(const std::string& key, bool value) {
  return store(key, value);
}
bool UserDefault::setInt(const std::string& key, std::int32_t value) {
  // Widened so that setInt and setInt64 store the same JSON type, and 7 set through one equals 7
  // set through the other.
  return store(key, static_cast<std::int64_t>(value));
}
bool UserDefault::setInt64(const std::string& key, std::int64_t value) {
  return store(key, value);
}
bool UserDefault::setFloat(const std::string& key, float value) {
  return std::isfinite(value) && store(key, widenFloat(value));
}
bool UserDefault::setDouble(const std::string& key, double value) {
  return std::isfinite(value) && store(key, value);
}
bool UserDefault::setString(const std::string& key, const std::string& value) {
  return store(key, value);
}

bool UserDefault::remove(const std::string& key) {
  if (values_->object.erase(key) == 0) return flush();
  return write();
}

bool UserDefault::has(const std::string& key) const {
  return values_->object.contains(key);
}

bool UserDefault::getBool(const std::string& key, bool fallback) const {
  auto it = values_->object.find(key);
  // There is no conversion: a stored 1 or "true" gives the fallback.
  return it != values_->object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::int64_t UserDefault::getInt64(const std::string& key, std::int64_t fallback) const {
  auto it = values_->object.find(key);
  if (it == values_->object.end()) return fallback;
  // The parser reads integers without a minus sign as unsigned, so ordinary positive values from
  // the file come this way. Anything above 9223372036854775807 would not fit and gives the
  // fallback, as does a fraction such as 2.5.
  if (it->is_number_unsigned()) {
    auto v = it->get<std::uint64_t>();
    return v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? static_cast<std::int64_t>(v)
               : fallback;
  }
  return it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

std::int32_t UserDefault::getInt(const std::string& key, std::int32_t fallback) const {
  constexpr auto kMissing = std::numeric_limits<std::int64_t>::min();
  std::int64_t v = getInt64(key, kMissing);
  // A missing key reads as kMissing, which lies below every int32.
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return fallback;
  return static_cast<std::int32_t>(v);
}

double UserDefault::getDouble(const std::string& key, double fallback) const {
  auto it = values_->object.find(key);
  // Any JSON number will do, so a stored integer 3 reads as 3.0.
  return it != values_->object.end() && it->is_number() ? it->get<double>() : fallback;
}

float UserDefault::getFloat(const std::string& key, float fallback) const {
  // Up to half a step above the largest float still rounds to it.
  constexpr double kRoundsToFinite = 0x1.ffffffp+127;
  double v = getDouble(key, std::numeric_limits<double>::infinity());
  // The infinity that stands for a missing key fails this test, and so does 1e39. The comparison
  // is strict because the limit itself would round to infinity.
  return std::fabs(v) < kRoundsToFinite ? static_cast<float>(v) : fallback;
}

std::string UserDefault::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_->object.find(key);
  return it != values_->object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace vantorra
