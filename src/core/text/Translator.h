#pragma once

#include <string>
#include <string_view>

#include "core/text/Catalogue.h"

namespace vantorra {

// The game's current language and its translations. Set once at start; every text marked for
// translation is looked up here by its English wording.
class Translator {
 public:
  static Translator& instance();

  // Makes the language (an index of Language.h) current and loads every compiled catalogue of
  // it from "Locale/<code>/" in the first resource folder that has that folder. English needs
  // none. False, after a report, when another language has no catalogue at all.
  bool setLanguage(int language);
  // Makes the language current with the given translations in place of the files.
  void setLanguage(int language, Catalogue catalogue);
  int language() const { return language_; }

  // The text in the current language. A text the catalogue lacks is reported and shown in
  // English, so a gap is visible without leaving a hole in the screen.
  std::string translate(std::string_view context, std::string_view english) const;

 private:
  int language_ = 0;
  Catalogue catalogue_;
};

}  // namespace vantorra
