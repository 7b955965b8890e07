#include "core/state/Global.h"

namespace vantorra {

Global& Global::sharedGlobal() {
  // Released on purpose: the object must outlive every static that might still read it at exit.
  static Global& shared = *std::make_unique<Global>().release();
  return shared;
}

Global::Global() = default;

}  // namespace vantorra
