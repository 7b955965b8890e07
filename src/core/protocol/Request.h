#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/HttpClient.h"
#include "engine/Image.h"

namespace vantorra {

// Tags above this one are answered with a picture instead of a text.
inline constexpr std::int32_t kLastTextTag = 999;

// The two header lines every request carries, in this order: its content type (a form, unless
// the request says otherwise) and the game's user agent.
inline constexpr std::string_view kFormContentType =
    "Content-Type: application/x-www-form-urlencoded; charset=utf-8";
inline constexpr std::string_view kGameUserAgent = "User-Agent: VantorraOnline";

// One request to the game server. Its tag travels with it, so an answer reaches the handler of
// the request it answers even when a later request from the same screen is still running.
struct Request {
  std::string path;                 // "RU_Dodove/<area>/<script>"
  std::optional<std::string> body;  // nothing: no body at all; empty: an empty body
  std::int32_t tag = 0;
  // The whole content-type header line.
  std::string contentType = std::string(kFormContentType);

  bool wantsPicture() const { return tag > kLastTextTag; }
};

// What a finished request hands back.
struct Completion {
  std::int32_t tag = 0;  // the tag of the request this answers
  bool succeeded = false;
  std::string error;  // the transfer's error when it failed
  // A text request's reply: the bytes up to the first zero byte.
  std::string text;
  // A picture request's reply, decoded from its content; empty when it did not decode.
  Image picture;
};

// The address: the server's address format with its one "%s" replaced by the path.
std::string requestAddress(std::string_view serverUrlFormat, std::string_view path);

// The engine request for it: a POST with the two header lines and the body as it is. The closure
// runs on the main thread with the request's own tag.
HttpRequest toHttpRequest(const Request& request, std::string_view serverUrlFormat,
                          std::function<void(const Completion&)> done);

// Turns the engine's answer into what the request's sender reads.
Completion completionFor(const Request& request, const HttpResponse& response);

}  // namespace vantorra
