/*
 * Reads XML property lists into PlistValue trees and writes them back. parse() lets pugixml build
 * the document and readValue() turn elements into values, going down through arrays and dicts; one
 * bad element refuses the whole input. toXml() goes the other way through writeValue(), using text
 * forms that the readers here accept. The accessors of PlistValue convert between types where that
 * makes sense and otherwise return the caller's fallback, a shared empty container or a shared
 * none value, so lookups need no checks.
 */
#include "engine/PropertyList.h"

#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/FileUtils.h"

namespace vantorra {

namespace {

// Deeper files are refused rather than read with unbounded recursion.
constexpr int kMaxDepth = 256;

// Lookups return this by reference when nothing is found, so chains such as root["a"]["b"] work on
// missing entries.
const PlistValue& none() {
  static const PlistValue value;
  return value;
}

// The result points into the caller's characters and must not outlive them.
std::string_view trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<int64_t> parseInteger(std::string_view s) {
  s = trimmed(s);
  // from_chars() takes no leading plus sign, so it is dropped here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The number must use up the whole text: " +42 " gives 42, while "12px", an empty text or a
  // value beyond 64 bits gives nothing.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> parseReal(std::string_view s) {
  s = trimmed(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0;
  // from_chars() ignores the locale, so the decimal separator is a point everywhere. It also reads
  // "nan", which formatReal() writes.
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Days from 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last in its year.
  y -= m <= 2;
  // Rounds down for negative years too: -1 falls in era -1 as year 399 of it.
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  auto yoe = static_cast<unsigned>(y - era * 400);
  // Five months from March on have 153 days, which this formula spreads out: May is month 2 and
  // starts at (153 * 2 + 2) / 5 = 61, after 31 and 30 days.
  unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  // For 2024-03-01 that is 5 * 146097 + 8766 - 719468 = 19783.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil(), with the same eras and years from March: 19783 gives era 5, day
// 8766 of it, and so 2024-03-01.
void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  auto doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far, so that dividing by 365 gives the year of the era:
  // (8766 - 6) / 365 = 24.
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // mp is 0 for March and 10 for January; the last two months belong to the next calendar year,
  // which the line below adds.
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

// "2024-03-01T12:30:00Z"
std::optional<int64_t> parseDate(std::string_view s) {
  s = trimmed(s);
  // The fixed length and separators are checked first, so the fields below can be cut out by
  // position.
  if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' ||
      s[16] != ':' || s[19] != 'Z')
    return std::nullopt;
  auto field = [&](size_t at, size_t length) -> std::optional<int64_t> {
    // parseInteger() alone would also take blanks and signs inside a field.
    for (size_t i = at; i < at + length; ++i)
      if (s[i] < '0' || s[i] > '9') return std::nullopt;
    return parseInteger(s.substr(at, length));
  };
  auto year = field(0, 4), month = field(5, 2), day = field(8, 2);
  auto hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // Second 60, a leap second, is accepted and counts as the first second of the next minute.
  if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 ||
      *second > 60)
    return std::nullopt;
  int64_t days = daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day));
  // The example above gives 19783 * 86400 + 12 * 3600 + 30 * 60 = 1709296200.
  return days * 86400 + *hour * 3600 + *minute * 60 + *second;
}

std::string formatDate(int64_t seconds) {
  // Rounds down before 1970 as well, so that the rest of the day is not negative: -1 gives day -1
  // and 86399 seconds, which is 1969-12-31T23:59:59Z.
  int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  int64_t rest = seconds - days * 86400;
  int64_t y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(days, y, m, d);
  char text[96];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lldZ",
                static_cast<long long>(y), m, d, static_cast<long long>(rest / 3600),
                static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
  return text;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gathers six bits a character and gives out a byte whenever eight are there. "TQ==" brings 19 and
// 16, together 1232; shifted right by 4 that is 77, and the four bits left over are dropped.
std::optional<PlistValue::Bytes> decodeBase64(std::string_view s) {
  std::array<int, 256> table;
  table.fill(-1);
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kBase64[i])] = i;
  PlistValue::Bytes out;
  unsigned bits = 0;
  int count = 0;
  bool padded = false;
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    if (c == '=') {
      padded = true;
      continue;
    }
    // After the first '=' just blanks and more '=' may follow. The number of '=' is not checked.
    if (padded || table[c] < 0) return std::nullopt;
    // Old bits run off the top of the unsigned value; the cast below keeps just the eight that
    // matter.
    bits = (bits << 6) | static_cast<unsigned>(table[c]);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return out;
}

