#include "core/text/NumberedTexts.h"
#include "core/text/TextTables.h"

namespace vantorra {

namespace {

// By area index, as the country data file numbers them.
constexpr const char* kContinentContext = "continent";
constexpr std::array<const char*, kAreaCount> kContinents{
    trcNoop("continent", "North America"), trcNoop("continent", "Europe"),
    trcNoop("continent", "Asia"),          trcNoop("continent", "South America"),
    trcNoop("continent", "Africa"),        trcNoop("continent", "Oceania"),
};

// Short month names, which read alone as something else in several languages.
constexpr const char* kMonthContext = "month";
constexpr std::array<const char*, kMonthCount> kMonths{
    trcNoop("month", "Jan"), trcNoop("month", "Feb"), trcNoop("month", "Mar"),
    trcNoop("month", "Apr"), trcNoop("month", "May"), trcNoop("month", "Jun"),
    trcNoop("month", "Jul"), trcNoop("month", "Aug"), trcNoop("month", "Sep"),
    trcNoop("month", "Oct"), trcNoop("month", "Nov"), trcNoop("month", "Dec"),
};

}  // namespace

std::array<std::string, kAreaCount> areaNames() {
  return text::translated(kContinents, kContinentContext);
}

std::array<std::string, kMonthCount> monthNames() {
  return text::translated(kMonths, kMonthContext);
}

}  // namespace vantorra
