#include "core/text/NumberedTexts.h"
#include "core/text/TextTables.h"

namespace vantorra {

namespace {

using text::NumberedText;

// News titles by kind; kind 3 has a title only.
constexpr NumberedText kNewsTitles[] = {
    {0, trNoop("New Test Flight")},
    {1, trNoop("New Airplane Introduced")},
    {2, trNoop("Airplane Production Ended")},
    {3, trNoop("Title")},
    {4, trNoop("Summer Olympic Games")},
    {5, trNoop("Winter Olympic Games")},
    {6, trNoop("World Cup Games Will Be Held")},
    {7, trNoop("World Exhibition")},
    {8, trNoop("Oil Price Shock")},
    {9, trNoop("Oil Price Decrease")},
    {10, trNoop("Economic Crisis")},
    {11, trNoop("Economic Growth")},
    {12, trNoop("Rising Tour Destination")},
    {13, trNoop("New Airport Open")},
    {14, trNoop("Airport Expansion")},
    {15, trNoop("New Airline Alliance")},
};

// News formats by kind, with the arguments each takes.
constexpr NumberedText kNewsFormats[] = {
    // model name
    {0, trNoop("Test flight of the new airplane %s has started. It will be on the market soon.")},
    // model name
    {1, trNoop("The new airplane %s is now being sold on the market.")},
    // model name
    {2, trNoop("%s will no longer be produced.")},
    // city, country, month name, year
    {4, trNoop("Summer Olympic Games will be held in %s, %s in %s %d.")},
    // city, country, month name, year
    {5, trNoop("Winter Olympic Games will be held in %s, %s in %s %d.")},
    // city, country, month name, year
    {6, trNoop("World Cup Games will be held in %s, %s in %s %d.")},
    // city, country, month name, year
    {7, trNoop("World Exhibition will be held in %s, %s in %s %d for three months.")},
    {8, trNoop("Due to unrest in the Middle East, oil prices are skyrocketing.")},
    {9, trNoop("Due to peace in the Middle East, oil prices are going down.")},
    {10,
     trNoop("Due to the global economic crisis, the number of travelers are greatly decreasing.")},
    {11,
     trNoop(
         "The world economy is recovering, and the number of travelers are increasing gradually.")},
    // city, country
    {12, trNoop("%s, %s is beginning to gain attention as a new travel destination. The number of "
                "travelers to the city are increasing.")},
    // city, country
    {13, trNoop("A new airport has opened in %s, %s.")},
    // airport name, city
    {14, trNoop("The expansion project for %s airport in %s has completed. It can accommodate more "
                "airlines.")},
    // alliance name
    {15, trNoop("A new airline alliance %s has been just established. Now they are inviting new "
                "alliance members")},
};

// Alarm formats by kind; kinds 6, 9, 11, 13 and 14 have none.
constexpr NumberedText kAlarmFormats[] = {
    // model name
    {0, trNoop("Your plane has been sold in the used market. - %s")},
    // model name
    {1, trNoop("The plane’s lifespan will end in 8 months. - %s")},
    // model name
    {2, trNoop("There is an airplane operating beyond its lifespan. If you do not change it, it "
               "will cause an increase in the maintenance cost and accidental problems. - %s")},
    // model name
    {3, trNoop("The inactive, old airplane has been decommissioned automatically. - %s")},
    // model name
    {4, trNoop("You failed to sell your plane in the used market. If you want to, you can register "
               "it again. - %s")},
    // model name
    {5, trNoop("The plane that was purchased from the used market has just been delivered. - %s")},
    // airport name, city, country
    {7,
     trNoop(
         "Due to a lack of counters, your customers’ satisfaction is decreasing in %s in %s, %s")},
    // airport name, city, country
    {8, trNoop("Due to a lack of office space, your employees’ productivity is decreasing in %s in "
               "%s, %s")},
    {10, trNoop("Your company's employees are dissatisfied with their salaries. If you do not "
                "raise their salaries, their productivity will decrease.")},
    {12, trNoop("Fuel storage is empty now.")},
};

// Local notifications posted when the game goes to the background.
constexpr NumberedText kPushMessageFormats[] = {
    // airport name, city
    {0, trNoop("Your slot request has been approved. - %s, %s")},
    // model name
    {1, trNoop("Your new airplane has been delivered. - %s")},
    // airport name, city
    {2, trNoop("Airport construction has been completed. - %s, %s")},
    {3, trNoop("Turnover has been completed.")},
};

constexpr auto kNewsTitleTable = text::tableOf<kNewsKinds>(kNewsTitles);
constexpr auto kNewsFormatTable = text::tableOf<kNewsKinds>(kNewsFormats);
constexpr auto kAlarmFormatTable = text::tableOf<kAlarmKinds>(kAlarmFormats);
constexpr auto kPushMessageTable = text::tableOf<kPushMessageCount>(kPushMessageFormats);

}  // namespace

std::array<std::string, kNewsKinds> newsTitles() {
  return text::translated(kNewsTitleTable);
}

std::array<std::string, kNewsKinds> newsFormats() {
  return text::translated(kNewsFormatTable);
}

std::array<std::string, kAlarmKinds> alarmFormats() {
  return text::translated(kAlarmFormatTable);
}

std::array<std::string, kPushMessageCount> pushMessageFormats() {
  return text::translated(kPushMessageTable);
}

}  // namespace vantorra
