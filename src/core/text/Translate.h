#pragma once

#include <string>
#include <string_view>

#include "core/text/Translator.h"

namespace vantorra {

// The markers of translatable English text. The build extracts every literal passed to them and
// requires a translation of it in each of the other seven languages.
//
//   label->setString(tr("Route List"));
//   tr("Will you approve this code-share request?")
//   trc("month", "May")               // the same English wording translated apart by its context
//   constexpr const char* kTitles[] = {trNoop("Staff"), trNoop("Fuel")};  // translated at use:
//   tr(kTitles[i])
//
// Texts are checked as C formats when they hold a placeholder, and must then keep the same
// placeholders in the same order in every language. A text that holds a plain "%" and is never
// formatted is marked with trPlain or trPlainNoop instead, so that its "%" is left alone.

inline std::string tr(std::string_view english) {
  return Translator::instance().translate({}, english);
}

inline std::string trc(std::string_view context, std::string_view english) {
  return Translator::instance().translate(context, english);
}

// Marks a text for extraction and leaves it as it is; the caller translates it where it is used.
constexpr const char* trNoop(const char* english) {
  return english;
}
constexpr const char* trcNoop(const char* /*context*/, const char* english) {
  return english;
}

// The same markers for a text that is never a format.
inline std::string trPlain(std::string_view english) {
  return tr(english);
}
constexpr const char* trPlainNoop(const char* english) {
  return english;
}

}  // namespace vantorra
