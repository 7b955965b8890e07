#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include "core/state/Global.h"

namespace vantorra::test {

// Every byte of a Global, to tell whether anything at all was written. Strings and pointers are
// compared by their representation, which a write of a different value changes. Fields a refusal
// itself may write (the text of the alert it shows) can be left out of the comparison.
class Snapshot {
 public:
  explicit Snapshot(const Global& global) : bytes_(sizeof(Global)) {
    std::memcpy(bytes_.data(), static_cast<const void*>(&global), sizeof(Global));
  }

  template <typename Field>
  Snapshot& ignoring(const Global& global, const Field& field) {
    auto from = static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) -
                                         reinterpret_cast<const unsigned char*>(&global));
    ignored_.emplace_back(from, from + sizeof(Field));
    return *this;
  }

  bool matches(const Global& global) const { return firstDifference(global) == sizeof(Global); }

  // The offset of the first byte that differs outside the ignored fields; sizeof(Global) when none.
  std::size_t firstDifference(const Global& global) const {
    const auto* now = reinterpret_cast<const unsigned char*>(&global);
    // The common case first, at the speed of the library: nothing differs.
    if (std::memcmp(bytes_.data(), now, sizeof(Global)) == 0) return sizeof(Global);
    std::size_t at = 0;
    while (at < sizeof(Global)) {
      at = static_cast<std::size_t>(
          std::mismatch(bytes_.begin() + static_cast<std::ptrdiff_t>(at), bytes_.end(), now + at)
              .first -
          bytes_.begin());
      if (at == sizeof(Global)) break;
      std::size_t skip = ignoredEnd(at);
      if (skip == at) return at;
      at = skip;
    }
    return sizeof(Global);
  }

 private:
  // The end of the ignored field that holds the offset, or the offset itself.
  std::size_t ignoredEnd(std::size_t offset) const {
    for (const auto& [from, to] : ignored_) {
      if (offset >= from && offset < to) return to;
    }
    return offset;
  }

  std::vector<unsigned char> bytes_;
  std::vector<std::pair<std::size_t, std::size_t>> ignored_;
};

}  // namespace vantorra::test
