// What the catalogue tells of each maker.
#include <array>
#include <string>

#include "core/state/Capacities.h"
#include "core/text/Translate.h"
#include "fleet/BuyPlane.h"

namespace vantorra {
namespace {

// Gives the catalogue a translated paragraph for a maker's index. The table keeps the source
// texts, marked for translation by trNoop, and makerDescriptionText translates the chosen one at
// the call, so the words follow the language in force then. A maker's index is its position here,
// so a reordered entry would describe the wrong maker. The array's size is kMakerCount: an extra
// entry does not compile, while a missing one leaves a null pointer at the end.
constexpr std::array<const char*, kMakerCount> kDescriptions{
    trNoop("Founded by William Boeing in Seattle in 1916, it builds airliners of every size, "
           "from the short-haul 737 to the long-range 747 and 777."),
    trNoop("Formed in 1967 when McDonnell and Douglas merged, with its seat in St. Louis, it "
           "built the DC-9, the DC-10 and the MD-80 series."),
    trNoop("A European consortium founded in 1970 with its seat in Toulouse, it builds "
           "airliners from the A320 family to the double-deck A380."),
    trNoop("Founded by Joseph-Armand Bombardier in Quebec in 1942, it builds regional jets and "
           "turboprops such as the CRJ and the Dash 8."),
    trNoop("The Moscow design bureau founded by Sergey Ilyushin in 1933 builds airliners and "
           "freighters, from the Il-18 to the Il-96."),
    trNoop("The design bureau founded by Pavel Sukhoi in 1939 builds the Superjet regional "
           "airliner in Moscow and Komsomolsk-on-Amur."),
    trNoop("Founded by Andrei Tupolev in Moscow in 1922, it built the Tu-134, the Tu-154 and "
           "the Tu-204 airliners."),
    trNoop("Founded in Shanghai in 2008, it builds the ARJ21 regional jet and the C919 "
           "narrow-body airliner."),
    trNoop("Founded in 1969 in Sao Jose dos Campos, Brazil, it builds regional airliners, the "
           "E-Jet family above all."),
    trNoop("Founded in California by the Loughead brothers in 1912, it built the L-1011 "
           "TriStar, a wide-body airliner for long routes."),
    trNoop("Founded by Oleg Antonov in 1946 with its seat in Kyiv, it builds turboprop "
           "airliners and the largest freighters in the world."),
};

}  // namespace

std::string makerDescriptionText(int maker) {
  // An index outside the table gives an empty text instead of a read past its end. The size is
  // cast to int so that both sides of the comparison are signed.
  if (maker < 0 || maker >= static_cast<int>(kDescriptions.size())) return "";
  return tr(kDescriptions[maker]);
}

}  // namespace vantorra
