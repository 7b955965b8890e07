#pragma once

namespace vantorra::standin {

class Router;

// One file of handlers for each request area, each adding its paths.
void addLoginArea(Router& router);       // the login chain, the clock, the download, own logo
void addInitialSetArea(Router& router);  // a new ID, channel, company and main hub
void addInfoArea(Router& router);        // the turn, another company's logo

// Every path is "RU_Dodove/<area>/<script>".
inline constexpr char kPathPrefix[] = "/RU_Dodove/";

}  // namespace vantorra::standin
