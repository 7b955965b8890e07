#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/state/Capacities.h"

namespace vantorra {

// The tables that ship in the code beside the world data files.

// Aircraft makers by makerIndex: display names and picture folders ("Image/Plane/<folder>/").
// Maker 8 has no folder of its own and shares maker 10's.
inline constexpr std::array<std::string_view, kMakerCount> kMakerNames{
    "Boeing", "McDonnell Douglas", "Airbus",          "Bombardier", "Ilyushin", "Sukhoi", "Tupolev",
    "Comac",  "Embraer",           "Lockheed Martin", "Antonov"};
inline constexpr std::array<std::string_view, kMakerCount> kMakerImageFolders{
    "Boeing",  "Mcdouglas", "Airbus",  "Bombardier", "Ilyushin", "Sukhoi",
    "Tupolev", "Comac",     "Antonov", "Lockheed",   "Antonov"};

// [maker][family]; an empty name: the maker has no such family.
inline constexpr std::array<std::array<std::string_view, kFamiliesPerMaker>, kMakerCount>
    kFamilyNames{{
        {"B707", "B717", "B727", "B737", "B747", "B757", "B767", "B777", "B787"},
        {"MD-80", "MD-11", "MD-90", "DC-8", "DC-9", "DC-10"},
        {"A300", "A310", "A320", "A330", "A340", "A350", "A380", "Concorde"},
        {"CRJ", "DASH8", "CS"},
        {"IL-1", "IL-6", "IL-7", "IL-8", "IL-9", "IL-11"},
        {"SSJ"},
        {"TU"},
        {"ARJ21", "C"},
        {"E-Jet"},
        {"L-1011"},
        {"AN"},
    }};

// Cabin constants by travel class (economy, business, first).
inline constexpr std::array<float, kClassCount> kClassSeatSpace{1.0f, 2.5f, 5.0f};  // economy seats
inline constexpr std::array<std::int32_t, kClassCount> kClassBasePitch{28, 46, 62};  // inches
inline constexpr std::array<std::int32_t, kClassCount> kClassSeatCost{2, 10, 20};    // K$ a seat
// English in every language.
inline constexpr std::array<std::string_view, kClassCount> kClassNames{
    "Economy Class", "Business Class", "First Class"};

}  // namespace vantorra
