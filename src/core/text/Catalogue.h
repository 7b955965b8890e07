#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vantorra {

// The translations of one language, keyed by English text and optional context, as the build
// compiles them from the translators' files (the binary catalogue format: a header of counts and
// offsets, then two tables of length and offset pairs for the originals and their translations).
// Reading it ourselves keeps translations independent of the process locale.
class Catalogue {
 public:
  // The catalogue in those bytes; nothing when they are not a whole, well-formed catalogue.
  static std::optional<Catalogue> fromCompiled(std::string_view bytes);

  // The translation, or null when the catalogue has none.
  const std::string* find(std::string_view context, std::string_view english) const;
  void add(std::string_view context, std::string_view english, std::string translation);
  // Adds the other's entries; where both have one, this catalogue's is kept.
  void merge(const Catalogue& other);
  std::size_t size() const { return entries_.size(); }

 private:
  static std::string keyOf(std::string_view context, std::string_view english);
  // Context, "\x04", English: the form the compiled file stores them in.
  std::unordered_map<std::string, std::string> entries_;
};

}  // namespace vantorra
