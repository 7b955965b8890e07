#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vantorra {

// One value of a property list: text, a number, a truth value, a date, bytes, or an array or
// dictionary of further values. A default-made value is "none", which is also what every lookup
// that finds nothing gives, so lookups chain: list["frames"]["a.png"]["rotated"].asBool().
class PlistValue {
 public:
  enum class Type { kNone, kString, kInteger, kReal, kBoolean, kDate, kData, kArray, kDict };
  using Array = std::vector<PlistValue>;
  using Dict = std::map<std::string, PlistValue>;
  using Bytes = std::vector<uint8_t>;

  PlistValue() = default;
  PlistValue(std::string text) : value_(std::move(text)) {}
  PlistValue(const char* text) : value_(std::string(text)) {}
  PlistValue(int64_t number) : value_(number) {}
  PlistValue(int number) : value_(static_cast<int64_t>(number)) {}
  PlistValue(double number) : value_(number) {}
  PlistValue(bool truth) : value_(truth) {}
  PlistValue(Bytes bytes) : value_(std::move(bytes)) {}
  PlistValue(Array items) : value_(std::move(items)) {}
  PlistValue(Dict entries) : value_(std::move(entries)) {}
  // Seconds since 1970-01-01 00:00:00 UTC.
  static PlistValue date(int64_t seconds);

  Type type() const { return static_cast<Type>(value_.index()); }
  bool isNone() const { return type() == Type::kNone; }
  bool isDict() const { return type() == Type::kDict; }
  bool isArray() const { return type() == Type::kArray; }

  // Typed reads. Plain conversions are made (a number written as text, an integer read as a real,
  // a number read as text); anything else gives the fallback.
  std::string asString(const std::string& fallback = {}) const;
  int64_t asInteger(int64_t fallback = 0) const;
  double asReal(double fallback = 0) const;
  bool asBool(bool fallback = false) const;
  // Seconds since 1970 (UTC) of a date.
  int64_t asDate(int64_t fallback = 0) const;
  // Empty unless the value is of that kind.
  const Bytes& asData() const;
  const Array& asArray() const;
  const Dict& asDict() const;

  // The entry of a dictionary, the item of an array; none when absent.
  const PlistValue& operator[](const std::string& key) const;
  const PlistValue& operator[](const char* key) const { return (*this)[std::string(key)]; }
  const PlistValue& at(size_t index) const;
  bool contains(const std::string& key) const;
  // Entries of a dictionary or items of an array.
  size_t size() const;

  // Building: a none value becomes a dictionary or an array on first use.
  PlistValue& set(const std::string& key, PlistValue value);
  PlistValue& append(PlistValue value);

  bool operator==(const PlistValue& other) const;

 private:
  struct Date {
    int64_t seconds = 0;
    bool operator==(const Date&) const = default;
  };
  // Alternatives in the order of Type.
  std::variant<std::monostate, std::string, int64_t, double, bool, Date, Bytes, Array, Dict> value_;

  friend class PropertyList;
};

// The XML form of property lists, as the art build writes sprite sheets and Info.plist.
class PropertyList {
 public:
  // Reads a file through the resource search paths (or an absolute path). A missing or damaged
  // file gives nothing.
  static std::optional<PlistValue> load(const std::string& name);
  static std::optional<PlistValue> parse(std::string_view xml);
  static std::string toXml(const PlistValue& root);
  // Written to a temporary file and renamed over the target.
  static bool write(const PlistValue& root, const std::string& path);
};

}  // namespace vantorra
