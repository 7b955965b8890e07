#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantorra::art {

// The key=value words of a manifest line. Every key must be read by the part: one that is not
// is a typing error in the manifest and stops the build.
class Params {
 public:
  static Params parse(const std::vector<std::string>& words);

  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::string text(const std::string& key) const;  // required
  std::string text(const std::string& key, const std::string& fallback) const;
  double number(const std::string& key, double fallback) const;
  // Exactly `count` comma-separated numbers; a missing key gives `fallback` (required if empty).
  std::vector<double> numbers(const std::string& key, size_t count,
                              std::vector<double> fallback = {}) const;
  // Any number of comma-separated numbers; none when the key is missing.
  std::vector<double> list(const std::string& key) const;
  // Throws for keys that no part read.
  void checkAllRead() const;
  // The values, for text templates.
  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  const std::string* find(const std::string& key) const;

  std::map<std::string, std::string> values_;
  mutable std::set<std::string> read_;
};

}  // namespace vantorra::art
