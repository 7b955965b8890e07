#pragma once

namespace vantorra::standin {

class Router;

// One file of handlers for each request area, each adding its paths.
void addLoginArea(Router& router);       // the login chain, the clock, the download, own logo
void addInitialSetArea(Router& router);  // a new ID, channel, company and main hub
void addInfoArea(Router& router);        // the turn, another company's logo, the detail unlock
void addPlaneArea(Router& router);       // the end of an order, its cancelling, express delivery
void addAirportArea(Router& router);     // the ends of slot requests and works, airport figures
void addMessageArea(Router& router);     // the mail poll, the password-reset request
// The alliance mailbox, the member list and the master's answer to an application; the control's
// founding of an alliance and application to one.
void addAllianceMailArea(Router& router);
// A code share asked for, approved or refused, and taken up.
void addCodeShareArea(Router& router);
// The livery and logo changed, leaving a channel, removing an ID with everything the player had.
void addChangeUserInfoArea(Router& router);
void addInvestArea(Router& router);  // the staff and investment levels
// The company's own aircraft: renovating many, selling or returning one, withdrawing one from the
// used market, its captain.
void addOwnedPlaneArea(Router& router);
void addInAppArea(Router& router);  // the credit balance and the exchange for cash
// The airlines on a city pair, opening a route, starting duty-free on one.
void addRouteArea(Router& router);
// Turning a route round, closing it or its code share, the change to all routes.
void addRouteListArea(Router& router);
// The channel's alliances and their members; founding, applying, withdrawing, closing, the option.
void addAllianceArea(Router& router);
// Moving the clock and the turn, filling an airline, spoiling a reply; served with --control.
void addControlArea(Router& router);

// Every path of the game is "RU_Dodove/<area>/<script>"; the control's are "control/<name>".
inline constexpr char kPathPrefix[] = "/RU_Dodove/";
inline constexpr char kControlPrefix[] = "/control/";

}  // namespace vantorra::standin
