#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vantorra {

// A captain's face: a sex and one picture number for each of seven parts. It travels as one
// number whose decimal digits are the sex and the parts, -1 for an aircraft without a captain.
struct CaptainFace {
  enum Part : std::uint8_t { kFace, kEye, kNose, kLip, kHair, kHat, kBody, kPartCount };
  static constexpr std::int32_t kMale = 1;
  static constexpr std::int32_t kFemale = 2;
  static constexpr std::int32_t kNone = -1;

  std::int32_t sex = kMale;
  std::array<std::int32_t, kPartCount> parts{};

  bool operator==(const CaptainFace&) const = default;
};

// The highest picture number of a part for the sex; the parts run from 0 to it.
std::int32_t captainPartMaximum(std::int32_t sex, int part);
std::int32_t packCaptainFace(const CaptainFace& face);
// The face of a code; a female for any sex digit but 1, as the pictures are chosen.
CaptainFace unpackCaptainFace(std::int32_t code);
// The picture of one part, e.g. "Image/Avatar/Male/avatar_male_hat3.png".
std::string captainPartPicture(std::int32_t sex, int part, std::int32_t number);
// The word of the part in its pictures' names: "face", "eye", ...
const char* captainPartName(int part);
// The parts from bottom to top, as they are stacked.
inline constexpr std::array<int, CaptainFace::kPartCount> kCaptainStacking{
    CaptainFace::kBody, CaptainFace::kFace, CaptainFace::kHair, CaptainFace::kEye,
    CaptainFace::kNose, CaptainFace::kLip,  CaptainFace::kHat};

}  // namespace vantorra
