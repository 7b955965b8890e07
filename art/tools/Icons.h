#pragma once

#include <map>
#include <string>
#include <vector>

namespace vantorra::art {

// The icon family: drawings on a 24-point grid in art/icons/<name>.svg. The family's one stroke
// weight, caps and joins are set here, so a drawing holds geometry only; filled details say
// fill="currentColor" stroke="none".
class Icons {
 public:
  static constexpr double kGrid = 24;
  static constexpr double kStroke = 2;

  explicit Icons(std::string folder) : folder_(std::move(folder)) {}

  // The drawing's elements; throws when the file is missing or sets a stroke width of its own.
  const std::string& elements(const std::string& name);
  // An SVG group that draws the icon centred on (cx, cy), `size` points wide, in `colour`. A
  // symbol drawn very small (a badge on another symbol) may take a heavier `weight`, as type
  // does at small sizes, so that it keeps the family's look instead of thinning to a hairline.
  std::string draw(const std::string& name, double cx, double cy, double size,
                   const std::string& colour, double weight = 1);
  // Every file read, for the build's dependency list.
  const std::vector<std::string>& filesRead() const { return read_; }

 private:
  std::string folder_;
  std::map<std::string, std::string> cache_;
  std::vector<std::string> read_;
};

}  // namespace vantorra::art
