#pragma once

#include <string>
#include <vector>

namespace vantorra::bench {

// A figure in megabytes, named as its line of the bench file.
struct MemoryFigure {
  std::string name;
  double megabytes = 0;
};

std::vector<MemoryFigure> measureMemory();

}  // namespace vantorra::bench
