#include "core/protocol/Request.h"

#include <utility>

namespace vantorra {

std::string requestAddress(std::string_view serverUrlFormat, std::string_view path) {
  std::string address(serverUrlFormat);
  auto mark = address.find("%s");
  if (mark != std::string::npos) address.replace(mark, 2, path);
  return address;
}

Completion completionFor(const Request& request, const HttpResponse& response) {
  Completion completion;
  completion.tag = request.tag;
  completion.succeeded = response.succeeded;
  if (!response.succeeded) {
    completion.error = response.error;
    return completion;
  }
  if (request.wantsPicture()) {
    completion.picture = Image::decode(response.body);
  } else {
    // A zero byte ends the text, as it does for the server's C strings.
    completion.text = response.body.substr(0, response.body.find('\0'));
  }
  return completion;
}

HttpRequest toHttpRequest(const Request& request, std::string_view serverUrlFormat,
                          std::function<void(const Completion&)> done) {
  HttpRequest http(requestAddress(serverUrlFormat, request.path), request.body);
  http.method = HttpMethod::kPost;
  http.headers = {request.contentType, std::string(kGameUserAgent)};
  // Only what the answer needs travels with it: the tag and whether a picture is wanted.
  Request sent{.path = {}, .body = {}, .tag = request.tag};
  http.onComplete = [sent = std::move(sent), done = std::move(done)](const HttpResponse& response) {
    if (done) done(completionFor(sent, response));
  };
  return http;
}

}  // namespace vantorra
