/*
 * Holds the game's English message texts and serves them in two ways: as a full set of translated
 * strings, and through a test of whether one message has a place for a text argument. The rows of
 * kMessages pair an id with a marked English literal, and a compile-time step turns those rows
 * into a table indexed by id. Both public functions read that one table, so an id means the same
 * message in either. The table never changes at run time, and neither function needs the other to
 * be called first.
 */
#include <string_view>

#include "core/state/MessageIds.h"
#include "core/text/NumberedTexts.h"
#include "core/text/TextTables.h"

namespace vantorra {

namespace {

using text::NumberedText;

// The message table by id. Ids 28, 29, 81 to 85, 161 and 164 have no text.
constexpr NumberedText kMessages[] = {
    {MSG_ID_TOO_SHORT, trNoop("ID must contain at least 4 characters.")},
    {MSG_PASSWORD_TOO_SHORT, trNoop("Password must contain at least 6 characters.")},
    {MSG_PASSWORD_NOT_CONFIRMED, trNoop("Please confirm the password.")},
    {MSG_LOGIN_FAILED, trNoop("Login failed. Please check your ID and password")},
    {MSG_ID_TAKEN, trNoop("Registration failed.\nThis ID is being used by someone else. Please "
                          "choose another one.")},
    {MSG_CHECK_ID_AND_PASSWORD, trNoop("Please check your ID and password.")},
    {MSG_ENTER_ID_AND_PASSWORD, trNoop("Please input your ID and password.")},
    {MSG_CHECK_PASSWORD, trNoop("Please check the password.")},
    {MSG_ID_REGISTERED, trNoop("The new ID has been registered successfully.")},
    {MSG_CONFIRM_JOIN_CHANNEL, trNoop("Are you sure you want to join into this channel?")},
    {MSG_NICKNAME_TAKEN, trNoop("Registration failed.\nThe nickname is being used by someone else. "
                                "Please choose another one.")},
    {MSG_ENTER_COMPANY_NAME, trNoop("Please choose a name for your new company.")},
    {MSG_ENTER_COMPANY_CODE, trNoop("Please type your three-character company code.")},
    {MSG_COMPANY_REGISTERED, trNoop("Your new company has been registered successfully.")},
    {MSG_CONFIRM_UPDATE_APP,
     trNoop("The updated version V%s has been launched in the store. You should download it to "
            "play Vantorra Online.\nDo you want to download it now?")},
    {MSG_COMMUNICATION_ERROR, trNoop("Communication Error!")},
    {MSG_CHOOSE_LOGO, trNoop("Please choose the company logo.")},
    {MSG_CONFIRM_REGISTER_COMPANY, trNoop("Are you sure you want to register your company?")},
    {MSG_CONFIRM_MAIN_HUB, trNoop("Are you sure you want to choose this city as your main hub?")},
    {MSG_MAIN_HUB_REGISTERED, trNoop("Your main hub has been registered successfully.")},
    {MSG_PASSWORD_CHANGED, trNoop("Your password has been changed successfully.")},
    {MSG_CONFIRM_UPGRADE_PLANE, trNoop("Are you sure you want to upgrade this plane?")},
    {MSG_CONFIRM_LEAVE_CHANNEL,
     trNoop("Are you sure you want to withdraw from this channel? All of your data in this channel "
            "will be removed except for remaining purchased credits.")},
    {MSG_CHANNEL_DATA_REMOVED, trNoop("All data in the channel has been removed.")},
    {MSG_PLANE_UPGRADED, trNoop("The plane has been upgraded successfully.")},
    {MSG_ORDER_SUBMITTED, trNoop("Your order has been submitted successfully.")},
    {MSG_REQUEST_SUBMITTED, trNoop("Your request has been submitted successfully")},
    {MSG_SLOT_REQUEST_CANCELLED, trNoop("The slot request has been cancelled.")},
    {MSG_CONFIRM_BUY_BUSINESS, trNoop("Are you sure you want to purchase the business?")},
    {MSG_CONFIRM_OPEN_ROUTE, trNoop("Are you sure you want to open a new route?")},
    {MSG_ROUTE_OPENED, trNoop("The route has opened successfully.")},
    {MSG_ROUTE_OPERATIONAL, trNoop("The route is now operational.")},
    {MSG_CONFIRM_CLOSE_ROUTE, trNoop("Are you sure you want to close this route?")},
    {MSG_ROUTE_CLOSED, trNoop("The route has been closed!")},
    {MSG_CONFIRM_CHANGE_ALL_ROUTES,
     trNoop("Are you sure you want to apply the change to all routes?")},
    {MSG_REQUEST_PROCESSED, trNoop("Your request has been processed successfully")},
    {MSG_CONFIRM_RENOVATE_PLANE,
     trNoop("Are you sure you want to renovate the cabin for this plane?")},
    {MSG_CONFIRM_START_RENOVATION, trNoop("Are you sure you want to start the cabin renovation?")},
    {MSG_RENOVATION_DONE, trNoop("Renovation has been complete.")},
    {MSG_USED_PLANE_ORDERED,
     trNoop("Your order has been submitted successfully. The plane will arrive in the next turn.")},
    {MSG_CONFIRM_BUY_USED_PLANE, trNoop("Are you sure you want to buy this plane?")},
    {MSG_CONFIRM_SELL_PLANE, trNoop("Are you sure you want to sell this plane?")},
    {MSG_NOT_ENOUGH_CASH, trNoop("Sorry, you do not have enough cash.")},
    {MSG_PLANE_SOLD, trNoop("The plane has been sold.")},
    {MSG_PLANE_ON_MARKET, trNoop("The plane has been successfully registered on the market.\nIf it "
                                 "does not sell within 12 turns, it will be returned to you.")},
    {MSG_CONFIRM_BUY_FUEL, trNoop("Are you sure you want to buy fuel?")},
    {MSG_ORDER_PROCESSED, trNoop("Your order has been processed successfully.")},
    {MSG_NO_SLOTS_LEFT, trNoop("There are no more slots available in this airport.")},
    {MSG_CONFIRM_CANCEL_ORDER, trNoop("Are you sure you want to cancel the order?")},
    {MSG_NICKNAME_TOO_SHORT, trNoop("Nicknames must contain at least three characters.")},
    {MSG_CONFIRM_CANCEL_RENOVATION, trNoop("Are you sure you want to cancel the renovation?")},
    {MSG_CONFIRM_DELETE_ALL_MAIL, trNoop("Are you sure you want to remove all messages?")},
    {MSG_CONFIRM_SEND_MAIL, trNoop("Are you sure you want to send the message?")},
    {MSG_PLANE_DELIVERED, trNoop("Your new airplane has been delivered.")},
    {MSG_SLOT_REQUEST_APPROVED, trNoop("Your slot request has been approved.")},
    {MSG_SLOT_REQUESTS_PENDING, trNoop("You currently have three pending slot requests. Please "
                                       "wait until they have been processed.")},
    {MSG_NOT_ENOUGH_CREDITS,
     trNoop(
         "Sorry. You do not have enough credits. Do you want to go to the credit purchase menu?")},
    {MSG_CARGO_STORAGE_IN_USE,
     trNoop(
         "You cannot remove the cargo storage in this airport because a cargo route is running.")},
    {MSG_CITY_HAS_NO_AIRPORT, trNoop("There are no airports in this city yet.")},
    {MSG_ROUTE_TOO_SHORT, trNoop("The distance between two cities is too short for a new route.")},
    {MSG_CONFIRM_CREDIT_COST, trNoop("%s credit will be used. Are you sure you want to proceed?")},
    {MSG_CONFIRM_URGENT_DELIVERY,
     trNoop("Do you want to obtain the airplane(s) immediately? One credit up to 5 airplanes will "
            "be used.\nIf not, airplanes will be delivered after 30 minutes")},
    {MSG_CONFIRM_RETURN_PLANE, trNoop("Are you sure you want to return this airplane?")},
    {MSG_PLANE_RETURNED, trNoop("The airplane has been returned to the leasing company.")},
    {MSG_CREDITS_EXCHANGED, trNoop("Thank you.\nThe exchange has been processed successfully.")},
    {MSG_CONFIRM_EXCHANGE_CREDITS, trNoop("Do you want to convert credits into cash?")},
    {MSG_TUTORIAL_BONUS, trNoop("Congratulations! You received 10 credits.")},
    {MSG_CONNECTION_FAILED, trNoop("You are not able to connect to the server properly.\nPlease "
                                   "check your internet connection.")},
    {MSG_COMPANY_DATA_LOADED,
     trNoop("The company information has been downloaded.\nYou can see any company's information "
            "during this turn before you log-out.")},
    {MSG_OS_VERSION_TOO_OLD,
     trNoop(
         "Your device's iOS version is %s. This function cannot be run on current iOS version.")},
    {MSG_ORDER_STILL_PROCESSING, trNoop("Your previous order is still being processed.")},
    {MSG_PLANE_LIMIT, trNoop("Sorry. The maximum number of planes you can control is 8000. You "
                             "cannot buy more planes.")},
    {MSG_ROUTE_LIMIT,
     trNoop("Sorry. The maximum number of active routes is 4000. You cannot open new routes.")},
    {MSG_SERVER_MAINTENANCE, trNoop("The game server is currently under maintenance. Please wait "
                                    "for a while.\nWe apologize for the inconvenience.")},
    {MSG_CONFIRM_DUTY_FREE,
     trNoop("Are you sure you want to add a duty-free service? You can earn more revenue from this "
            "service.\nOne credit will be used to start the service.")},
    {MSG_CONFIRM_URGENT_SLOT,
     trNoop("Are you sure you want to use urgent slot request?\nYou need to use one credit.")},
    {MSG_CONFIRM_COMPANY_DETAILS,
     trNoop("You need to use one credit to see more information during this turn.\nAre you sure "
            "you want to use one credit?")},
    {MSG_PLANE_TOO_NEW_TO_SELL,
     trNoop("You cannot sell the plane on the used market before it is 5 years old.")},
    {MSG_NO_NETWORK,
     trNoop("You cannot connect to the server. Please check your internet connection.")},
    {MSG_ROUTE_TOO_LONG_FOR_FIRST_PLANE, trNoop("The distance between two cities is too long to "
                                                "operate your first plane purchased before.")},
    {MSG_ENTERING_CHANNEL, trNoop("You are entering into Channel %s.")},
    {MSG_COMPANY_CODE_TAKEN, trNoop("Registration failed.\nThis company code is being used by "
                                    "someone else. Please choose another one.")},
    {MSG_COMPANY_NAME_TAKEN, trNoop("Registration failed.\nThis company name is being used by "
                                    "someone else. Please choose another one.")},
    {MSG_ONE_ID_PER_DEVICE, trNoop("Sorry. You can register only one ID in a device.")},
    {MSG_CONFIRM_DELETE_ID,
     trNoop("Are you sure you want to delete this ID? All data on the ID will be removed.")},
    {MSG_ILLEGAL_ID_CHARACTERS, trNoop("ID or password contain illegal characters.\nPlease use "
                                       "'A-Z', 'a-z', '0-9', '-', and '_' only.")},
    {MSG_MAIL_SENT, trNoop("The message has been sent successfully.")},
    {MSG_ID_DELETED, trNoop("ID has been deleted successfully.")},
    {MSG_ONE_ID_PER_CHANNEL,
     trNoop("You cannot enter into the same channel by more than one ID in a device.")},
    {MSG_CONFIRM_SKIP_TUTORIAL, trNoop("Are you sure you want to skip this tutorial?")},
    {MSG_FEW_SLOTS_IN_CITY, trNoop("Sorry. There is only few available slots in this city.")},
    {MSG_CONFIRM_DELETE_MAIL, trNoop("Are you sure you want to remove this messages?")},
    {MSG_CONFIRM_RAISE_SALARY, trNoop("Our employee are satisfied with their salary now. Are you "
                                      "sure you want to raise their salary anyway?")},
    {MSG_PASSWORD_MAIL_SENT, trNoop("We sent you an e-mail successfully. Please check your e-mail. "
                                    "The mail might be in the spam messages.")},
    {MSG_SPARE_SLOT_LIMIT,
     trNoop("Sorry. You cannot hold more than 100 unused slots including slots request.")},
    {MSG_CONCORDE_OTHERS_REMOVED,
     trNoop("Concorde cannot be mixed with other plane model. Other plane has been removed.")},
    {MSG_CONCORDE_REMOVED,
     trNoop("Concorde cannot be mixed with other plane model. Concorde has been removed.")},
    // A plain percent sign, never a format.
    {MSG_LEASE_LIMIT, trPlainNoop("Sorry. You cannot leasing order now. Leased planes cannot "
                                  "exceed more than 40% of total planes.")},
    // A plain percent sign, never a format.
    {MSG_CONFIRM_SELL_BUSINESS, trPlainNoop("Are you sure you want to sell this business? The "
                                            "selling price is 10% off from the original value.")},
    {MSG_ILLEGAL_CODE_CHARACTERS,
     trNoop("Airport Code contain illegal characters.\nPlease use 'A-Z', '0-9' only.")},
    {MSG_CHECK_AIRPORT_NAME_AND_CODE, trNoop("Please check your Airport Name and Airport Code.")},
    {MSG_CONFIRM_BUILD_AIRPORT, trNoop("Are you sure you want to build this Airport?")},
    {MSG_AIRPORT_BUILD_STARTED, trNoop("Airport construction has been started.")},
    {MSG_CONFIRM_PASSWORD_TO_LEAVE,
     trNoop("Please confirm your PW. All of your data will be removed and can't be restored.")},
    {MSG_AIRPORT_BUILT, trNoop("Airport construction has been completed.")},
    {MSG_AIRPORT_WORK_RUNNING, trNoop("You have an airport under construction.")},
    {MSG_AIRPORT_IN_CITY_ALREADY, trNoop("You have an airport in this city already.")},
    {MSG_AIRPORT_UNDER_CONSTRUCTION, trNoop("This airport is under construction.")},
    {MSG_CONFIRM_UPGRADE_AIRPORT, trNoop("Are you sure you want to upgrade this airport?")},
    {MSG_AIRPORT_UPGRADE_STARTED, trNoop("Airport upgrade has been started.")},
    {MSG_GOODBYE, trNoop("Thank you very much for playing VTO.\nWe wish to meet you again.")},
    {MSG_CONFIRM_MAIL_TO_ALL, trNoop("Are you sure you want to send a message to all users in this "
                                     "channel?\nOne credit will be used to send it.")},
    {MSG_CONFIRM_RENOVATE_ALL, trNoop("Are you sure you want to renovate all airplanes except "
                                      "leased, cargo and zero lifespan airplanes?")},
    {MSG_NOTHING_TO_RENOVATE, trNoop("There is no airplane below your satisfaction standard.")},
    {MSG_RENOVATION_STARTED, trNoop("Renovation will be started.")},
    {MSG_TURNOVER_RUNNING,
     trNoop("Sorry. Now the turn over process is on going. Please try it later.")},
    {MSG_CONFIRM_SELL_AIRPORT, trNoop("Are you sure you want to sell this airport?\nPrice : %s")},
    {MSG_CONFIRM_BUY_AIRPORT, trNoop("%s\nAre you sure you want to purchase this airport?")},
    {MSG_AIRPORT_BOUGHT, trNoop("%s\nYour purchase order has been completed.")},
    {MSG_ALLIANCE_ESTABLISHED,
     trNoop("Congratulations! New alliance was established successfully.")},
    {MSG_CONFIRM_START_ALLIANCE, trNoop("Will you establish a new alliance?")},
    {MSG_TOP10_CANNOT_JOIN,
     trNoop("Sorry, below the top 10 airlines can't apply for the alliance member.")},
    {MSG_CONFIRM_CANCEL_CODESHARE, trNoop("Will you cancel the code-share of this route?")},
    {MSG_CONFIRM_LEAVE_ALLIANCE, trNoop("Are you sure want to withdraw from the alliance?")},
    {MSG_CONFIRM_APPROVE_MEMBER, trNoop("Will you approve this application to be a member?")},
    {MSG_CONFIRM_CLOSE_ALLIANCE, trNoop("Are you sure want to quit this alliance?")},
    {MSG_CONFIRM_APPLY_ALLIANCE, trNoop("Do you want to apply as a member in the alliance?")},
    {MSG_ALLIANCE_APPLICATION_SENT, trNoop("Your application was sent to the master of alliance.")},
    {MSG_ALLIANCE_NOT_YET, trNoop("Sorry, the alliance menu will be activated from Jan. 1965.")},
    {MSG_ALLIANCE_LEFT, trNoop("Your airline was withdrawn from the alliance successfully.")},
    {MSG_ALLIANCE_APPLICATION_APPROVED, trNoop("Your application has been approved.")},
    {MSG_ALLIANCE_CLOSED, trNoop("The alliance has been shut down.")},
    {MSG_ALLIANCE_APPLICATION_REJECTED, trNoop("You have rejected the application of alliance.")},
    {MSG_MAINTENANCE_SOON, trNoop("5 minutes later, our game server will be under maintenance. It "
                                  "will takes about 20 minutes. Thank you.")},
    {MSG_CODESHARE_CANCELLED, trNoop("The code-share has been cancelled.")},
    {MSG_ALLIANCE_NAME_TOO_SHORT, trNoop("Alliance name must contain at least 2 characters.")},
    {MSG_CONFIRM_APPLY_CODESHARE, trNoop("Will you apply the code-share of this route?")},
    {MSG_CODESHARE_APPLICATION_SENT, trNoop("Your application was sent successfully.")},
    {MSG_CONFIRM_APPROVE_CODESHARE, trNoop("Will you approve this code-share request? ")},
    {MSG_CODESHARE_APPROVED, trNoop("The code-share request has been approved.")},
    {MSG_CONFIRM_REJECT_MEMBER, trNoop("Will you reject the application of alliance?")},
    {MSG_CONFIRM_REJECT_CODESHARE, trNoop("Will you reject this code-share request? ")},
    {MSG_CODESHARE_REJECTED, trNoop("You have rejected the code-share request.")},
    {MSG_CONFIRM_CUSTOM_LOGO, trNoop("Ten credits will be used for your custom logo. Is it ok?")},
    {MSG_CUSTOM_LOGO_NEEDS_CREDITS,
     trNoop("Sorry, 10 credits needed for your custom airline logo.")},
    {MSG_ILLEGAL_TEXT_CHARACTERS, trNoop("Sorry, you can't use '+', '&', '`'.")},
    {MSG_ALLIANCE_FULL,
     trNoop("The number of members in an alliance can’t be exceeded 12 airlines.")},
    {MSG_ALLIANCE_MEMBER_HAS_ROUTE,
     trNoop("You cannot open a route because your alliance member has a route already.")},
    {MSG_SPARE_SLOTS_RETURNED,
     trNoop("Each airport allows up to 100 unused slots. Unused slots in excess of 100 will "
            "automatically be returned to the airport. Please note this.")},
    {MSG_MORE_FLIGHTS_POSSIBLE,
     trNoop("You can run more flights with this assigned plane. Please request more slots at both "
            "airports and increase flight schedule.")},
    {MSG_ORDER_CANCELLED, trNoop("The plane order request has been cancelled successfully.")},
    {MSG_CONFIRM_ALLIANCE_OPTION,
     trNoop("Are you sure you want to change this option? Once changed, you will have to wait 5 "
            "years before you can change it again.")},
    {MSG_ALLIANCE_OPTION_LOCKED, trNoop("Sorry. You cannot change this option for 5 years.")},
    {MSG_CONFIRM_RENAME_COST, trNoop("You need 5 credits for this change. Is it ok?")},
    {MSG_CHANGE_APPLIED, trNoop("Your request has been applied successfully.")},
    {MSG_RENOVATION_DONE_WITH_TEXT,
     trNoop("The plane renovation has been complete successfully.\n %s")},
};

// kMessages can't be indexed by id: an id without a text has no row there, so a row's position and
// its id part ways after a gap. This table is indexed by the id itself, from 0 to kMessageCount -
// 1, and a slot can be null, so code that reads one as a string has to test it first. Being
// constexpr, the table is built by the compiler and is ready before any run-time initialiser, so
// the start-up order of other globals can't affect it. It holds the English source texts, not
// translations.
constexpr auto kMessageTable = text::tableOf<kMessageCount>(kMessages);

}  // namespace

// The index into the result is the message id with no offset, so the element at MSG_LOGIN_FAILED
// is the login failure text. The array has kMessageCount elements whatever the gaps, which keeps
// later ids in place. The strings are returned by value and belong to the caller, and nothing is
// cached here: an array fetched before a change of language keeps its old texts until the caller
// fetches a new one. No arguments are taken, so filling in a %s is left to the user of the text.
// The array does no bounds check of its own with [], so the caller must keep the id in range.
std::array<std::string, kMessageCount> messageTexts() {
  // The whole table is handed over, null slots included, so text::translated has to accept a slot
  // without a text. No context goes with it, unlike the area and month names, so two rows with the
  // same English wording can't be told apart by a context and can't be given different
  // translations that way.
  return text::translated(kMessageTable);
}

// Finds the answer by searching the English source text for a placeholder instead of keeping a
// flag per message, so a new row with %s is recognised without any other change. The result is the
// same in every language, which means a translation must keep the placeholder of its English text.
// For example, MSG_ENTERING_CHANNEL, "You are entering into Channel %s.", gives true and
// MSG_GOODBYE gives false. An id out of range or without a text, such as 28, also gives false, so
// false doesn't show that the message exists.
bool messageTakesText(int id) {
  // The order of the three tests matters, because || stops at the first that holds: the table is
  // read only once the id is known to lie between 0 and kMessageCount - 1. An id of -1 stops at
  // the first test, an id equal to kMessageCount at the second, and a gap in the numbering at the
  // third. The cast keeps the comparison between signed values. The null test must come before the
  // next line, since building a string_view from a null pointer is undefined behaviour.
  if (id < 0 || id >= static_cast<int>(kMessageCount) || !kMessageTable[id]) return false;
  // The position has to be compared with npos and not used as a truth value: in
  // MSG_CONFIRM_CREDIT_COST the text starts with %s, so find gives 0, which still means found. In
  // MSG_CONFIRM_UPDATE_APP it gives 21. Only the exact pair %s counts, so a row with another
  // conversion such as %d alone would give false. The plain percent signs in MSG_LEASE_LIMIT ("40%
  // of") and MSG_CONFIRM_SELL_BUSINESS ("10% off") are followed by a space and don't match, but a
  // plain percent sign directly before an s would. The view copies nothing, as the literals last
  // for the whole run.
  return std::string_view(kMessageTable[id]).find("%s") != std::string_view::npos;
}

}  // namespace vantorra
