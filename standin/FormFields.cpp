/*
 * Turns request bodies into looked-up, checked values. parse splits and decodes a form body, while
 * fromParts takes multipart fields and files that are already separated. Handlers then read
 * through text, integer and file, which throw a RequestError naming the key, so a bad request ends
 * at the first field that fails. Fields and files are kept apart: has and find look at fields
 * alone.
 */
#include "standin/FormFields.h"

#include <charconv>

#include "standin/RequestError.h"

namespace vantorra::standin {

namespace {

// -1 marks a character that is no hex digit; decodeFormValue relies on it to leave such a "%"
// alone.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string decodeFormValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < value.size() && hexDigit(value[i + 1]) >= 0 &&
               hexDigit(value[i + 2]) >= 0) {
      // "%2b" gives 2 * 16 + 11 = 43, the code of "+". Since the output is not scanned again,
      // "%2541" becomes "%41" and not "A".
      out += static_cast<char>(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::int64_t> parseInteger(std::string_view text, std::int64_t low,
                                         std::int64_t high) {
  if (text.empty()) return std::nullopt;
  // from_chars takes a "-" but no "+", no blanks and no other sign of a number.
  std::int64_t value = 0;
  // A number too large for 64 bits comes back as an error, and "12x" stops before the "x", so end
  // falls short of the text's end.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<FormFields> FormFields::parse(std::string_view body) {
  FormFields form;
  while (!body.empty()) {
    const std::size_t amp = body.find('&');
    // Without a further "&", amp is npos and substr takes all the rest.
    const std::string_view field = body.substr(0, amp);
    body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    if (field.empty()) continue;
    const std::size_t equals = field.find('=');
    // Split first and decoded afterwards, so an encoded "&" or "=" stays part of its key or value.
    std::string key = decodeFormValue(field.substr(0, equals));
    std::string value = equals == std::string_view::npos
                            ? std::string()
                            : decodeFormValue(field.substr(equals + 1));
    // Keys are compared decoded: "a=1&%61=2" names "a" twice and is refused. A key without "=" has
    // an empty value.
    if (!form.fields_.emplace(std::move(key), std::move(value)).second) return std::nullopt;
  }
  return form;
}

FormFields FormFields::fromParts(std::map<std::string, std::string> parts,
                                 std::map<std::string, std::string> files) {
  FormFields form;
  // Copied as a range because the two maps have different comparator types and cannot be assigned
  // to one another.
  form.files_.insert(files.begin(), files.end());
  for (auto& [key, value] : parts) {
    // Removes every trailing line break, not just one; files are left untouched.
    while (value.size() >= 2 && value.compare(value.size() - 2, 2, "\r\n") == 0) {
      value.resize(value.size() - 2);
    }
    form.fields_.emplace(key, std::move(value));
  }
  return form;
}

const std::string* FormFields::find(const std::string& key) const {
  auto it = fields_.find(key);
  // The pointer leads into the map, so it must not outlive this form.
  return it == fields_.end() ? nullptr : &it->second;
}

const std::string& FormFields::text(const std::string& key) const {
  const std::string* value = find(key);
  // A key that is present with an empty value passes here; integer then refuses it as a bad value.
  if (!value) throw RequestError("missing_key:" + key);
  return *value;
}

std::int64_t FormFields::integer(const std::string& key, std::int64_t low,
                                 std::int64_t high) const {
  const std::optional<std::int64_t> value = parseInteger(text(key), low, high);
  if (!value) throw RequestError("bad_value:" + key);
  return *value;
}

const std::string& FormFields::file(const std::string& key) const {
  auto it = files_.find(key);
  if (it == files_.end()) throw RequestError("missing_key:" + key);
  return it->second;
}

std::optional<std::int64_t> FormFields::optionalInteger(const std::string& key, std::int64_t low,
                                                        std::int64_t high) const {
  // Only absence gives nothing; a value that is present but malformed or out of range still
  // throws.
  if (!has(key)) return std::nullopt;
  return integer(key, low, high);
}

}  // namespace vantorra::standin
