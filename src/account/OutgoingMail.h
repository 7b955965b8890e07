#pragma once

#include <cstdint>
#include <string>

#include "account/SentMailArchive.h"
#include "core/protocol/Request.h"

namespace vantorra {

class Global;

// A mail as the compose panel hands it over: the recipient as typed ("all" for every player of
// the channel, "admin" for the operators) and the text without backticks, which no reply can
// carry. The request escapes both once; the archive keeps the text as the request carried it.
struct OutgoingMail {
  static constexpr char kEveryone[] = "all";
  static constexpr char kOperators[] = "admin";
  static constexpr char kPath[] = "RU_Dodove/message/send_message_2.php";
  static constexpr char kCompanyPath[] = "RU_Dodove/message/send_message_co.php";
  static constexpr char kSuccess[] = "message_send_ok";

  std::string recipient;
  std::string content;
  // Sent from the alliance screens to a member: kept in the alliance mail archive.
  bool alliance = false;
  // Addressed to a company by its name (an airport's owner) rather than to a player.
  bool toCompany = false;

  bool toEveryone() const { return recipient == kEveryone; }
  // send_message_2 (send_message_co to a company) from the player's nickname and company, under
  // the tag.
  Request request(const Global& global, std::int32_t tag) const;
  // The archive's entry, dated at the server's minute now.
  SentMailEntry entry(const Global& global) const;
  // After "message_send_ok": the entry on top of its archive. False when the file could not be
  // written.
  bool archive(const Global& global) const;
};

// The compose box's text as a mail carries it: every backtick dropped.
std::string mailContent(std::string_view typed);

}  // namespace vantorra