std::string encodeBase64(const PlistValue::Bytes& bytes) {
  std::string out;
  size_t i = 0;
  // Written as a sum because size() - 2 would wrap round for fewer than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    for (int shift : {18, 12, 6, 0}) out += kBase64[(v >> shift) & 63];
  }
  // One byte left over gives two characters and "==", two bytes give three and one '='. The single
  // byte 77 becomes "TQ==".
  if (i + 1 == bytes.size()) {
    unsigned v = bytes[i] << 16;
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == bytes.size()) {
    unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8);
    out += kBase64[(v >> 18) & 63];
    out += kBase64[(v >> 12) & 63];
    out += kBase64[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

std::string formatReal(double value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "+infinity" : "-infinity";
  char text[64];
  // Without a precision to_chars() writes the shortest text that reads back as the same double:
  // 0.1 stays "0.1", and 3 becomes "3" and then "3.0" below.
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  std::string out(text, error == std::errc() ? end : text);
  // Keep it a real when read back by anything that looks for a point.
  if (out.find_first_of(".eE") == std::string::npos) out += ".0";
  return out;
}

std::optional<double> readReal(std::string_view text) {
  std::string_view s = trimmed(text);
  // Takes the infinities as formatReal() writes them, and shorter spellings. Other text, "nan"
  // included, goes to parseReal().
  if (s == "+infinity" || s == "infinity" || s == "inf") return HUGE_VAL;
  if (s == "-infinity" || s == "-inf") return -HUGE_VAL;
  return parseReal(s);
}

std::optional<PlistValue> readValue(const pugi::xml_node& node, int depth);

bool isElement(const pugi::xml_node& n) {
  return n.type() == pugi::node_element;
}

// Only elements count; text between them may only be blank.
bool nextElement(pugi::xml_node& n) {
  // Starts with n itself and leaves it at the element found, or null at the end of the siblings.
  // False means stray text, so callers have to check both the result and n.
  for (; n; n = n.next_sibling()) {
    if (isElement(n)) return true;
    if ((n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) &&
        !trimmed(n.value()).empty())
      return false;
  }
  return true;
}

std::optional<PlistValue> readValue(const pugi::xml_node& node, int depth) {
  // The root value has depth 0 and each array or dict adds one. Failure passes up through every
  // level, so no partly read value is returned.
  if (depth > kMaxDepth) return std::nullopt;
  std::string_view name = node.name();
  std::string_view text = node.child_value();
  if (name == "string") return PlistValue(std::string(node.text().get()));
  if (name == "integer") {
    auto v = parseInteger(text);
    if (!v) return std::nullopt;
    return PlistValue(*v);
  }
  if (name == "real") {
    auto v = readReal(text);
    if (!v) return std::nullopt;
    return PlistValue(*v);
  }
  if (name == "true") return PlistValue(true);
  if (name == "false") return PlistValue(false);
  if (name == "date") {
    auto v = parseDate(text);
    if (!v) return std::nullopt;
    return PlistValue::date(*v);
  }
  if (name == "data") {
    auto v = decodeBase64(text);
    if (!v) return std::nullopt;
    return PlistValue(std::move(*v));
  }
  if (name == "array") {
    PlistValue::Array items;
    // Has no condition because the end is found inside: nextElement() returns true with a null c
    // after the last item.
    for (pugi::xml_node c = node.first_child();; c = c.next_sibling()) {
      if (!nextElement(c)) return std::nullopt;
      if (!c) break;
      auto item = readValue(c, depth + 1);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    }
    return PlistValue(std::move(items));
  }
  if (name == "dict") {
    PlistValue::Dict entries;
    for (pugi::xml_node c = node.first_child();; c = c.next_sibling()) {
      if (!nextElement(c)) return std::nullopt;
      if (!c) break;
      if (std::string_view(c.name()) != "key") return std::nullopt;
      std::string key = c.text().get();
      // Step past the key first, or nextElement() would stop at the key again. A key without a
      // value refuses the input.
      c = c.next_sibling();
      if (!nextElement(c) || !c) return std::nullopt;
      auto item = readValue(c, depth + 1);
      if (!item) return std::nullopt;
      // When a key occurs twice, the later value wins.
      entries.insert_or_assign(std::move(key), std::move(*item));
    }
    return PlistValue(std::move(entries));
  }
  return std::nullopt;
}

// Adds the value to parent as one element, or adds nothing for a none value.
void writeValue(pugi::xml_node parent, const PlistValue& v) {
  using Type = PlistValue::Type;
  switch (v.type()) {
    case Type::kNone:
      return;
    case Type::kString:
      parent.append_child("string").text().set(v.asString().c_str());
      return;
    case Type::kInteger:
      parent.append_child("integer").text().set(std::to_string(v.asInteger()).c_str());
      return;
    case Type::kReal:
      parent.append_child("real").text().set(formatReal(v.asReal()).c_str());
      return;
    case Type::kBoolean:
      parent.append_child(v.asBool() ? "true" : "false");
      return;
    case Type::kDate:
      parent.append_child("date").text().set(formatDate(v.asDate()).c_str());
      return;
    case Type::kData:
      parent.append_child("data").text().set(encodeBase64(v.asData()).c_str());
      return;
    case Type::kArray: {
      pugi::xml_node array = parent.append_child("array");
      // None items leave no trace, so the items after them move down when read back: 1, none, 2
      // becomes 1, 2.
      for (const auto& item : v.asArray()) writeValue(array, item);
      return;
    }
    case Type::kDict: {
      pugi::xml_node dict = parent.append_child("dict");
      for (const auto& [key, item] : v.asDict()) {
        // Skipped together with its key, since a key without a value could not be read back.
        if (item.isNone()) continue;
        dict.append_child("key").text().set(key.c_str());
        writeValue(dict, item);
      }
      return;
    }
  }
}

}  // namespace

