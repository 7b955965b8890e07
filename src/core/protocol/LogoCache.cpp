#include "core/protocol/LogoCache.h"

#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/protocol/SafeFileName.h"
#include "core/state/Global.h"
#include "engine/FileUtils.h"

namespace vantorra {

LogoCache LogoCache::inWritableFolder() {
  return LogoCache(FileUtils::instance().writablePath());
}

std::string LogoCache::fileName(std::int32_t channel, std::string_view companyName) {
  return "ch" + std::to_string(channel) + "_" + safeFileName(companyName) + ".png";
}

std::string LogoCache::pathFor(std::int32_t channel, std::string_view companyName) const {
  return folder_ + fileName(channel, companyName);
}

Image LogoCache::load(std::int32_t channel, std::string_view companyName) const {
  return Image::load(pathFor(channel, companyName));
}

bool LogoCache::contains(std::int32_t channel, std::string_view companyName) const {
  return !load(channel, companyName).empty();
}

bool LogoCache::store(std::int32_t channel, std::string_view companyName,
                      const Image& picture) const {
  return picture.savePng(pathFor(channel, companyName), Image::PngChannels::kRgb);
}

Request ownLogoRequest(const Global& global) {
  return {.path = "RU_Dodove/login/logo_download.php",
          .body = FormBody::login(global),
          .tag = kOwnLogoTag};
}

Request otherCompanyLogoRequest(const Global& global, std::string_view companyName) {
  return {.path = "RU_Dodove/info/get_other_company_logo.php",
          .body = FormBody::login(global).add("company_name", companyName),
          .tag = kOtherLogoTag};
}

std::vector<std::string> missingRankedLogos(const Global& global, const LogoCache& cache) {
  std::vector<std::string> missing;
  std::vector<std::string_view> seen;
  for (std::size_t list = 0; list < kRankingLists; ++list) {
    auto count = std::clamp<std::int32_t>(global.rankingCounts[list], 0, kRankingEntries);
    for (std::int32_t entry = 0; entry < count; ++entry) {
      if (global.rankings[list][entry].logoIndex >= 0) continue;
      const std::string& name = global.rankingCompanyNames[list][entry];
      if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
      seen.push_back(name);
      if (!cache.contains(global.channel, name)) missing.push_back(name);
    }
  }
  return missing;
}

}  // namespace vantorra
