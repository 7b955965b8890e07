#pragma once

#include <cstdint>

namespace vantorra {

// The values of Global::viewId that GameMain::changeView acts on.
enum ViewId : std::int32_t {
  VIEW_PLANE_LIST_DETAIL = 0,
  VIEW_PLANE_DETAIL = 1,
  VIEW_PASSENGER_ROUTE_OPENED = 2,
  VIEW_CARGO_ROUTE_OPENED = 3,
  VIEW_AIRPORT_FROM_LIST = 4,
  VIEW_AIRPORT_FROM_OWNED_LIST = 5,
  VIEW_AIRPORT_ROUTES = 6,
  VIEW_ROUTE_DETAIL = 10,
  VIEW_ROUTE_CLOSED = 11,
  VIEW_ALERT_NO_AIRPORT = 12,
  VIEW_CREDIT_SCREEN = 13,
  VIEW_ALERT_ROUTE_TOO_SHORT = 14,
  VIEW_ALERT_ROUTE_TOO_LONG = 15,
  VIEW_ALERT_FEW_SLOTS = 16,
  VIEW_COMPETITOR = 20,
  VIEW_CONNECTING = 30,
  VIEW_CHECK_NEW_AIRPORT = 31,
  VIEW_AIRPORT_BUILD_STARTED = 32,
  VIEW_ALERT_AIRPORT_WORK_RUNNING = 33,
  VIEW_ALERT_AIRPORT_IN_CITY = 34,
  VIEW_ALERT_AIRPORT_UNDER_CONSTRUCTION = 35,
  VIEW_AIRPORT_UPGRADE_STARTED = 36,
  VIEW_AIRPORT_NAME_CHANGED = 37,
  VIEW_AIRPORT_SOLD = 38,
  VIEW_AIRPORT_BOUGHT = 39,
  VIEW_CLOSE_ALLIANCE_LIST = 40,
  VIEW_ALLIANCE_MANAGE = 41,
  VIEW_REFRESH_NEWS_MARK = 42,
  VIEW_CLOSE_MAKE_ROUTE = 43,
  VIEW_SELECT_SERVICE = 44,
  VIEW_CREDIT_FROM_ACCOUNT = 45,
  VIEW_ROUTE_DETAIL_FROM_ALLIANCE = 46,
};

// The fixed child tags by which screens find their parents and children.
enum ChildTag : int {
  TAG_LABEL_SHADOW = 5,   // the dark copy behind a stroke label
  TAG_BUTTON_LABEL = 10,  // the caption of a labelled button
  TAG_CONNECTING = 10,    // the connecting overlay
  TAG_MAIN_SCREEN = 200,
  TAG_MESSAGE_BOX = 201,
  TAG_TITLE_PANEL = 202,  // panels over the title screen
  TAG_SCREEN_1 = 203,     // a first-level screen under the main screen
  TAG_SCREEN_2 = 204,     // its pop-ups
  TAG_SCREEN_3 = 205,
  TAG_SCREEN_4 = 206,
  TAG_SCROLL_LIST = 207,  // the scroll view inside a list screen
  TAG_MONEY_BAR = 208,
  TAG_INBOX = 209,  // the mail and alarm panels
  TAG_SEND_MAIL = 210,
  TAG_SETTING_PANEL = 211,
  TAG_ACCOUNT_PANEL = 212,  // the nickname and password panels over the account panel
  TAG_WORLD_MAP = 214,
};

enum BoxKind : std::int32_t {
  BOX_NOTICE = 1,
  BOX_ALERT = 2,
  BOX_CONFIRM = 3,
};

// The code-share state of a route.
enum RouteStatus : std::int32_t {
  ROUTE_STATUS_NORMAL = 0,
  ROUTE_STATUS_CODESHARE_PENDING = 1,  // requested from an alliance partner; no aircraft yet
  ROUTE_STATUS_CODESHARE_GUEST = 2,    // flown on a partner's route; holds no slots
  ROUTE_STATUS_3 = 3,                  // set only by the server; treated like normal
  ROUTE_STATUS_CODESHARE_HOST = 4,     // own route shared with a partner
};

// Which list a saved sort order and scroll position belong to.
enum ListKind : std::int32_t {
  LIST_ROUTES = 0,
  LIST_PLANES = 1,
  LIST_AIRPORTS = 2,
  LIST_MY_AIRPORTS = 3,
};

}  // namespace vantorra
