/*
 * Keeps the process's one host pointer, unowned, in a function-local static starting null.
 */
#include "host/Host.h"

namespace vantorra {
namespace {

Host*& hostSlot() {
  static Host* host = nullptr;
  return host;
}

}  // namespace

void installHost(Host* host) {
  hostSlot() = host;
}

Host* installedHost() {
  return hostSlot();
}

}  // namespace vantorra
