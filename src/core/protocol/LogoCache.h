#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/protocol/Request.h"
#include "engine/Image.h"

namespace vantorra {

class Global;

// The custom company logos fetched from the server, one PNG file per channel and company name in
// the writable folder: "ch<channel>_<name>.png", the name through safeFileName. Every screen that
// reads or writes a custom logo goes through here, so one company always has one file. Files are
// never deleted; a logo is fetched again only when its file is missing or does not decode.
class LogoCache {
 public:
  // The folder ends in "/".
  explicit LogoCache(std::string folder) : folder_(std::move(folder)) {}
  // The engine's writable folder.
  static LogoCache inWritableFolder();

  const std::string& folder() const { return folder_; }
  static std::string fileName(std::int32_t channel, std::string_view companyName);
  std::string pathFor(std::int32_t channel, std::string_view companyName) const;

  // Empty when the file is missing or does not decode.
  Image load(std::int32_t channel, std::string_view companyName) const;
  bool contains(std::int32_t channel, std::string_view companyName) const;
  // Written without an alpha channel, to a temporary file renamed over the old one. An empty
  // picture writes nothing. False when nothing was written, which nobody is told: the next
  // download finds the file missing and fetches the logo again.
  bool store(std::int32_t channel, std::string_view companyName, const Image& picture) const;
  // The player's own custom logo: the file of companyNames[0] on the current channel.
  Image loadOwn(const Global& global) const;
  bool storeOwn(const Global& global, const Image& picture) const;

 private:
  std::string folder_;
};

inline constexpr std::int32_t kOwnLogoTag = 1000;
inline constexpr std::int32_t kOtherLogoTag = 1001;

// The player's own custom logo (when logoIds[0] < 0 and the cache has none).
Request ownLogoRequest(const Global& global);
// Another company's custom logo, by its name.
Request otherCompanyLogoRequest(const Global& global, std::string_view companyName);

// A place in the rankings: list 0, 1 or 2 and an entry within it.
struct RankingPosition {
  std::int32_t list = 0;
  std::int32_t entry = 0;
  bool operator==(const RankingPosition&) const = default;
};

// Where the walk over the ranked logos starts once the rankings have arrived: list 0, before its
// first entry.
inline constexpr RankingPosition kLogoWalkStart{0, -1};

// The walk over the ranked logos, one step: the first entry after `from`, in ranking order (list
// 0, 1, 2, each from its first entry, empty lists skipped), whose company has a custom logo that
// the cache lacks; nothing once the walk has passed the last entry of list 2. The cache is looked
// at as the walk goes, so a company ranked in several lists is fetched once: its later entries
// find the file written for the first.
std::optional<RankingPosition> nextMissingRankedLogo(const Global& global, const LogoCache& cache,
                                                     RankingPosition from);

// The company at that place, whose logo a reply to otherCompanyLogoRequest is stored under.
const std::string& rankedCompanyName(const Global& global, RankingPosition at);

}  // namespace vantorra
