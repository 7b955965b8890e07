// The art tool of the build: renders one manifest line to SVG, packs sprite sheets and lays out
// contact sheets. rsvg-convert turns its SVG into pixels.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "Contact.h"
#include "Files.h"
#include "Icons.h"
#include "Kit.h"
#include "Pack.h"
#include "Palette.h"
#include "Params.h"
#include "Parts.h"

namespace {

using namespace vantorra::art;

// Replaces each {name} with a parameter's value or, failing that, a palette colour. A value
// that names a palette colour stands for that colour.
std::string substitute(const std::string& text, const Params& params, const Palette& palette) {
  std::string out;
  size_t at = 0;
  while (true) {
    size_t open = text.find('{', at);
    // With no opening brace left, close becomes npos too, so one test ends the loop. An opening
    // brace that is never closed also ends it, and the rest of the text is copied as it stands.
    size_t close = open == std::string::npos ? open : text.find('}', open);
    if (close == std::string::npos) break;
    std::string name = text.substr(open + 1, close - open - 1);
    out += text.substr(at, open - at);
    std::string value = params.has(name) ? params.text(name) : name;
    // With fill=12, {fill} becomes 12; with fill=gold, and gold in the palette, it becomes gold's
    // hex value. A name that is no parameter goes to the palette as a colour name. The scan goes
    // on behind the closing brace in the template, so braces inside an inserted value are not
    // expanded again.
    out += params.has(name) && !palette.has(value) ? value : palette.hex(value);
    at = close + 1;
  }
  return out + text.substr(at);
}

// Make's rule syntax: blanks in names are escaped.
std::string depfileName(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#' || c == '\\') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

struct RenderOptions {
  std::string palette, icons, resources, depfile, target, source, size, out;
  std::vector<std::string> params;
};

// Draws one picture, either by filling in an SVG template or by running a named part, and notes
// each input on the way for the depfile. Both output files are written last, so an exception while
// loading or drawing leaves them untouched.
void render(const RenderOptions& o) {
  Palette palette = Palette::load(o.palette);
  Params params = Params::parse(o.params);
  int width = 0, height = 0;
  if (std::sscanf(o.size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
    throw std::runtime_error("size " + o.size + ": expected WIDTHxHEIGHT");
  // The palette is an input of either kind of source, so a change to it makes the picture out of
  // date.
  std::vector<std::string> inputs{o.palette};
  std::string text;
  if (o.source.ends_with(".svg")) {
    text = substitute(readFile(o.source), params, palette);
    inputs.push_back(o.source);
  } else {
    // Parts draw in design points; a picture that the game scales is drawn at its shown size.
    std::vector<double> scale = params.numbers("scale", 2, {1, 1});
    // The canvas is in design points, the output in pixels: size 200x100 with a scale of 0.5 on
    // both axes gives a 100 by 50 canvas shown on 200 by 100 pixels.
    Svg svg(width * scale[0], height * scale[1], width, height);
    Icons icons(o.icons);
    Kit kit(svg, palette, icons);
    kit.resources = o.resources;
    if (!drawPart(o.source, kit, params)) throw std::runtime_error("no part named " + o.source);
    text = svg.text();
    // Taken after drawPart, so that files read during the drawing are listed as well.
    inputs.insert(inputs.end(), icons.filesRead().begin(), icons.filesRead().end());
    inputs.insert(inputs.end(), kit.picturesRead.begin(), kit.picturesRead.end());
  }
  // Must follow the drawing, since that is where parameters are read, and comes before writeFile
  // so that a failure here writes nothing.
  params.checkAllRead();
  writeFile(o.out, text);
  if (!o.depfile.empty()) {
    // The target has to be spelled as the build names it, so --target is used as given and the
    // output path only stands in when it is empty. Inputs are made absolute, so they do not depend
    // on the directory the build runs in.
    std::string rule = depfileName(o.target.empty() ? o.out : o.target) + ":";
    for (const std::string& input : inputs)
      rule += " " + depfileName(std::filesystem::absolute(input).string());
    writeFile(o.depfile, rule + "\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Renders, packs and shows the game's art"};
  cli.require_subcommand(1);

  // CLI11 keeps references to the variables bound below and fills them during the parse, so they
  // must live until then and are read only afterwards.
  RenderOptions r;
  CLI::App* renderCommand = cli.add_subcommand("render", "one picture as SVG");
  renderCommand->add_option("--palette", r.palette)->required();
  renderCommand->add_option("--icons", r.icons)->required();
  renderCommand->add_option("--resources", r.resources, "the committed pictures parts build on");
  renderCommand->add_option("--depfile", r.depfile, "write the inputs read, for the build");
  renderCommand->add_option("--target", r.target, "the build's output named in the depfile");
  renderCommand->add_option("source", r.source, "a part's name or an SVG template")->required();
  renderCommand->add_option("size", r.size, "WIDTHxHEIGHT in pixels")->required();
  renderCommand->add_option("out", r.out)->required();
  renderCommand->add_option("params", r.params, "key=value");

  std::string packSvg, packPlist, texture;
  std::vector<std::string> frames;
  CLI::App* packCommand = cli.add_subcommand("pack", "a sprite sheet from frame pictures");
  packCommand->add_option("--texture", texture, "the texture's file name")->required();
  packCommand->add_option("svg", packSvg)->required();
  packCommand->add_option("plist", packPlist)->required();
  packCommand->add_option("frames", frames, "PNG files; each is named by its file name")
      ->required();

  std::string sheetOut, title, palettePath;
  std::vector<std::string> entries;
  CLI::App* sheetCommand = cli.add_subcommand("sheet", "a contact sheet");
  sheetCommand->add_option("--palette", palettePath)->required();
  sheetCommand->add_option("--title", title);
  sheetCommand->add_option("out", sheetOut)->required();
  sheetCommand->add_option("entries", entries, "NAME=PNG")->required();

  // On a parse error or a request for help this macro returns from main with CLI11's exit code.
  CLI11_PARSE(cli, argc, argv);
  try {
    if (*renderCommand) render(r);
    if (*packCommand) {
      std::vector<Frame> list;
      // A frame's name in the sheet drops the directories: art/ui/plane.png is listed as
      // plane.png.
      for (const std::string& path : frames) {
        PixelSize size = pictureSize(path);
        list.push_back(
            {std::filesystem::path(path).filename().string(), path, 0, 0, size.width, size.height});
      }
      Sheet sheet = packFrames(std::move(list));
      writeFile(packSvg, sheetSvg(sheet));
      writeFile(packPlist, sheetPlist(sheet, texture));
    }
    if (*sheetCommand) {
      std::vector<std::pair<std::string, std::string>> pairs;
      for (const std::string& entry : entries) {
        // The split is at the first equals sign, so a path may contain more of them but a name may
        // not: A=b=c.png gives A and b=c.png.
        size_t eq = entry.find('=');
        if (eq == std::string::npos) throw std::runtime_error(entry + ": expected NAME=PNG");
        pairs.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
      }
      writeFile(sheetOut, contactSheet(title, pairs, Palette::load(palettePath)));
    }
  } catch (const std::exception& e) {
    // A failure in any subcommand ends here as one line on stderr and exit code 1, which tells the
    // build that the step failed.
    std::fprintf(stderr, "vantorra-art: %s\n", e.what());
    return 1;
  }
  return 0;
}
