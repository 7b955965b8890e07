/*
 * Lays out pictures in left-to-right rows and returns them as the text of one SVG document. A
 * single pass over the entries measures each picture, picks its scale, moves the x and y cursor
 * and appends markup to a string. The outer svg element is written last, since its height is known
 * only once the final row is placed.
 */
#include "Contact.h"

#include <fmt/format.h>

#include <algorithm>

#include "Files.h"
#include "Svg.h"

namespace vantorra::art {

namespace {
// The 52 points under a tile hold two lines of text, with baselines 20 and 38 below the tile.
constexpr double kSheetWidth = 1800, kMargin = 24, kTilePad = 12, kLabel = 52;
constexpr double kMaxWidth = 700, kMaxHeight = 420, kTiny = 16;
// A large family (the aircraft, say) is shown smaller, to keep its sheet to a few screens.
constexpr size_t kLargeFamily = 40;
constexpr double kLargeWidth = 340, kLargeHeight = 200;
}  // namespace

std::string contactSheet(const std::string& title,
                         const std::vector<std::pair<std::string, std::string>>& entries,
                         const Palette& palette) {
  std::string body;
  double x = kMargin, y = 70, rowHeight = 0;
  const std::string font = "font-family=\"Roboto Condensed\"";
  for (const auto& [name, path] : entries) {
    PixelSize size = pictureSize(path);
    // Shown at its own size, smaller if huge, larger if tiny (with an outline to find it by).
    bool large = entries.size() > kLargeFamily;
    // The tighter limit wins and 1.0 stops enlargement: 1400 by 420 in a small family gives min(1,
    // 0.5, 1), so it is drawn at 700 by 210.
    double scale = std::min({1.0, (large ? kLargeWidth : kMaxWidth) / size.width,
                             (large ? kLargeHeight : kMaxHeight) / size.height});
    bool tiny = std::max(size.width, size.height) < kTiny;
    // Replaces the scale above so that the longer side becomes 32: an 8 by 4 picture is drawn at
    // 32 by 16.
    if (tiny) scale = 32.0 / std::max(size.width, size.height);
    double w = size.width * scale, h = size.height * scale;
    double tileW = w + 2 * kTilePad, tileH = h + 2 * kTilePad;
    // Wide enough for its name (the condensed face runs about 7 pixels a letter).
    double cellW = std::max(2 * tileW, name.size() * 7.2 + 8), cellH = tileH + kLabel;
    // The second test keeps a cell too wide for the sheet from leaving an empty row when it is
    // already first in its row.
    if (x + cellW > kSheetWidth - kMargin && x > kMargin) {
      x = kMargin;
      y += rowHeight + 16;
      rowHeight = 0;
    }
    std::string uri = dataUri(path);
    const char* grounds[] = {"ground", "white"};
    for (int i = 0; i < 2; ++i) {
      double tx = x + i * tileW;
      body += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"{}\"/>\n",
                          num(tx), num(y), num(tileW), num(tileH), palette.hex(grounds[i]));
      if (tiny) {
        body += fmt::format(
            "<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"{}\" "
            "stroke-dasharray=\"3 3\"/>\n",
            num(tx + kTilePad - 2), num(y + kTilePad - 2), num(w + 4), num(h + 4),
            palette.hex("slate"));
      }
      body += fmt::format(
          "<image x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" preserveAspectRatio=\"none\" "
          "xlink:href=\"{}\"/>\n",
          num(tx + kTilePad), num(y + kTilePad), num(w), num(h), uri);
    }
    // The exact comparison works because an unscaled picture gets the literal 1.0 from min.
    std::string measure = fmt::format("{}×{}{}", size.width, size.height,
                                      scale == 1 ? "" : fmt::format(", shown ×{}", num(scale)));
    body += fmt::format(
        "<text x=\"{}\" y=\"{}\" {} font-size=\"15\" fill=\"{}\">{}<tspan x=\"{}\" dy=\"18\" "
        "fill=\"{}\">{}</tspan></text>\n",
        num(x + 2), num(y + tileH + 20), font, palette.hex("card"), xmlEscaped(name), num(x + 2),
        palette.hex("slate"), measure);
    x += cellW + 16;
    rowHeight = std::max(rowHeight, cellH);
  }
  // With no entries rowHeight stays 0, leaving a title-only sheet 94 high.
  double height = y + rowHeight + kMargin;
  return fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
      "width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">\n"
      "<rect width=\"{0}\" height=\"{1}\" fill=\"{2}\"/>\n"
      "<text x=\"{3}\" y=\"44\" {4} font-size=\"28\" fill=\"{5}\">{6}</text>\n{7}</svg>\n",
      num(kSheetWidth), num(height), hex(mix(palette["ground"], palette["panel"], 0.5)),
      num(kMargin), font, palette.hex("white"), xmlEscaped(title), body);
}

}  // namespace vantorra::art
