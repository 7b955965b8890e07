// A libFuzzer target over one entry point, chosen by the name the build gives it.
#include <cstdlib>
#include <string_view>

#include "Entries.h"

namespace {

vantorra::fuzz::Entry entryNamed(std::string_view name) {
  for (const auto& target : vantorra::fuzz::kTargets) {
    if (target.name == name) return target.entry;
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const vantorra::fuzz::Entry entry = entryNamed(VANTORRA_FUZZ_TARGET);
  if (!entry({data, size})) std::abort();
  return 0;
}
