#pragma once

#include <array>
#include <string>

#include "core/state/Capacities.h"

namespace vantorra {

class Global;

// The text step of the start, run once right after DataInit, when global.language holds the
// player's choice: makes that language current for every translated text (Translator) and fills
// the shared state's text tables in it: the message texts, the news titles and formats, the alarm
// and local notification formats, the help pages, the tutorial texts and the continent and month
// names. Maker, family and cabin class names are the same in every language; DataInit fills them.
// False, after a report, when the language has no catalogue: the tables are then in English.
bool fillTextTables(Global& global);

// The game's shared text tables, each given whole in the current language (Translator), with an
// empty text wherever the table has no entry in any language; sized as the shared state holds
// them. They are read once at start.

// What message boxes show, by message id.
std::array<std::string, kMessageCount> messageTexts();
// Whether the message of that id (a MessageId) holds the one "%s" that a message box fills with its
// extra text; every other message is shown as it is, "%" and all.
bool messageTakesText(int id);

// News by news kind: a title, and a format of the arguments the news item names.
std::array<std::string, kNewsKinds> newsTitles();
std::array<std::string, kNewsKinds> newsFormats();
// Alarms by alarm kind.
std::array<std::string, kAlarmKinds> alarmFormats();
// Local notifications: 0 slot request approved (airport, city), 1 aircraft delivered (model),
// 2 airport work completed (airport, city), 3 turn change completed.
std::array<std::string, kPushMessageCount> pushMessageFormats();

// Help pages by topic, and the tutorial's text for each step (0 takes the end year; 17, 33 and
// 35 a city name).
std::array<std::string, kHelpPages> helpTexts();
std::array<std::string, kTutorialSteps> tutorialTexts();

// Continents by area index (0 North America, 1 Europe, 2 Asia, 3 South America, 4 Africa,
// 5 Oceania) and months from January, looked up with the contexts "continent" and "month".
std::array<std::string, kAreaCount> areaNames();
std::array<std::string, kMonthCount> monthNames();

}  // namespace vantorra
