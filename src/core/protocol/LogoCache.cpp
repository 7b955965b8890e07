/*
 * Stores custom company logos as PNG files and finds the ranked companies whose logos still have
 * to be fetched. Loading, storing and the presence check all build their path through pathFor, so
 * they agree on the file for a channel and company. A walk step gives one missing position; the
 * picture fetched for it is to be stored under rankedCompanyName before the next step starts from
 * that position.
 */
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
  // Decodes the whole picture instead of testing for the file, so a damaged file counts as
  // missing. That makes this call as costly as a load.
  return !load(channel, companyName).empty();
}

bool LogoCache::store(std::int32_t channel, std::string_view companyName,
                      const Image& picture) const {
  return picture.savePng(pathFor(channel, companyName), Image::PngChannels::kRgb);
}

Image LogoCache::loadOwn(const Global& global) const {
  return load(global.channel, global.companyNames[0]);
}

bool LogoCache::storeOwn(const Global& global, const Image& picture) const {
  return store(global.channel, global.companyNames[0], picture);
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

std::optional<RankingPosition> nextMissingRankedLogo(const Global& global, const LogoCache& cache,
                                                     RankingPosition from) {
  constexpr auto kLists = static_cast<std::int32_t>(kRankingLists);
  // Starts one past the given entry, so kLogoWalkStart with entry -1 begins at entry 0.
  RankingPosition at{from.list, std::max(from.entry + 1, 0)};
  // Moving to the next list resets the entry. With counts 5, 0 and 3, a step from the last entry
  // of list 0 passes the empty list and goes on at entry 0 of list 2.
  for (; at.list >= 0 && at.list < kLists; ++at.list, at.entry = 0) {
    // The count is held to the table's size, so a bad one cannot lead the walk outside the list.
    const auto entries =
        std::clamp<std::int32_t>(global.rankingCounts[at.list], 0, kRankingEntries);
    for (; at.entry < entries; ++at.entry) {
      if (global.rankings[at.list][at.entry].logoIndex >= 0) continue;  // a built-in logo
      // The position found is returned without moving past it; the next call does that with its
      // +1.
      if (!cache.contains(global.channel, rankedCompanyName(global, at))) return at;
    }
  }
  return std::nullopt;
}

const std::string& rankedCompanyName(const Global& global, RankingPosition at) {
  // A negative place becomes a huge index in the cast, so the bounds check of at() catches it too.
  return global.rankingCompanyNames.at(static_cast<std::size_t>(at.list))
      .at(static_cast<std::size_t>(at.entry));
}

}  // namespace vantorra
