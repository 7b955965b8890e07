#include <algorithm>
#include <string_view>

#include "core/text/NumberedTexts.h"
#include "core/text/TextTables.h"

namespace vantorra {

namespace {

using text::NumberedText;

// The message table by id, with the name each id goes by. Ids 28, 29, 81 to 85, 161 and 164 have
// no text.
constexpr NumberedText kMessages[] = {
    // MSG_ID_TOO_SHORT
    {0, trNoop("ID must contain at least 4 characters.")},
    // MSG_PASSWORD_TOO_SHORT
    {1, trNoop("Password must contain at least 6 characters.")},
    // MSG_PASSWORD_NOT_CONFIRMED
    {2, trNoop("Please confirm the password.")},
    // MSG_LOGIN_FAILED
    {3, trNoop("Login failed. Please check your ID and password")},
    // MSG_ID_TAKEN
    {4, trNoop("Registration failed.\nThis ID is being used by someone else. Please choose another "
               "one.")},
    // MSG_CHECK_ID_AND_PASSWORD
    {5, trNoop("Please check your ID and password.")},
    // MSG_ENTER_ID_AND_PASSWORD
    {6, trNoop("Please input your ID and password.")},
    // MSG_CHECK_PASSWORD
    {7, trNoop("Please check the password.")},
    // MSG_ID_REGISTERED
    {8, trNoop("The new ID has been registered successfully.")},
    // MSG_CONFIRM_JOIN_CHANNEL
    {9, trNoop("Are you sure you want to join into this channel?")},
    // MSG_NICKNAME_TAKEN
    {10, trNoop("Registration failed.\nThe nickname is being used by someone else. Please choose "
                "another one.")},
    // MSG_ENTER_COMPANY_NAME
    {11, trNoop("Please choose a name for your new company.")},
    // MSG_ENTER_COMPANY_CODE
    {12, trNoop("Please type your three-character company code.")},
    // MSG_COMPANY_REGISTERED
    {13, trNoop("Your new company has been registered successfully.")},
    // MSG_CONFIRM_UPDATE_APP
    {14, trNoop("The updated version V%s has been launched in the store. You should download it to "
                "play Vantorra Online.\nDo you want to download it now?")},
    // MSG_COMMUNICATION_ERROR
    {15, trNoop("Communication Error!")},
    // MSG_CHOOSE_LOGO
    {16, trNoop("Please choose the company logo.")},
    // MSG_CONFIRM_REGISTER_COMPANY
    {17, trNoop("Are you sure you want to register your company?")},
    // MSG_CONFIRM_MAIN_HUB
    {18, trNoop("Are you sure you want to choose this city as your main hub?")},
    // MSG_MAIN_HUB_REGISTERED
    {19, trNoop("Your main hub has been registered successfully.")},
    // MSG_PASSWORD_CHANGED
    {20, trNoop("Your password has been changed successfully.")},
    // MSG_CONFIRM_UPGRADE_PLANE
    {21, trNoop("Are you sure you want to upgrade this plane?")},
    // MSG_CONFIRM_LEAVE_CHANNEL
    {22, trNoop("Are you sure you want to withdraw from this channel? All of your data in this "
                "channel will be removed except for remaining purchased credits.")},
    // MSG_CHANNEL_DATA_REMOVED
    {23, trNoop("All data in the channel has been removed.")},
    // MSG_PLANE_UPGRADED
    {24, trNoop("The plane has been upgraded successfully.")},
    // MSG_ORDER_SUBMITTED
    {25, trNoop("Your order has been submitted successfully.")},
    // MSG_REQUEST_SUBMITTED
    {26, trNoop("Your request has been submitted successfully")},
    // MSG_SLOT_REQUEST_CANCELLED
    {27, trNoop("The slot request has been cancelled.")},
    // MSG_CONFIRM_BUY_BUSINESS
    {30, trNoop("Are you sure you want to purchase the business?")},
    // MSG_CONFIRM_OPEN_ROUTE
    {31, trNoop("Are you sure you want to open a new route?")},
    // MSG_ROUTE_OPENED
    {32, trNoop("The route has opened successfully.")},
    // MSG_ROUTE_OPERATIONAL
    {33, trNoop("The route is now operational.")},
    // MSG_CONFIRM_CLOSE_ROUTE
    {34, trNoop("Are you sure you want to close this route?")},
    // MSG_ROUTE_CLOSED
    {35, trNoop("The route has been closed!")},
    // MSG_CONFIRM_CHANGE_ALL_ROUTES
    {36, trNoop("Are you sure you want to apply the change to all routes?")},
    // MSG_REQUEST_PROCESSED
    {37, trNoop("Your request has been processed successfully")},
    // MSG_CONFIRM_RENOVATE_PLANE
    {38, trNoop("Are you sure you want to renovate the cabin for this plane?")},
    // MSG_CONFIRM_START_RENOVATION
    {39, trNoop("Are you sure you want to start the cabin renovation?")},
    // MSG_RENOVATION_DONE
    {40, trNoop("Renovation has been complete.")},
    // MSG_USED_PLANE_ORDERED
    {41,
     trNoop("Your order has been submitted successfully. The plane will arrive in the next turn.")},
    // MSG_CONFIRM_BUY_USED_PLANE
    {42, trNoop("Are you sure you want to buy this plane?")},
    // MSG_CONFIRM_SELL_PLANE
    {43, trNoop("Are you sure you want to sell this plane?")},
    // MSG_NOT_ENOUGH_CASH
    {44, trNoop("Sorry, you do not have enough cash.")},
    // MSG_PLANE_SOLD
    {45, trNoop("The plane has been sold.")},
    // MSG_PLANE_ON_MARKET
    {46, trNoop("The plane has been successfully registered on the market.\nIf it does not sell "
                "within 12 turns, it will be returned to you.")},
    // MSG_CONFIRM_BUY_FUEL
    {47, trNoop("Are you sure you want to buy fuel?")},
    // MSG_ORDER_PROCESSED
    {48, trNoop("Your order has been processed successfully.")},
    // MSG_NO_SLOTS_LEFT
    {49, trNoop("There are no more slots available in this airport.")},
    // MSG_CONFIRM_CANCEL_ORDER
    {50, trNoop("Are you sure you want to cancel the order?")},
    // MSG_NICKNAME_TOO_SHORT
    {51, trNoop("Nicknames must contain at least three characters.")},
    // MSG_CONFIRM_CANCEL_RENOVATION
    {52, trNoop("Are you sure you want to cancel the renovation?")},
    // MSG_CONFIRM_DELETE_ALL_MAIL
    {53, trNoop("Are you sure you want to remove all messages?")},
    // MSG_CONFIRM_SEND_MAIL
    {54, trNoop("Are you sure you want to send the message?")},
    // MSG_PLANE_DELIVERED
    {55, trNoop("Your new airplane has been delivered.")},
    // MSG_SLOT_REQUEST_APPROVED
    {56, trNoop("Your slot request has been approved.")},
    // MSG_SLOT_REQUESTS_PENDING
    {57, trNoop("You currently have three pending slot requests. Please wait until they have been "
                "processed.")},
    // MSG_NOT_ENOUGH_CREDITS
    {58,
     trNoop(
         "Sorry. You do not have enough credits. Do you want to go to the credit purchase menu?")},
    // MSG_CARGO_STORAGE_IN_USE
    {59,
     trNoop(
         "You cannot remove the cargo storage in this airport because a cargo route is running.")},
    // MSG_CITY_HAS_NO_AIRPORT
    {60, trNoop("There are no airports in this city yet.")},
    // MSG_ROUTE_TOO_SHORT
    {61, trNoop("The distance between two cities is too short for a new route.")},
    // MSG_CONFIRM_CREDIT_COST
    {62, trNoop("%s credit will be used. Are you sure you want to proceed?")},
    // MSG_CONFIRM_URGENT_DELIVERY
    {63, trNoop("Do you want to obtain the airplane(s) immediately? One credit up to 5 airplanes "
                "will be used.\nIf not, airplanes will be delivered after 30 minutes")},
    // MSG_CONFIRM_RETURN_PLANE
    {64, trNoop("Are you sure you want to return this airplane?")},
    // MSG_PLANE_RETURNED
    {65, trNoop("The airplane has been returned to the leasing company.")},
    // MSG_CREDITS_EXCHANGED
    {66, trNoop("Thank you.\nThe exchange has been processed successfully.")},
    // MSG_CONFIRM_EXCHANGE_CREDITS
    {67, trNoop("Do you want to convert credits into cash?")},
    // MSG_TUTORIAL_BONUS
    {68, trNoop("Congratulations! You received 10 credits.")},
    // MSG_CONNECTION_FAILED
    {69, trNoop("You are not able to connect to the server properly.\nPlease check your internet "
                "connection.")},
    // MSG_COMPANY_DATA_LOADED
    {70, trNoop("The company information has been downloaded.\nYou can see any company's "
                "information during this turn before you log-out.")},
    // MSG_OS_VERSION_TOO_OLD
    {71,
     trNoop(
         "Your device's iOS version is %s. This function cannot be run on current iOS version.")},
    // MSG_ORDER_STILL_PROCESSING
    {72, trNoop("Your previous order is still being processed.")},
    // MSG_PLANE_LIMIT
    {73, trNoop("Sorry. The maximum number of planes you can control is 8000. You cannot buy more "
                "planes.")},
    // MSG_ROUTE_LIMIT
    {74, trNoop("Sorry. The maximum number of active routes is 4000. You cannot open new routes.")},
    // MSG_SERVER_MAINTENANCE
    {75, trNoop("The game server is currently under maintenance. Please wait for a while.\nWe "
                "apologize for the inconvenience.")},
    // MSG_CONFIRM_DUTY_FREE
    {76, trNoop("Are you sure you want to add a duty-free service? You can earn more revenue from "
                "this service.\nOne credit will be used to start the service.")},
    // MSG_CONFIRM_URGENT_SLOT
    {77, trNoop("Are you sure you want to use urgent slot request?\nYou need to use one credit.")},
    // MSG_CONFIRM_COMPANY_DETAILS
    {78, trNoop("You need to use one credit to see more information during this turn.\nAre you "
                "sure you want to use one credit?")},
    // MSG_PLANE_TOO_NEW_TO_SELL
    {79, trNoop("You cannot sell the plane on the used market before it is 5 years old.")},
    // MSG_NO_NETWORK
    {80, trNoop("You cannot connect to the server. Please check your internet connection.")},
    // MSG_ROUTE_TOO_LONG_FOR_FIRST_PLANE
    {86, trNoop("The distance between two cities is too long to operate your first plane purchased "
                "before.")},
    // MSG_ENTERING_CHANNEL
    {87, trNoop("You are entering into Channel %s.")},
    // MSG_COMPANY_CODE_TAKEN
    {88, trNoop("Registration failed.\nThis company code is being used by someone else. Please "
                "choose another one.")},
    // MSG_COMPANY_NAME_TAKEN
    {89, trNoop("Registration failed.\nThis company name is being used by someone else. Please "
                "choose another one.")},
    // MSG_ONE_ID_PER_DEVICE
    {90, trNoop("Sorry. You can register only one ID in a device.")},
    // MSG_CONFIRM_DELETE_ID
    {91, trNoop("Are you sure you want to delete this ID? All data on the ID will be removed.")},
    // MSG_ILLEGAL_ID_CHARACTERS
    {92, trNoop("ID or password contain illegal characters.\nPlease use 'A-Z', 'a-z', '0-9', '-', "
                "and '_' only.")},
    // MSG_MAIL_SENT
    {93, trNoop("The message has been sent successfully.")},
    // MSG_ID_DELETED
    {94, trNoop("ID has been deleted successfully.")},
    // MSG_ONE_ID_PER_CHANNEL
    {95, trNoop("You cannot enter into the same channel by more than one ID in a device.")},
    // MSG_CONFIRM_SKIP_TUTORIAL
    {96, trNoop("Are you sure you want to skip this tutorial?")},
    // MSG_FEW_SLOTS_IN_CITY
    {97, trNoop("Sorry. There is only few available slots in this city.")},
    // MSG_CONFIRM_DELETE_MAIL
    {98, trNoop("Are you sure you want to remove this messages?")},
    // MSG_CONFIRM_RAISE_SALARY
    {99, trNoop("Our employee are satisfied with their salary now. Are you sure you want to raise "
                "their salary anyway?")},
    // MSG_PASSWORD_MAIL_SENT
    {100, trNoop("We sent you an e-mail successfully. Please check your e-mail. The mail might be "
                 "in the spam messages.")},
    // MSG_SPARE_SLOT_LIMIT
    {101, trNoop("Sorry. You cannot hold more than 100 unused slots including slots request.")},
    // MSG_CONCORDE_OTHERS_REMOVED
    {102, trNoop("Concorde cannot be mixed with other plane model. Other plane has been removed.")},
    // MSG_CONCORDE_REMOVED
    {103, trNoop("Concorde cannot be mixed with other plane model. Concorde has been removed.")},
    // MSG_LEASE_LIMIT: a plain percent sign, never a format.
    {104, trPlainNoop("Sorry. You cannot leasing order now. Leased planes cannot exceed more than "
                      "40% of total planes.")},
    // MSG_CONFIRM_SELL_BUSINESS: a plain percent sign, never a format.
    {105, trPlainNoop("Are you sure you want to sell this business? The selling price is 10% off "
                      "from the original value.")},
    // MSG_ILLEGAL_CODE_CHARACTERS
    {106, trNoop("Airport Code contain illegal characters.\nPlease use 'A-Z', '0-9' only.")},
    // MSG_CHECK_AIRPORT_NAME_AND_CODE
    {107, trNoop("Please check your Airport Name and Airport Code.")},
    // MSG_CONFIRM_BUILD_AIRPORT
    {108, trNoop("Are you sure you want to build this Airport?")},
    // MSG_AIRPORT_BUILD_STARTED
    {109, trNoop("Airport construction has been started.")},
    // MSG_CONFIRM_PASSWORD_TO_LEAVE
    {110,
     trNoop("Please confirm your PW. All of your data will be removed and can't be restored.")},
    // MSG_AIRPORT_BUILT
    {111, trNoop("Airport construction has been completed.")},
    // MSG_AIRPORT_WORK_RUNNING
    {112, trNoop("You have an airport under construction.")},
    // MSG_AIRPORT_IN_CITY_ALREADY
    {113, trNoop("You have an airport in this city already.")},
    // MSG_AIRPORT_UNDER_CONSTRUCTION
    {114, trNoop("This airport is under construction.")},
    // MSG_CONFIRM_UPGRADE_AIRPORT
    {115, trNoop("Are you sure you want to upgrade this airport?")},
    // MSG_AIRPORT_UPGRADE_STARTED
    {116, trNoop("Airport upgrade has been started.")},
    // MSG_GOODBYE
    {117, trNoop("Thank you very much for playing VTO.\nWe wish to meet you again.")},
    // MSG_CONFIRM_MAIL_TO_ALL
    {118, trNoop("Are you sure you want to send a message to all users in this channel?\nOne "
                 "credit will be used to send it.")},
    // MSG_CONFIRM_RENOVATE_ALL
    {119, trNoop("Are you sure you want to renovate all airplanes except leased, cargo and zero "
                 "lifespan airplanes?")},
    // MSG_NOTHING_TO_RENOVATE
    {120, trNoop("There is no airplane below your satisfaction standard.")},
    // MSG_RENOVATION_STARTED
    {121, trNoop("Renovation will be started.")},
    // MSG_TURNOVER_RUNNING
    {122, trNoop("Sorry. Now the turn over process is on going. Please try it later.")},
    // MSG_CONFIRM_SELL_AIRPORT
    {123, trNoop("Are you sure you want to sell this airport?\nPrice : %s")},
    // MSG_CONFIRM_BUY_AIRPORT
    {124, trNoop("%s\nAre you sure you want to purchase this airport?")},
    // MSG_AIRPORT_BOUGHT
    {125, trNoop("%s\nYour purchase order has been completed.")},
    // MSG_ALLIANCE_ESTABLISHED
    {126, trNoop("Congratulations! New alliance was established successfully.")},
    // MSG_CONFIRM_START_ALLIANCE
    {127, trNoop("Will you establish a new alliance?")},
    // MSG_TOP10_CANNOT_JOIN
    {128, trNoop("Sorry, below the top 10 airlines can't apply for the alliance member.")},
    // MSG_CONFIRM_CANCEL_CODESHARE
    {129, trNoop("Will you cancel the code-share of this route?")},
    // MSG_CONFIRM_LEAVE_ALLIANCE
    {130, trNoop("Are you sure want to withdraw from the alliance?")},
    // MSG_CONFIRM_APPROVE_MEMBER
    {131, trNoop("Will you approve this application to be a member?")},
    // MSG_CONFIRM_CLOSE_ALLIANCE
    {132, trNoop("Are you sure want to quit this alliance?")},
    // MSG_CONFIRM_APPLY_ALLIANCE
    {133, trNoop("Do you want to apply as a member in the alliance?")},
    // MSG_ALLIANCE_APPLICATION_SENT
    {134, trNoop("Your application was sent to the master of alliance.")},
    // MSG_ALLIANCE_NOT_YET
    {135, trNoop("Sorry, the alliance menu will be activated from Jan. 1965.")},
    // MSG_ALLIANCE_LEFT
    {136, trNoop("Your airline was withdrawn from the alliance successfully.")},
    // MSG_ALLIANCE_APPLICATION_APPROVED
    {137, trNoop("Your application has been approved.")},
    // MSG_ALLIANCE_CLOSED
    {138, trNoop("The alliance has been shut down.")},
    // MSG_ALLIANCE_APPLICATION_REJECTED
    {139, trNoop("You have rejected the application of alliance.")},
    // MSG_MAINTENANCE_SOON
    {140, trNoop("5 minutes later, our game server will be under maintenance. It will takes about "
                 "20 minutes. Thank you.")},
    // MSG_CODESHARE_CANCELLED
    {141, trNoop("The code-share has been cancelled.")},
    // MSG_ALLIANCE_NAME_TOO_SHORT
    {142, trNoop("Alliance name must contain at least 2 characters.")},
    // MSG_CONFIRM_APPLY_CODESHARE
    {143, trNoop("Will you apply the code-share of this route?")},
    // MSG_CODESHARE_APPLICATION_SENT
    {144, trNoop("Your application was sent successfully.")},
    // MSG_CONFIRM_APPROVE_CODESHARE
    {145, trNoop("Will you approve this code-share request? ")},
    // MSG_CODESHARE_APPROVED
    {146, trNoop("The code-share request has been approved.")},
    // MSG_CONFIRM_REJECT_MEMBER
    {147, trNoop("Will you reject the application of alliance?")},
    // MSG_CONFIRM_REJECT_CODESHARE
    {148, trNoop("Will you reject this code-share request? ")},
    // MSG_CODESHARE_REJECTED
    {149, trNoop("You have rejected the code-share request.")},
    // MSG_CONFIRM_CUSTOM_LOGO
    {150, trNoop("Ten credits will be used for your custom logo. Is it ok?")},
    // MSG_CUSTOM_LOGO_NEEDS_CREDITS
    {151, trNoop("Sorry, 10 credits needed for your custom airline logo.")},
    // MSG_ILLEGAL_TEXT_CHARACTERS
    {152, trNoop("Sorry, you can't use '+', '&', '`'.")},
    // MSG_ALLIANCE_FULL
    {153, trNoop("The number of members in an alliance can’t be exceeded 12 airlines.")},
    // MSG_ALLIANCE_MEMBER_HAS_ROUTE
    {154, trNoop("You cannot open a route because your alliance member has a route already.")},
    // MSG_SPARE_SLOTS_RETURNED
    {155, trNoop("Each airport allows up to 100 unused slots. Unused slots in excess of 100 will "
                 "automatically be returned to the airport. Please note this.")},
    // MSG_MORE_FLIGHTS_POSSIBLE
    {156, trNoop("You can run more flights with this assigned plane. Please request more slots at "
                 "both airports and increase flight schedule.")},
    // MSG_ORDER_CANCELLED
    {157, trNoop("The plane order request has been cancelled successfully.")},
    // MSG_CONFIRM_ALLIANCE_OPTION
    {158, trNoop("Are you sure you want to change this option? Once changed, you will have to wait "
                 "5 years before you can change it again.")},
    // MSG_ALLIANCE_OPTION_LOCKED
    {159, trNoop("Sorry. You cannot change this option for 5 years.")},
    // MSG_CONFIRM_RENAME_COST
    {160, trNoop("You need 5 credits for this change. Is it ok?")},
    // MSG_CHANGE_APPLIED
    {162, trNoop("Your request has been applied successfully.")},
    // MSG_RENOVATION_DONE_WITH_TEXT
    {163, trNoop("The plane renovation has been complete successfully.\n %s")},
};

constexpr auto kMessageTable = text::tableOf<kMessageCount>(kMessages);

}  // namespace

std::array<std::string, kMessageCount> messageTexts() {
  return text::translated(kMessageTable);
}

bool messageTakesText(int id) {
  if (id < 0 || id >= kMessageCount || !kMessageTable[id]) return false;
  return std::string_view(kMessageTable[id]).find("%s") != std::string_view::npos;
}

}  // namespace vantorra
