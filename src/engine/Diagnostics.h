#pragma once

#include <functional>
#include <string>

namespace vantorra {

// Where the engine reports what it could not find: a picture, a sound, a glyph, a translation.
// The game logs it once; tests fail on it.
enum class Missing { kPicture, kSound, kGlyph, kTranslation, kFont, kOther };

void reportMissing(Missing kind, const std::string& what);
// Replaces the reporter; returns the previous one.
std::function<void(Missing, const std::string&)> setMissingReporter(
    std::function<void(Missing, const std::string&)> next);
const char* missingKindName(Missing kind);

}  // namespace vantorra
