/*
 * Holds the English help pages and returns them in the language in use. kPages pairs each page
 * number with its text, kHelpTable is made from it at compile time, and helpTexts hands that table
 * to text::translated on each call. The figures in the pages, such as the 25% fuel discount or the
 * highest airport level of 8, are typed into the text and not computed, so a changed game rule
 * leaves its page as it was until the text is edited too.
 */
#include "core/text/NumberedTexts.h"
#include "core/text/TextTables.h"

namespace vantorra {

namespace {

using text::NumberedText;

// The help pages by topic. Their "%" signs are plain percent signs: no page is a format.
constexpr NumberedText kPages[] = {
    // staff
    {0, trPlainNoop(
            "The number of employees grows automatically as your company grows and more routes are "
            "operated. You can set the staffing rate that adjusts this number, and you may also "
            "run your airline with the minimum number of employees. A higher rate makes your "
            "counter and office staff more efficient and raises your company's service level more "
            "quickly.\n\nAs your revenue rises, your employees will demand higher salaries. If "
            "they are paid less, their productivity falls, customer satisfaction falls with it, "
            "and fewer travelers use your airline. During an economic downturn or when your "
            "revenue falls, you may lower their salaries.")},
    // company evaluation and fuel
    {1,
     trPlainNoop("Your company is evaluated by its name value and its service level. Raising both "
                 "increases the use of your airline, and keeping both at their highest levels "
                 "helps your airline earn more.\n\nFuel tanks at airports let you buy fuel at a "
                 "25% discount. Buying fuel wholesale lessens your fuel costs, and more fuel tanks "
                 "raise the amount of fuel you can buy and store. Fuel is used automatically as "
                 "needed. Oil prices fluctuate, so choose the moment you buy carefully.")},
    // airports
    {2,
     trPlainNoop(
         "The airport view shows the airport's slots and facilities. At its top left, the Business "
         "Level and the Tour Level tell you how busy the airport is; routes earn the most where "
         "these levels are high.\n\nWhen no slot is left, the airport is rebuilt to add slots, and "
         "its level rises. The highest level is 8. A city has at most three airports. An airline "
         "may build the first airport of a city that has none, and may buy a National Airport "
         "already built in a city. An airline can own at most 2 of a city's 3 airports. National "
         "Airports upgrade themselves to the next level when their slots run out, up to level 8; "
         "airports built by airlines are upgraded by their owners.\n\nOwners change the airport's "
         "name and code through the settings menu at the top left of the airport window. The "
         "management menu at the middle left lists the airlines using the airport; at your own "
         "airport, it also upgrades the airport and sets the prices of its services.\n\nOne slot "
         "is one flight a week to or from the airport, and you need slots at both the departure "
         "and the arrival airport to fly. You can request slots at 3 airports at a time. A request "
         "takes time, and one credit makes it urgent.\n\nA lounge raises the number of business "
         "and first-class passengers. A fuel tank gives you fuel at a 25% discount. A maintenance "
         "depot cuts maintenance costs by 30%.\n\nSubsidiary businesses can be opened in cities "
         "with an airport. Hotels give steady revenue, and travel agencies raise the number of "
         "passengers from the city. Limousine services and travel agencies bring high profits "
         "where passengers are many, and losses where customers are too few.")},
    // acquiring aircraft
    {3,
     trPlainNoop(
         "You can add aircraft to your fleet by buying them new, buying them used or leasing them. "
         "A new aircraft is the safest choice, and you can choose its seat options and "
         "upgrades.\n\nA leased aircraft costs 15% of its value upfront, followed by monthly "
         "payments. It is cheaper than buying in the short term but costly in the long run. Fewer "
         "models can be leased, and a leased aircraft cannot be upgraded or customized.\n\nPlayers "
         "buy and sell aircraft on the used market, at the price the seller sets.")},
    // aircraft satisfaction
    {4, trPlainNoop("The customers’ satisfaction towards your airplanes depends on their "
                    "manufacturer. The type of seat, seating pitch, and seat options also affect "
                    "the satisfaction factor. It decreases as time passes, and if airplane "
                    "satisfaction drops below 50%, you can renovate it to increase it.")},
    // cabin classes
    {5,
     trPlainNoop("You can have business class and first class seats on selected airplanes. Longer "
                 "travel distance and higher Business Levels on both city will increase revenue "
                 "from these kinds of seats. You need to think about the number of these seats by "
                 "considering the airport’s city and flight distance. You can designate more pitch "
                 "between seats, but the number of seats on the plane will decrease.")},
    // upgrades
    {6, trPlainNoop(
            "You can increase the performance of your airplanes through upgrades.\nFuel-efficient "
            "engines will increase fuel efficiency of your planes by 10%. This will allow them to "
            "fly further and allow you to save fuel costs.\nPower-up engines will increase the "
            "speed of your airplanes, which will allow them to handle busier flight "
            "schedules.\nSuper engines include the benefits of both aforementioned "
            "upgrades.\nCoating your airplanes will also increase fuel efficiency of your planes "
            "by 10% and exhibit the same benefits as fuel-efficient engines.")},
    // counters and offices
    {7, trPlainNoop(
            "To operate passenger planes, both departure and arrival airports must have a counter "
            "and an office. Ticketing is completed through counters and offices are where your "
            "employees work. As the number of passengers increase, counters and offices will be "
            "busier, and you will need to build more for your customers. Otherwise, customer "
            "satisfaction will decrease, and the number of passengers will decrease.\n\nTo operate "
            "cargo routes, you will need offices and cargo storages in both airports.")},
    // aircraft of a route
    {8, trPlainNoop(
            "You can select up to five planes, regardless of type, to operate in a route.\nSince "
            "different models have different flight capabilities, only those that are able to "
            "complete a trip will be available for selection. It is wise to choose a large plane "
            "if you expect a larger number of passengers, and you should choose smaller planes if "
            "you do not expect many passengers.\nIf you choose more than one plane for a route, "
            "both airports must have enough slots to accommodate the planes.")},
    // schedule and fares
    {9,
     trPlainNoop("A new flight needs free slots at both the departure and the arrival airport. The "
                 "schedule is limited by the smaller number of free slots of the two airports. The "
                 "most flights you can run depend on the number of aircraft and their speed; the "
                 "final number is the lower of the free slots and what the aircraft can "
                 "fly.\n\nRaise fares on full flights and lower them on emptier ones; the way "
                 "customers respond to a price shows what the market will bear. The number of "
                 "passengers of a newly opened route is known only after about 4 to 5 weeks.")},
    // seat types and options
    {10, trPlainNoop("There is only one kind of seat available in the 1960s, but there will be "
                     "more varieties available as time goes by. There will also be more seat "
                     "options available later.\nCustomer satisfaction will increase if you pick "
                     "higher-quality seats and select more options.")},
    // cabin service and meals
    {11,
     trPlainNoop("Airline satisfaction varies by services and meals that are offered in-flight. On "
                 "short flights, basic accommodations may suffice. However, on longer flights, you "
                 "should offer more cabin services and meals to increase airline satisfaction. "
                 "More services will lead to more costs.\n\nIn-flight duty-free shopping service "
                 "is available on international flights. This service will increase customer "
                 "satisfaction and offer stable revenues at the same time.")},
    // route satisfaction
    {12, trPlainNoop("The combination of company’s service, airplane satisfaction, and cabin "
                     "services will determine travelers’ flight satisfaction. Taking care of "
                     "flight satisfaction and having low priced flight tickets will maintain the "
                     "number of travelers. If the passenger capacity is at 100%, you can increase "
                     "the ticket cost or offer more scheduled flights to increase your revenue.")},
    // aircraft life and renovation
    {13,
     trPlainNoop("If the useful life of your airplane expires, it will be decommissioned "
                 "automatically. If it is being used in your schedule, it will not be "
                 "decommissioned automatically. Continued use of these old planes will result in a "
                 "dramatic increase in maintenance costs and risk of flight accidents. You must "
                 "switch airplanes if it becomes too old.\n\nIf the airplane satisfaction falls "
                 "below 50%, you can address this by renovating your plane. You can only renovate "
                 "airplanes that you purchase, and you cannot renovate leased airplanes.")},
    // alliances
    {14,
     trPlainNoop(
         "From January 1965 in the game, an airline in the top 20 of the company value ranking may "
         "found an alliance and becomes the master of its members. Other airlines apply for "
         "membership, and the master approves or rejects each application. Airlines in the top 10 "
         "may found an alliance but may not join one.\n\nThe master cannot close the alliance "
         "while it has a member airline, and may close it when it has none. When the master leaves "
         "its channel, the master's role passes to the next best airline.\n\nThe alliance is "
         "launched when it reaches 4 airlines including the master, and it holds up to 12 "
         "airlines. The master may forbid members to open routes that another member already "
         "serves. A frequent flyer program starts with the alliance and raises passengers by up to "
         "12%, depending on the number of members. 2% of the monthly profit is paid as the "
         "alliance membership fee, and 1% is shared out to the low-ranking members.\n\nMembers may "
         "ask another member to code-share a route that member operates. The code share begins "
         "when the operating member approves it, and it needs no extra slots, offices or counters. "
         "The monthly profit of a code-share route and all of its expenses (aircraft depreciation, "
         "personnel, slots, offices, counters and the rest) are divided among the airlines in the "
         "agreement by their company and service values.")},
};

// Built by the compiler, so the entries of kPages must stay constant expressions. They are
// numbered 0 (staff) to 14 (alliances) with no gap or repeat. The quoted pieces of a page are
// joined with nothing between them, so each piece carries its own space at the end: without it,
// "more routes are " and "operated." on page 0 would run together as "areoperated.". Line breaks
// are typed in as well: "\n\n" leaves an empty line between paragraphs, while pages 6, 8 and 10
// use a single "\n".
constexpr auto kHelpTable = text::tableOf<kHelpPages>(kPages);

}  // namespace

// Takes no language, so the caller must choose it first, as fillTextTables does with
// Translator::setLanguage; the strings returned are new ones and do not follow a later change of
// language, which needs another call. They must be shown as they are and not passed to a
// printf-style function as the format: in "25% discount" on page 1 the "% d" would be taken as a
// conversion and look for an int that nobody passed.
std::array<std::string, kHelpPages> helpTexts() {
  // The English wording matters beyond what the player reads, because a Catalogue finds a
  // translation by the exact English text. Changing a comma, a space or a line break in a page
  // makes a different key, and a translation stored under the old wording is no longer found.
  // Apostrophes count too: page 4 has the curly one in "customers’", page 14 the straight one in
  // "master's", and these are different bytes, so evening them out would also change the keys.
  // Edit a page together with its translations.
  return text::translated(kHelpTable);
}

}  // namespace vantorra
