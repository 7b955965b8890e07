/*
 * Holds the key=value words of one manifest line and hands them out as text or numbers. parse
 * fills the map once; the getters go through find, which also records the key as asked for.
 * checkAllRead compares the two sets, so it belongs after the part has drawn.
 */
#include "Params.h"

#include <charconv>
#include <stdexcept>

namespace vantorra::art {

namespace {

double toNumber(const std::string& key, const std::string& text) {
  double v = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed: "12px" stops at the p and is refused, as is an empty text.
  if (error != std::errc() || end != text.data() + text.size())
    throw std::runtime_error(key + "=" + text + ": not a number");
  return v;
}

std::vector<double> split(const std::string& key, const std::string& text) {
  std::vector<double> out;
  size_t start = 0;
  // The <= lets an empty last piece through to toNumber, so "1,2," throws instead of passing as
  // two numbers.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    out.push_back(toNumber(key, text.substr(start, comma - start)));
    start = comma + 1;
  }
  return out;
}

}  // namespace

Params Params::parse(const std::vector<std::string>& words) {
  Params p;
  for (const std::string& word : words) {
    // Only the first = separates, so a value may itself contain one.
    size_t eq = word.find('=');
    if (eq == std::string::npos || eq == 0) throw std::runtime_error(word + ": expected key=value");
    if (!p.values_.emplace(word.substr(0, eq), word.substr(eq + 1)).second)
      throw std::runtime_error(word + ": key given twice");
  }
  return p;
}

const std::string* Params::find(const std::string& key) const {
  // The key is recorded even when it is absent. has() does not come through here, so testing a key
  // with it alone leaves the key unread.
  read_.insert(key);
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

std::string Params::text(const std::string& key) const {
  if (const std::string* v = find(key)) return *v;
  throw std::runtime_error("missing parameter " + key);
}

std::string Params::text(const std::string& key, const std::string& fallback) const {
  const std::string* v = find(key);
  return v ? *v : fallback;
}

double Params::number(const std::string& key, double fallback) const {
  const std::string* v = find(key);
  return v ? toNumber(key, *v) : fallback;
}

std::vector<double> Params::numbers(const std::string& key, size_t count,
                                    std::vector<double> fallback) const {
  const std::string* v = find(key);
  if (!v) {
    // An empty fallback marks the key as required; a fallback that is given is returned without
    // checking its size against count.
    if (fallback.empty()) throw std::runtime_error("missing parameter " + key);
    return fallback;
  }
  std::vector<double> out = split(key, *v);
  if (out.size() != count)
    throw std::runtime_error(key + "=" + *v + ": expected " + std::to_string(count) + " numbers");
  return out;
}

std::vector<double> Params::list(const std::string& key) const {
  const std::string* v = find(key);
  return v ? split(key, *v) : std::vector<double>{};
}

void Params::checkAllRead() const {
  std::string unread;
  for (const auto& [key, value] : values_) {
    // A key read only on a branch that was not taken is reported too, such as opacity beside
    // colour=none in a fill.
    if (!read_.count(key)) unread += (unread.empty() ? "" : ", ") + key;
  }
  if (!unread.empty()) throw std::runtime_error("unknown parameters: " + unread);
}

}  // namespace vantorra::art
