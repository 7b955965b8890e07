#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vantorra {

// Resource look-up through search paths, and the one folder the game may write to.
class FileUtils {
 public:
  static FileUtils& instance();

  void setSearchPaths(std::vector<std::string> paths);
  const std::vector<std::string>& searchPaths() const { return searchPaths_; }
  // The first existing file of that relative name under the search paths (or the name itself when
  // it is absolute and exists); empty when there is none.
  std::string fullPathFor(const std::string& name) const;
  bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
  // Reads a resource or an absolute path.
  bool readFile(const std::string& name, std::string& out) const;

  // $XDG_DATA_HOME/vantorra/ (or ~/.local/share/vantorra/), created on first use; ends in "/".
  std::string writablePath() const;
  // $XDG_CONFIG_HOME/vantorra/ (or ~/.config/vantorra/), created on first use; ends in "/".
  std::string configPath() const;
  void setWritablePath(std::string path) { writableOverride_ = std::move(path); }
  void setConfigPath(std::string path) { configOverride_ = std::move(path); }

  // The resource folder beside the running program: <folder of the program>/../resources.
  static std::string defaultResourceFolder();
  // Makes `folder` the only search path after checking that the files every start needs are
  // there; otherwise the one line to tell the user.
  std::optional<std::string> useResourceFolder(const std::string& folder);

  // Writes to a temporary file beside the target, flushes it to disk and renames it over the
  // target, so a kill in mid-write leaves the old file whole.
  static bool writeFileAtomically(const std::string& path, const std::string& bytes);

 private:
  std::vector<std::string> searchPaths_;
  std::string writableOverride_;
  std::string configOverride_;
};

}  // namespace vantorra
