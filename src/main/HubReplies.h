#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/rules/Calendar.h"

namespace vantorra {

// The replies of the hub's own requests that carry figures. Each is read whole, checked against
// its status word, or not at all.

// The mail poll, "mail_check_ok" last: new mail, new alliance mail, the server's time, the
// version the server requires and the next maintenance (0 for none).
struct MailCheck {
  std::int32_t newMail = 0;
  std::int32_t newAllianceMail = 0;
  DateTime serverNow = 0;
  std::string version;
  DateTime maintenanceTime = 0;
};
std::optional<MailCheck> readMailCheck(std::string_view reply);

// A cancelled order, "cancel_order_ok" last: the cash and credits left after the refund.
struct CancelledOrder {
  std::int64_t cash = 0;
  std::int32_t credits = 0;
};
std::optional<CancelledOrder> readCancelledOrder(std::string_view reply);

// An airport's information (the form without the upgrade), "get_airport_info_ok" last: of its
// tokens the hub reads the slot capacity and the level.
struct AirportLevel {
  std::int32_t slotCapacity = 0;
  std::int32_t level = 0;
};
std::optional<AirportLevel> readAirportLevel(std::string_view reply);

// An empty airport place, "empty" last: what building there costs in cash and in credits.
struct BuildCost {
  std::int32_t cash = 0;
  std::int32_t credits = 0;
};
std::optional<BuildCost> readBuildCost(std::string_view reply);

}  // namespace vantorra
