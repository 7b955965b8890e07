#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Palette.h"

namespace vantorra::art {

// A contact sheet: each picture with its name and size, once on the ground colour and once on
// white. Entries are (name, PNG file).
std::string contactSheet(const std::string& title,
                         const std::vector<std::pair<std::string, std::string>>& entries,
                         const Palette& palette);

}  // namespace vantorra::art
