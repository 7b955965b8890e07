/*
 * Lays pictures out on one texture sheet and writes that layout in two forms. packFrames settles
 * every position and the sheet's size from widths and heights the caller has already filled in.
 * sheetSvg and sheetPlist only read the result, so picture and property list agree when both get
 * the same Sheet.
 */
#include "Pack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Files.h"

namespace vantorra::art {

namespace {
constexpr int kGap = 2;
}

Sheet packFrames(std::vector<Frame> frames) {
  // The name settles ties in height, so frames of equal height keep their places from run to run.
  std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
    return a.height != b.height ? a.height > b.height : a.name < b.name;
  });
  double area = 0;
  int widest = 0;
  for (const Frame& f : frames) {
    area += double(f.width + kGap) * (f.height + kGap);
    widest = std::max(widest, f.width + kGap);
  }
  Sheet sheet;
  // Roughly square; a multiple of four pixels wide.
  sheet.width = std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.1)));
  // Adding the left gap after the maximum guarantees that the widest frame fits on a shelf: a
  // single 100 by 50 frame gives 102, then (102 + 2 + 3) / 4 * 4 = 104, which is 2 + 100 + 2.
  sheet.width = (sheet.width + kGap + 3) / 4 * 4;
  int x = kGap, y = kGap, shelf = 0;
  for (Frame& f : frames) {
    if (x + f.width + kGap > sheet.width) {
      x = kGap;
      y += shelf + kGap;
      shelf = 0;
    }
    f.x = x;
    f.y = y;
    x += f.width + kGap;
    shelf = std::max(shelf, f.height);
  }
  sheet.height = (y + shelf + kGap + 3) / 4 * 4;
  // Positions are fixed by now; this changes only the order in which the frames are listed.
  std::sort(frames.begin(), frames.end(),
            [](const Frame& a, const Frame& b) { return a.name < b.name; });
  sheet.frames = std::move(frames);
  return sheet;
}

std::string sheetSvg(const Sheet& sheet) {
  std::string out = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n",
      sheet.width, sheet.height);
  for (const Frame& f : sheet.frames) {
    out += fmt::format("<image x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" xlink:href=\"{}\"/>\n",
                       f.x, f.y, f.width, f.height, dataUri(f.path));
  }
  return out + "</svg>\n";
}

std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "  <key>frames</key>\n  <dict>\n";
  for (const Frame& f : sheet.frames) {
    // fmt turns each doubled brace into one, so a 100 by 50 frame at 2,2 reads {{2,2},{100,50}}.
    out += fmt::format(
        "    <key>{}</key>\n    <dict>\n"
        "      <key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string>\n"
        "      <key>offset</key><string>{{0,0}}</string>\n"
        "      <key>rotated</key><false/>\n"
        "      <key>sourceSize</key><string>{{{},{}}}</string>\n"
        "    </dict>\n",
        xmlEscaped(f.name), f.x, f.y, f.width, f.height, f.width, f.height);
  }
  out += fmt::format(
      "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      "    <key>format</key><integer>2</integer>\n"
      "    <key>size</key><string>{{{},{}}}</string>\n"
      "    <key>textureFileName</key><string>{}</string>\n  </dict>\n</dict>\n</plist>\n",
      sheet.width, sheet.height, xmlEscaped(textureFileName));
  return out;
}

}  // namespace vantorra::art
