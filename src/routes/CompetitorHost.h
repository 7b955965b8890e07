#pragma once

namespace vantorra {

// A screen that opens the list of airlines on a city pair (ViewCompetitor) as its pop-up: the
// route detail and the first step of opening a route. The list's Back hands it back.
class CompetitorHost {
 public:
  virtual ~CompetitorHost() = default;
  // With the back sound, fades the list out and removes it.
  virtual void CloseViewCompetitor() = 0;
};

}  // namespace vantorra
