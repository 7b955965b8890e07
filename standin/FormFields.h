#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vantorra::standin {

// The fields of a request body, by key. A form body is split at "&" into "key=value" fields;
// "+" stands for a blank and "%xx" for the byte of those two hex digits ("%25", "%26" and "%2b"
// are how the client sends "%", "&" and "+"). A "%" not followed by two hex digits stays as it is.
class FormFields {
 public:
  FormFields() = default;

  // Nothing when a key comes twice: which one was meant cannot be told.
  static std::optional<FormFields> parse(std::string_view body);
  // The fields of a multipart body, taken as they came but for the line break the client leaves
  // at the end of a value, and its files, byte for byte.
  static FormFields fromParts(std::map<std::string, std::string> parts,
                              std::map<std::string, std::string> files);

  bool has(const std::string& key) const { return fields_.count(key) != 0; }
  const std::string* find(const std::string& key) const;

  // Each throws RequestError: "missing_key:<key>" when the key is absent, "bad_value:<key>" when
  // the value is not a decimal integer in [low, high] or not a text of the given bounds.
  const std::string& text(const std::string& key) const;
  std::int64_t integer(const std::string& key, std::int64_t low, std::int64_t high) const;
  std::int32_t int32(const std::string& key, std::int32_t low, std::int32_t high) const {
    return static_cast<std::int32_t>(integer(key, low, high));
  }
  std::optional<std::int64_t> optionalInteger(const std::string& key, std::int64_t low,
                                              std::int64_t high) const;
  // The bytes of a file of a multipart body; throws RequestError "missing_key:<key>".
  const std::string& file(const std::string& key) const;

 private:
  std::map<std::string, std::string, std::less<>> fields_;
  std::map<std::string, std::string, std::less<>> files_;
};

// "+" to a blank, "%xx" to its byte.
std::string decodeFormValue(std::string_view value);

// A decimal integer, an optional "-" then digits and nothing else; nothing when it is not one or
// lies outside [low, high].
std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low,
                                         std::int64_t high);

}  // namespace vantorra::standin