// A factory, as a plain int64_t makes an integer value.
PlistValue PlistValue::date(int64_t seconds) {
  PlistValue v;
  v.value_ = Date{seconds};
  return v;
}

// Numbers and dates come out in the form written to the file, so the real 3 gives "3.0". Booleans,
// data, containers and none give the fallback.
std::string PlistValue::asString(const std::string& fallback) const {
  switch (type()) {
    case Type::kString:
      return std::get<std::string>(value_);
    case Type::kInteger:
      return std::to_string(std::get<int64_t>(value_));
    case Type::kReal:
      return formatReal(std::get<double>(value_));
    case Type::kDate:
      return formatDate(std::get<Date>(value_).seconds);
    default:
      return fallback;
  }
}

int64_t PlistValue::asInteger(int64_t fallback) const {
  switch (type()) {
    case Type::kInteger:
      return std::get<int64_t>(value_);
    case Type::kReal: {
      double r = std::get<double>(value_);
      // Out of range (or not a number) is no plain conversion.
      if (!(r > -9.2e18 && r < 9.2e18)) return fallback;
      // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
      return static_cast<int64_t>(r);
    }
    case Type::kBoolean:
      return std::get<bool>(value_) ? 1 : 0;
    case Type::kString: {
      const std::string& s = std::get<std::string>(value_);
      // Whole numbers are tried first, because going through a double would lose digits of large
      // ones. Text such as "2.9" fails here and gives 2 by way of the real.
      if (auto v = parseInteger(s)) return *v;
      if (auto r = parseReal(s); r && *r > -9.2e18 && *r < 9.2e18) return static_cast<int64_t>(*r);
      return fallback;
    }
    default:
      return fallback;
  }
}

double PlistValue::asReal(double fallback) const {
  switch (type()) {
    case Type::kReal:
      return std::get<double>(value_);
    case Type::kInteger:
      // A double holds whole numbers exactly up to 2^53; larger ones may be rounded.
      return static_cast<double>(std::get<int64_t>(value_));
    case Type::kBoolean:
      return std::get<bool>(value_) ? 1 : 0;
    case Type::kString: {
      auto v = readReal(std::get<std::string>(value_));
      return v ? *v : fallback;
    }
    default:
      return fallback;
  }
}

bool PlistValue::asBool(bool fallback) const {
  switch (type()) {
    case Type::kBoolean:
      return std::get<bool>(value_);
    case Type::kInteger:
      return std::get<int64_t>(value_) != 0;
    case Type::kReal:
      return std::get<double>(value_) != 0;
    case Type::kString: {
      std::string_view s = trimmed(std::get<std::string>(value_));
      // Just these spellings count, case included: "TRUE" gives the fallback.
      if (s == "true" || s == "YES" || s == "yes" || s == "1") return true;
      if (s == "false" || s == "NO" || s == "no" || s == "0") return false;
      return fallback;
    }
    default:
      return fallback;
  }
}

