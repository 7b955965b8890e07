#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantorra {

class Global;

// The static world: three tab-separated text files among the resources, one line per entry,
// each line ending in a line feed (a last line without one is not read), and the built-in tables.
inline constexpr char kCountryDataFile[] = "Data/country.dat";
inline constexpr char kCityDataFile[] = "Data/city.dat";
inline constexpr char kAircraftDataFile[] = "Data/airplane.dat";

// Appends to pieces every part of text between separators, then the rest after the last one,
// even when it is empty: "a\tb\t" gives "a", "b" and "".
void split(std::vector<std::string>& pieces, std::string_view text, char separator);

// Each reads the text of one file into its tables: line i into entry i. Numbers follow the rules
// of LeadingNumber.h (an empty or missing column reads as 0, a missing text column as ""). The
// files are trusted, but a damaged one still never writes outside a table: lines beyond a table's
// capacity are ignored, and an index column out of its range (a country, continent, maker,
// family, cabin class count or airport backdrop) reads as 0.
void readCountryData(Global& global, std::string_view text);
// Also the place-0 airport of each city: backdrop, owner label, name and code.
void readCityData(Global& global, std::string_view text);
// The first 138 lines; a 139th and anything after it are ignored. Derives each model's crew.
void readAircraftData(Global& global, std::string_view text);

// The reset between logins: puts the per-login fields back to their start values, points
// serverUrlFormat at the configured game server on its first port, and reads the country and
// city files again (the city and place-0 airport fields return to the file's values).
void DataReinit(Global& global);
void DataReinit();

// Once at start, after language and clientClass are set: DataReinit, then the built-in tables,
// the aircraft models and the cabin constants. Everything that depends on the language (the
// continent and month names among them) is filled right after this by the text step,
// fillTextTables of core/text/TextTables.h.
void DataInit(Global& global);
void DataInit();

}  // namespace vantorra
