#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vantorra {

// Typed settings by key, kept as a JSON object in one file ("settings.json" in the config folder).
//
// Every set that changes a value writes the whole file at once, atomically (a kill in mid-write
// leaves the previous file), so nothing is lost for want of a flush; flush() only retries a write
// that failed. A get of a missing key, or of a value of another type, gives the default.
// A damaged file gives the defaults and is renamed aside ("settings.json.damaged-<time>") before
// anything is written, so the evidence survives. Numbers are written and read without the locale.
// Passwords never belong here (the host keeps them): keys that name one are refused.
class UserDefault {
 public:
  // The game's settings: FileUtils' config folder + "settings.json", read on first use.
  static UserDefault& instance();

  explicit UserDefault(std::string path);
  ~UserDefault();
  UserDefault(const UserDefault&) = delete;
  UserDefault& operator=(const UserDefault&) = delete;

  bool getBool(const std::string& key, bool fallback = false) const;
  std::int32_t getInt(const std::string& key, std::int32_t fallback = 0) const;
  std::int64_t getInt64(const std::string& key, std::int64_t fallback = 0) const;
  float getFloat(const std::string& key, float fallback = 0) const;
  double getDouble(const std::string& key, double fallback = 0) const;
  std::string getString(const std::string& key, const std::string& fallback = {}) const;
  bool has(const std::string& key) const;

  // Each returns true when the value is stored and on disk. Non-finite numbers are refused
  // (JSON has no place for them).
  bool setBool(const std::string& key, bool value);
  bool setInt(const std::string& key, std::int32_t value);
  bool setInt64(const std::string& key, std::int64_t value);
  bool setFloat(const std::string& key, float value);
  bool setDouble(const std::string& key, double value);
  bool setString(const std::string& key, const std::string& value);
  bool remove(const std::string& key);

  // Writes again when an earlier write failed; true when the file holds every value.
  bool flush();

  const std::string& path() const { return path_; }
  // Reads the settings of another file (a changed config folder, tests).
  void setPath(std::string path);
  // The name a damaged file was moved to on reading; empty when it was whole or missing.
  const std::string& damagedCopy() const { return damagedCopy_; }

 private:
  struct Values;
  void load();
  bool write();
  template <typename T>
  bool store(const std::string& key, const T& value);

  std::string path_;
  std::unique_ptr<Values> values_;
  bool dirty_ = false;
  std::string damagedCopy_;
};

}  // namespace vantorra