int64_t PlistValue::asDate(int64_t fallback) const {
  if (type() == Type::kDate) return std::get<Date>(value_).seconds;
  if (type() == Type::kString) {
    // Text is accepted in the full form that parseDate() reads; numbers are not taken as dates.
    if (auto v = parseDate(std::get<std::string>(value_))) return *v;
  }
  return fallback;
}

// Returns a reference into this value, or to a shared empty one for other types. Do not keep it
// past a change to the value.
const PlistValue::Bytes& PlistValue::asData() const {
  static const Bytes empty;
  return type() == Type::kData ? std::get<Bytes>(value_) : empty;
}

const PlistValue::Array& PlistValue::asArray() const {
  static const Array empty;
  return type() == Type::kArray ? std::get<Array>(value_) : empty;
}

const PlistValue::Dict& PlistValue::asDict() const {
  static const Dict empty;
  return type() == Type::kDict ? std::get<Dict>(value_) : empty;
}

// A missing key and a value that is no dict both give the shared none; use contains() to tell
// whether the key is there.
const PlistValue& PlistValue::operator[](const std::string& key) const {
  if (type() != Type::kDict) return none();
  const Dict& d = std::get<Dict>(value_);
  auto it = d.find(key);
  return it == d.end() ? none() : it->second;
}

const PlistValue& PlistValue::at(size_t index) const {
  if (type() != Type::kArray) return none();
  const Array& a = std::get<Array>(value_);
  return index < a.size() ? a[index] : none();
}

bool PlistValue::contains(const std::string& key) const {
  return type() == Type::kDict && std::get<Dict>(value_).count(key) > 0;
}

size_t PlistValue::size() const {
  if (type() == Type::kDict) return std::get<Dict>(value_).size();
  if (type() == Type::kArray) return std::get<Array>(value_).size();
  return 0;
}

PlistValue& PlistValue::set(const std::string& key, PlistValue value) {
  // A value of another type is thrown away and becomes a dict, so set() can build one from an
  // empty value.
  if (type() != Type::kDict) value_ = Dict{};
  std::get<Dict>(value_).insert_or_assign(key, std::move(value));
  return *this;
}

PlistValue& PlistValue::append(PlistValue value) {
  if (type() != Type::kArray) value_ = Array{};
  std::get<Array>(value_).push_back(std::move(value));
  return *this;
}

bool PlistValue::operator==(const PlistValue& other) const {
  // Types must match as well as contents: the integer 1 is not equal to the real 1.0.
  return value_ == other.value_;
}

// An unreadable file and bad content both give nullopt, so callers cannot tell them apart.
std::optional<PlistValue> PropertyList::load(const std::string& name) {
  std::string bytes;
  if (!FileUtils::instance().readFile(name, bytes)) return std::nullopt;
  return parse(bytes);
}

std::optional<PlistValue> PropertyList::parse(std::string_view xml) {
  pugi::xml_document doc;
  // Entities and character references are read; doctype, comments and instructions are skipped.
  pugi::xml_parse_result ok =
      doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!ok) return std::nullopt;
  pugi::xml_node root = doc.document_element();
  if (!root) return std::nullopt;
  // The plist wrapper is optional: a document whose root is itself a value, such as a dict, is
  // read at the end of this function.
  if (std::string_view(root.name()) == "plist") {
    pugi::xml_node first = root.first_child();
    // An empty plist element is refused, as is text before the value.
    if (!nextElement(first) || !first) return std::nullopt;
    pugi::xml_node after = first.next_sibling();
    if (!nextElement(after) || after) return std::nullopt;  // one value only
    return readValue(first, 0);
  }
  return readValue(root, 0);
}

// A none root leaves the plist element empty, and parse() refuses such a text.
std::string PropertyList::toXml(const PlistValue& root) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node plist = doc.append_child("plist");
  plist.append_attribute("version") = "1.0";
  writeValue(plist, root);
  struct Writer : pugi::xml_writer {
    std::string out;
    // The signature is pugixml's.
    void write(const void* data, size_t size) override {
      out.append(static_cast<const char*>(data), size);
    }
  } writer;
  doc.save(writer, "\t", pugi::format_default, pugi::encoding_utf8);
  return writer.out;
}

bool PropertyList::write(const PlistValue& root, const std::string& path) {
  return FileUtils::writeFileAtomically(path, toXml(root));
}

}  // namespace vantorra
