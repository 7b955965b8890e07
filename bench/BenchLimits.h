#pragma once

#include <string>

namespace vantorra::bench {

// The budget of one iteration in milliseconds; 0 for none.
double limitFor(const std::string& name);

}  // namespace vantorra::bench
