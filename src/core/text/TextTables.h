#pragma once

#include <array>
#include <string>

namespace vantorra {

// The game's shared text tables, each given whole in the current language (Translator), with an
// empty text wherever the table has no entry in any language. They are read once at start.
inline constexpr int kMessageCount = 165;
inline constexpr int kNewsKindCount = 20;
inline constexpr int kAlarmKindCount = 15;
inline constexpr int kPushMessageCount = 10;
inline constexpr int kHelpTopicCount = 50;
inline constexpr int kTutorialStepCount = 46;
inline constexpr int kContinentCount = 6;
inline constexpr int kMonthCount = 12;

// What message boxes show, by message id.
std::array<std::string, kMessageCount> messageTexts();
// Whether the message of that id holds the one "%s" that a message box fills with its extra
// text; every other message is shown as it is, "%" and all.
bool messageTakesText(int id);

// News by news kind: a title, and a format of the arguments the news item names.
std::array<std::string, kNewsKindCount> newsTitles();
std::array<std::string, kNewsKindCount> newsFormats();
// Alarms by alarm kind.
std::array<std::string, kAlarmKindCount> alarmFormats();
// Local notifications: 0 slot request approved (airport, city), 1 aircraft delivered (model),
// 2 airport work completed (airport, city), 3 turn change completed.
std::array<std::string, kPushMessageCount> pushMessageFormats();

// Help pages by topic, and the tutorial's text for each step (0 takes the end year; 17, 33 and
// 35 a city name).
std::array<std::string, kHelpTopicCount> helpTexts();
std::array<std::string, kTutorialStepCount> tutorialTexts();

// Continents by area index (0 North America, 1 Europe, 2 Asia, 3 South America, 4 Africa,
// 5 Oceania) and months from January.
std::array<std::string, kContinentCount> continentNames();
std::array<std::string, kMonthCount> monthNames();

}  // namespace vantorra
