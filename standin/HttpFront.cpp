#include "standin/HttpFront.h"

#include <httplib.h>

#include <limits>
#include <map>
#include <set>

#include "standin/Areas.h"
#include "standin/FormFields.h"
#include "standin/Router.h"
#include "standin/Services.h"

namespace vantorra::standin {

namespace {

// Far above any form or logo the game sends.
constexpr std::size_t kLongestBody = 1 << 20;
constexpr int kTooLong = 413;

// A body announced longer than the stand-in reads. The library's limit makes the reading stop
// part-way, and what was read must not be taken for the whole request.
bool announcedTooLong(const httplib::Request& request) {
  if (!request.has_header("Content-Length")) return false;
  const std::optional<std::int64_t> length = parseInteger(
      request.get_header_value("Content-Length"), 0, std::numeric_limits<std::int64_t>::max());
  return !length || *length > static_cast<std::int64_t>(kLongestBody);
}

// The parts of a multipart body: its fields and its files. Nothing when the body is broken or
// names a part twice.
std::optional<FormFields> readParts(const httplib::ContentReader& reader) {
  std::map<std::string, std::string> fields, files;
  std::set<std::string> seen;
  std::string* current = nullptr;
  bool twice = false;
  const bool read = reader(
      [&](const httplib::MultipartFormData& part) {
        twice = twice || !seen.insert(part.name).second;
        current = &(part.filename.empty() ? fields : files)[part.name];
        return true;
      },
      [&](const char* data, std::size_t length) {
        if (current) current->append(data, length);
        return true;
      });
  if (!read || twice) return std::nullopt;
  return FormFields::fromParts(std::move(fields), std::move(files));
}

}  // namespace

HttpFront::HttpFront(Router& router, std::string address)
    : router_(router), address_(std::move(address)) {}

HttpFront::~HttpFront() {
  stop();
}

std::optional<std::string> HttpFront::bind() {
  for (int server = 0; server < kServerCount; ++server) {
    auto http = std::make_unique<httplib::Server>();
    http->set_payload_max_length(kLongestBody);
    // An idle kept-alive connection holds a worker until this passes, and stopping waits for
    // every worker: a short wait lets the program end promptly. Clients simply connect again.
    http->set_keep_alive_timeout(1);
    // One program to an address: the library's default lets a second stand-in bind the same
    // port, and each would answer a share of the requests. A port left by a program that just
    // ended may be taken again at once.
    http->set_socket_options([](socket_t sock) {
      int yes = 1;
      setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    http->Post(".*", [this, server](const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& reader) {
      if (!request.path.starts_with(kPathPrefix) && !request.path.starts_with(kControlPrefix)) {
        response.status = 404;
        return;
      }
      if (announcedTooLong(request)) {
        response.status = kTooLong;
        return;
      }
      Answer answer;
      if (request.is_multipart_form_data()) {
        const std::optional<FormFields> form = readParts(reader);
        answer = form ? router_.dispatch(request.path, server, *form) : Answer{"bad_body"};
      } else {
        // A request that announces no body has none (the version check and the channel list
        // are sent so); reading one would wait for it, or fail.
        std::string body;
        if (request.has_header("Content-Length") ||
            request.get_header_value("Transfer-Encoding") == "chunked") {
          const bool whole = reader([&](const char* data, std::size_t length) {
            body.append(data, length);
            return true;
          });
          // A chunked body past the limit, or one cut off: nothing of it is carried out.
          if (!whole) {
            response.status = kTooLong;
            return;
          }
        }
        answer = router_.dispatch(request.path, server, body);
      }
      response.status = answer.status;
      response.set_content(answer.body, answer.picture ? "image/png" : "text/plain; charset=utf-8");
    });
    const int port = kFirstPort + server;
    if (!http->bind_to_port(address_, port)) {
      return "cannot listen on " + address_ + ":" + std::to_string(port);
    }
    servers_.push_back(std::move(http));
  }
  return std::nullopt;
}

void HttpFront::start() {
  for (auto& server : servers_) {
    threads_.emplace_back([http = server.get()] { http->listen_after_bind(); });
  }
}

void HttpFront::stop() {
  for (auto& server : servers_) server->stop();
  for (auto& thread : threads_) thread.join();
  threads_.clear();
  servers_.clear();
}

}  // namespace vantorra::standin
