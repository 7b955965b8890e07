/*
 * Supplies the tutorial's wording by step, as a table built at compile time and translated when it
 * is asked for. The literals sit in trNoop so that the build extracts them while the constants
 * keep plain English; tableOf then moves them to the slots of their step numbers, and
 * tutorialTexts looks the filled slots up in the current language. The English wording is itself
 * the lookup key, so editing a sentence here, even its punctuation, calls for catalogue entries
 * under the new wording.
 */
#include "core/text/NumberedTexts.h"
#include "core/text/TextTables.h"

namespace vantorra {

namespace {

using text::NumberedText;

// The tutorial's text for each step. Step 0 takes the year the channel ends; steps 17, 33 and 35
// the name of a city.
constexpr NumberedText kSteps[] = {
    {0, trNoop("Welcome to Vantorra Online! Please note that the game starts in the year 1960 and "
               "this game is ended in %d. Please touch the Next button.")},
    {1, trNoop("Vantorra Online is a turn based game. There is a flow of time as one turn passes "
               "every several hours. Each turn represents one month in the game.")},
    {2, trNoop("Airports, airplanes and other information in the game may appear different than "
               "they actually are. Please note that your account will be removed from the channel "
               "if you have not logged in to the game for 7 days.")},
    {3, trNoop("Now, let’s learn about the basic features of the game such as purchasing an "
               "airplane and opening a route.")},
    {4, trNoop("First, let us explain the status bar at the top. From the left, you can see your "
               "airline logo and name, number of credits, amount of cash your airline has, and the "
               "value of your airline.")},
    {5, trNoop("You can also see the game’s local time and the time remaining until the next turn. "
               "Finally, there a messenger and an alarm function.")},
    {6, trNoop("In order to open a passenger route, let us purchase a passenger airplane first. "
               "Please touch the airplane purchase menu.")},
    {7, trNoop("In this menu, you can purchase a new or used airplane, or lease one. Please touch "
               "the BUY icon.")},
    {8, trNoop("Additional manufacturers and airplanes will be introduced as time passes. Please "
               "touch the Next button")},
    {9,
     trNoop(
         "After you choose an airplane manufacturer and its family, choose ONE passenger airplane "
         "that you want. Cargo airplanes are not available now. Please touch the Buy button.")},
    {10, trNoop("You can set the seat configuration by touching and dragging. After it has been "
                "set, please touch the Forward button.")},
    {11, trNoop("Additional seat types and seat options will be introduced as time passes. Please "
                "touch the Next button.")},
    {12, trNoop("After you choose the type of seat and options, please touch the Forward button.")},
    {13, trNoop("You can upgrade airplanes you order so please choose an upgrade type what you "
                "want. Please touch the Forward button.")},
    {14,
     trNoop("Please touch the 'Urgent Order' button after you select the number of airplanes.")},
    {15,
     trNoop(
         "The production lead time for airplanes you order is a few minutes in real time. If you "
         "use 1 credit, you can get them up to 5 airplanes right away. During the production time, "
         "you are not able to place more orders. Please touch the 'OK' button.")},
    {16, trNoop("Please touch the Back button.")},
    {17, trNoop("Now, let’s visit your main airport. Please touch your hub city.\n - %s")},
    {18, trNoop("Please touch the airport view button.")},
    {19, trNoop("This is your main airport view. In this view, you can manage slots, routes and "
                "other related matters. Slots indicate the number of flights you can operate in a "
                "week between your main airport and another airport.")},
    {20, trNoop("In order to open a passenger route, there should be available slots, counters and "
                "offices at the departure and arrival airports.")},
    {21, trNoop("Your main airport has 20 slots, a counter and an office. Now it is ready to open "
                "a passenger route. Please touch the Back button.")},
    {22, trNoop("Now, let’s make a passenger route. Please choose and touch a city on the screen "
                "that you want as an arrival city.")},
    {23, trNoop("Please touch the airport view button.")},
    {24,
     trNoop(
         "This is the view of your arrival airport. As you can see, there are no slots, counters, "
         "and offices. So, you need to request slots first. Please touch the Next button.")},
    {25, trNoop("Please remember, you can't make a counter and an office without slots. Therefore, "
                "requesting slots is always the priority. Please touch the slot icon.")},
    {26, trNoop("After checking the slot status, please try to request 10 slots. After setting the "
                "number of slots, touch the 'Urgent Request' button.")},
    {27, trNoop("Your slots request has been submitted successfully.")},
    {28, trNoop("Please note that approval time for slots in each airport is a few minutes in real "
                "time. Also, you can't request slots for more than 3 airports at a time. Now, let "
                "us make a ticket counter. Please touch the counter icon.")},
    {29,
     trNoop("After checking the cost, try to request 1 counter. Please touch the Request button.")},
    {30, trNoop("Now, let us make an airline office. Please touch the office icon.")},
    {31,
     trNoop("After checking the cost, try to request 1 office. Please touch the Request button.")},
    {32, trNoop("Now, you are ready to open a passenger route. Please touch the Back button.")},
    {33, trNoop("Please touch your hub city to make it the departure airport.\n - %s")},
    {34, trNoop("Please touch the Route Designation button.")},
    {35, trNoop("Please touch the city where you prepared slots, counters and offices just "
                "previously to make it the arrival airport.\n - %s")},
    {36, trNoop("Please touch the Route Designation button.")},
    {37, trNoop("Please touch the passenger route icon. The other one is for cargo routes.")},
    {38, trNoop("Finally, you are ready to open a passenger route. Let us arrange an airplane. "
                "Please touch the Open Route button.")},
    {39, trNoop("After you choose an airplane, please touch the Forward button. In the game, you "
                "can choose a maximum of 5 airplanes per route.")},
    {40, trNoop("After you confirmed the schedule and fare, please touch the Forward button.")},
    {41,
     trNoop("The cabin service affects customers’ satisfaction. Please touch the Forward button.")},
    {42, trNoop("Now, you are all ready to open a passenger route! Please touch the OK button.")},
    {43, trNoop("Congratulations! Your first passenger route has been opened successfully! Please "
                "touch the OK button.")},
    {44, trNoop("Good job! Now, you are ready to play Vantorra Online! For more detailed "
                "information about gameplay, please refer to the help button on each menu. Please "
                "touch the NEXT button!")},
    {45,
     trNoop("You will get 10,000K bonus cash for the first 12 turn. Also you can get one bonus "
            "credit everyday 2 days(24turns), if you play everyday.\n Good luck to your airline!")},
};

// The slot count is given and the number of listed texts is deduced from kSteps. Because the
// variable is constexpr, tableOf runs in the compiler and its throw becomes a build error: the
// text numbered 16 goes to slot 16, and a second entry numbered 16 would find that slot filled and
// stop the build, as would an index of -1 or of kTutorialSteps. A skipped number is not an error;
// its slot stays null and ends as an empty text. The order of the list has no effect.
constexpr auto kTutorialTable = text::tableOf<kTutorialSteps>(kSteps);

}  // namespace

// Translates anew on every call, so Translator::setLanguage has to come first, and an array
// already returned keeps its language if the setting changes later. Placeholders are left in
// place: the text of step 17 still ends in "%s" here, and whoever shows it has to format it with
// the city's name, just as step 0 needs a number for its "%d". A step whose translation is lacking
// comes back in English after a report, so a listed step is not blank for want of a translation.
std::array<std::string, kTutorialSteps> tutorialTexts() {
  // The context argument is left at its empty default, so these sentences share their translations
  // with the same wording marked by tr elsewhere; a sentence that needed its own translation would
  // have to carry a context both here and at its marker. Null slots are skipped before the lookup,
  // which matters because a string_view cannot be made from a null pointer. Their elements keep
  // the empty string they were constructed with, and the result has as many elements as the table.
  return text::translated(kTutorialTable);
}

}  // namespace vantorra
