/*
 * Packs a captain's face into one decimal number and back, and gives the limits and picture paths
 * of its parts. The tables share the order of CaptainFace::Part, so a new or moved part has to
 * change in all of them.
 */
#include "core/rules/CaptainFace.h"

#include <fmt/printf.h>

namespace vantorra {
namespace {

constexpr std::array<std::array<std::int32_t, CaptainFace::kPartCount>, 2> kPartMaxima{{
    {4, 9, 9, 9, 9, 8, 7},  // male
    {4, 6, 6, 6, 6, 7, 6},  // female
}};
constexpr std::array<const char*, CaptainFace::kPartCount> kPartNames{"face", "eye", "nose", "lip",
                                                                      "hair", "hat", "body"};
// The weight of each part's digit in the code, after the sex's 10,000,000.
constexpr std::array<std::int32_t, CaptainFace::kPartCount> kDigitWeights{
    1000000, 100000, 10000, 1000, 100, 10, 1};
constexpr std::int32_t kSexWeight = 10000000;

// Any sex but kMale takes the female row, which keeps the index within the table.
int sexRow(std::int32_t sex) {
  return sex == CaptainFace::kMale ? 0 : 1;
}

}  // namespace

// The part is used as an index unchecked and must be 0 to 6.
std::int32_t captainPartMaximum(std::int32_t sex, int part) {
  return kPartMaxima[sexRow(sex)][part];
}

std::int32_t packCaptainFace(const CaptainFace& face) {
  std::int32_t code = face.sex * kSexWeight;
  for (int part = 0; part < CaptainFace::kPartCount; ++part) {
    // Parts must stay within 0 to 9, or they spill into the next digit. A male with 4, 9, 9, 9, 9,
    // 8, 7 packs to 14999987.
    code += face.parts[part] * kDigitWeights[part];
  }
  return code;
}

CaptainFace unpackCaptainFace(std::int32_t code) {
  CaptainFace face;
  face.sex = code / kSexWeight == CaptainFace::kMale ? CaptainFace::kMale : CaptainFace::kFemale;
  for (int part = 0; part < CaptainFace::kPartCount; ++part) {
    // For the hat of 14999987, the remainder by 100 is 87, and 87 / 10 gives 8.
    face.parts[part] = code % (kDigitWeights[part] * 10) / kDigitWeights[part];
  }
  return face;
}

const char* captainPartName(int part) {
  return kPartNames[part];
}

std::string captainPartPicture(std::int32_t sex, int part, std::int32_t number) {
  const bool male = sex == CaptainFace::kMale;
  return fmt::sprintf("%s/avatar_%s_%s%d.png", male ? "Image/Avatar/Male" : "Image/Avatar/Female",
                      male ? "male" : "female", kPartNames[part], number);
}

}  // namespace vantorra
