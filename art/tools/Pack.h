#pragma once

#include <string>
#include <vector>

namespace vantorra::art {

struct Frame {
  std::string name;  // the frame's name in the property list
  std::string path;  // its PNG file
  int x = 0, y = 0, width = 0, height = 0;
};

struct Sheet {
  int width = 0, height = 0;
  std::vector<Frame> frames;
};

// Places the frames on shelves, tallest first, with clear pixels between them so that filtering
// never mixes neighbours. The order of the input does not matter.
Sheet packFrames(std::vector<Frame> frames);
// An SVG that draws each frame at its place (rendered to the sheet's PNG by the build).
std::string sheetSvg(const Sheet& sheet);
// The property list of frames and metadata that the engine's frame cache reads.
std::string sheetPlist(const Sheet& sheet, const std::string& textureFileName);

}  // namespace vantorra::art
