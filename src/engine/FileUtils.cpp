/*
 * Turns resource names into paths through an ordered list of search folders, and builds the
 * per-user data and config folders from the environment unless an override is set. Reading uses
 * the same look-up as the existence check, while the atomic write takes its path as given. The
 * search list starts empty, so relative names resolve only once setSearchPaths or
 * useResourceFolder has filled it.
 */
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vantorra {

namespace fs = std::filesystem;

namespace {

std::string xdgFolder(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  fs::path base;
  // Only an absolute value counts; a relative or empty one is ignored in favour of the home
  // folder, and /tmp stands in when HOME is unset.
  if (value && *value == '/') {
    base = value;
  } else {
    const char* home = std::getenv("HOME");
    base = fs::path(home && *home ? home : "/tmp") / fallback;
  }
  return (base / "vantorra").string();
}

std::string ensureFolder(std::string path) {
  std::error_code ec;
  // A failure here is not reported; the path comes back all the same and the later open fails
  // instead.
  fs::create_directories(path, ec);
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

}  // namespace

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

void FileUtils::setSearchPaths(std::vector<std::string> paths) {
  searchPaths_ = std::move(paths);
}

std::string FileUtils::fullPathFor(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code ec;
  if (name.front() == '/') return fs::is_regular_file(name, ec) ? name : std::string();
  // Earlier folders win, so the order of the list decides which of two files with one name is
  // used.
  for (const auto& dir : searchPaths_) {
    fs::path candidate = fs::path(dir) / name;
    if (fs::is_regular_file(candidate, ec)) return candidate.string();
  }
  return {};
}

bool FileUtils::readFile(const std::string& name, std::string& out) const {
  std::string path = fullPathFor(name);
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return true;
}

std::string FileUtils::writablePath() const {
  return ensureFolder(writableOverride_.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share")
                                                : writableOverride_);
}

std::string FileUtils::configPath() const {
  return ensureFolder(configOverride_.empty() ? xdgFolder("XDG_CONFIG_HOME", ".config")
                                              : configOverride_);
}

std::string FileUtils::defaultResourceFolder() {
  std::error_code ec;
  // With the program at /opt/game/bin/app, the two parent steps give /opt/game and the result is
  // /opt/game/resources.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "resources";
  return (exe.parent_path().parent_path() / "resources").string();
}

std::optional<std::string> FileUtils::useResourceFolder(const std::string& folder) {
  // A few files that every build of the resources holds: without them the folder is not ours.
  for (const char* needed : {"Image/Empty/1by1.png"}) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(folder) / needed, ec)) {
      return "the resources at " + folder + " are missing " + needed + " (run ./run build)";
    }
  }
  // Made absolute so that a later change of working directory does not move the resources.
  setSearchPaths({fs::absolute(folder).string()});
  return std::nullopt;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".part";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  size_t done = 0;
  // A write may take fewer bytes than asked, so the loop goes on from where the last one stopped.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  bool ok = ::fsync(fd) == 0;
  // The close stands first so that it runs even when the flush failed.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace vantorra
