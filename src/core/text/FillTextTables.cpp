/*
 * Switches the shared Translator to the language in Global, then refills Global's text tables.
 */
#include "core/state/Global.h"
#include "core/text/TextTables.h"
#include "core/text/Translator.h"

namespace vantorra {

bool fillTextTables(Global& g) {
  // Comes first because the calls below take no language. A false result does not stop the
  // filling; it is only passed back at the end.
  bool loaded = Translator::instance().setLanguage(g.language);
  g.messageTexts = messageTexts();
  g.alarmFormats = alarmFormats();
  g.newsTitles = newsTitles();
  g.newsFormats = newsFormats();
  g.helpTexts = helpTexts();
  g.tutorialTexts = tutorialTexts();
  g.pushMessageFormats = pushMessageFormats();
  g.areaNames = areaNames();
  g.monthNames = monthNames();
  return loaded;
}

}  // namespace vantorra
