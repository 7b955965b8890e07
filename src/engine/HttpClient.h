#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantorra {

// What a finished request gives its closure.
struct HttpResponse {
  // True only when the transfer completed and the status was 2xx.
  bool succeeded = false;
  // The HTTP status, 0 when no answer arrived (refused, timed out, bad address).
  long status = 0;
  // The reply's bytes as they came (zeros included); kept for error statuses too.
  std::string body;
  // Readable reason when `succeeded` is false; empty otherwise.
  std::string error;
};

enum class HttpMethod { kPost, kGet };

struct HttpRequest {
  HttpRequest() = default;
  explicit HttpRequest(std::string address, std::optional<std::string> content = std::nullopt)
      : url(std::move(address)), body(std::move(content)) {}

  std::string url;
  HttpMethod method = HttpMethod::kPost;
  // "Name: value" lines, sent exactly as given; nothing else is added but Host and Content-Length.
  std::vector<std::string> headers;
  // No body sends none at all (no Content-Length); an empty body sends "Content-Length: 0".
  std::optional<std::string> body;
  // Runs on the thread that polls (the main thread), never inside send(). Whatever it captures
  // lives until it has run or the request is cancelled.
  std::function<void(const HttpResponse&)> onComplete;
};

// Asynchronous HTTP on one thread: requests run side by side and complete when the client is
// polled. Only http and https addresses are reached, directly: no proxy from the environment, no
// redirects followed. Certificates of https addresses are always checked.
class HttpClient {
 public:
  using RequestId = std::uint64_t;
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{15'000};
  static constexpr std::chrono::milliseconds kDefaultTimeout{60'000};
  static constexpr std::size_t kDefaultMaxReplyBytes = 32u << 20;

  HttpClient();
  // Cancels what is still running; no closure is called.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The game's client, polled once a frame by the director's frame hook.
  static HttpClient& instance();

  // Starts a request; its closure runs from a later poll(). Ids are never 0.
  RequestId send(HttpRequest request);
  // Drops a request: its closure is not called but released.
  void cancel(RequestId id);
  // Drops every request (on shutdown); no closure is called afterwards.
  void cancelAll();
  // Moves the transfers on and runs the closures of those that finished. With a wait, first
  // sleeps up to that long for network activity (tests; the frame loop passes none).
  void poll(std::chrono::milliseconds wait = std::chrono::milliseconds{0});
  // Requests sent whose closures have not run yet.
  std::size_t pendingCount() const;

  // Apply to requests sent afterwards.
  void setConnectTimeout(std::chrono::milliseconds t) { connectTimeout_ = t; }
  void setTimeout(std::chrono::milliseconds t) { timeout_ = t; }
  // A longer reply fails with an error instead of being kept.
  void setMaxReplyBytes(std::size_t bytes) { maxReplyBytes_ = bytes; }
  std::chrono::milliseconds connectTimeout() const { return connectTimeout_; }
  std::chrono::milliseconds timeout() const { return timeout_; }
  std::size_t maxReplyBytes() const { return maxReplyBytes_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
  std::chrono::milliseconds timeout_ = kDefaultTimeout;
  std::size_t maxReplyBytes_ = kDefaultMaxReplyBytes;
};

}  // namespace vantorra
