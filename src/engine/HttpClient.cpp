#include "engine/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <utility>

#include "engine/Director.h"

namespace vantorra {

namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct ListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The lower-case name of a "Name: value" line, or empty when the line is not one. Control
// characters would let a line smuggle in further headers, so they are refused.
std::string headerName(const std::string& line) {
  auto colon = line.find(':');
  if (colon == 0 || colon == std::string::npos) return {};
  for (unsigned char c : line)
    if (c < 0x20 && c != '\t') return {};
  std::string name = line.substr(0, colon);
  for (unsigned char c : name)
    if (c <= ' ' || c == 0x7f) return {};
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

}  // namespace

struct Transfer {
  HttpClient::RequestId id = 0;
  std::unique_ptr<CURL, EasyDeleter> easy;
  std::unique_ptr<curl_slist, ListDeleter> headers;
  std::string body;
  std::string reply;
  std::size_t limit = 0;
  bool overLimit = false;
  char errorText[CURL_ERROR_SIZE] = {};
  std::function<void(const HttpResponse&)> onComplete;
  // Set once the transfer has ended; delivered by the next poll.
  std::optional<HttpResponse> result;
};

namespace {

// curl's write callback; the user pointer is the transfer that curl was given.
size_t collectReply(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (n > transfer->limit - transfer->reply.size()) {
    transfer->overLimit = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->reply.append(data, n);
  return n;
}

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  RequestId nextId = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> transfers;
  bool polling = false;

  // Takes a transfer out of the client and out of curl; the caller decides about its closure.
  std::unique_ptr<Transfer> take(std::map<RequestId, std::unique_ptr<Transfer>>::iterator it) {
    auto transfer = std::move(it->second);
    transfers.erase(it);
    if (transfer->easy && !transfer->result) curl_multi_remove_handle(multi, transfer->easy.get());
    return transfer;
  }

  void finish(Transfer& t, CURLcode code) {
    curl_multi_remove_handle(multi, t.easy.get());
    HttpResponse response;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
      response.error = fmt::format("the reply is larger than {} bytes", t.limit);
    } else if (code != CURLE_OK) {
      response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
      response.body = std::move(t.reply);
    } else if (response.status < 200 || response.status > 299) {
      response.error = fmt::format("the server answered with HTTP status {}", response.status);
      response.body = std::move(t.reply);
    } else {
      response.succeeded = true;
      response.body = std::move(t.reply);
    }
    t.result = std::move(response);
  }
};

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  initCurlOnce();
  impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  cancelAll();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

HttpClient& HttpClient::instance() {
  static HttpClient client;
  static const bool hooked = [] {
    Director::instance().addFrameHook("engine.http", [] { client.poll(); });
    return true;
  }();
  (void)hooked;
  return client;
}

HttpClient::RequestId HttpClient::send(HttpRequest request) {
  auto t = std::make_unique<Transfer>();
  t->id = impl_->nextId++;
  t->onComplete = std::move(request.onComplete);
  t->limit = maxReplyBytes_;
  RequestId id = t->id;

  // A request refused here still answers through poll(), like every other.
  auto refuse = [&](std::string why) {
    t->result = HttpResponse{false, 0, {}, std::move(why)};
    impl_->transfers.emplace(id, std::move(t));
    return id;
  };
  if (request.method == HttpMethod::kGet && request.body)
    return refuse("a GET request has no body");

  bool hasAccept = false, hasContentType = false, hasExpect = false;
  curl_slist* list = nullptr;
  auto append = [&](const std::string& line) {
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (grown) list = grown;
    return grown != nullptr;
  };
  bool listOk = true;
  for (const auto& line : request.headers) {
    std::string name = headerName(line);
    if (name.empty()) {
      curl_slist_free_all(list);
      return refuse(fmt::format("not a header line: \"{}\"", line.substr(0, 60)));
    }
    hasAccept |= name == "accept";
    hasContentType |= name == "content-type";
    hasExpect |= name == "expect";
    listOk = listOk && append(line);
  }
  // curl's own defaults would add lines the caller did not give; "Name:" removes them.
  if (!hasAccept) listOk = listOk && append("Accept:");
  if (!hasContentType) listOk = listOk && append("Content-Type:");
  if (!hasExpect) listOk = listOk && append("Expect:");
  t->headers.reset(list);
  if (!listOk) return refuse("out of memory for the request's headers");

  t->easy.reset(curl_easy_init());
  if (!t->easy) return refuse("cannot start a transfer");
  CURL* easy = t->easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // An empty proxy switches off the proxies that the environment names.
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout_.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxReplyBytes_));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectReply);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers.get());
  if (request.method == HttpMethod::kGet) {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (request.body) {
    t->body = std::move(*request.body);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->body.data());
  } else {
    // The method alone: no Content-Length, no body.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "POST");
  }
  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    t->easy.reset();
    return refuse("cannot start a transfer");
  }
  impl_->transfers.emplace(id, std::move(t));
  return id;
}

void HttpClient::cancel(RequestId id) {
  auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) return;
  // Out of the table first: the closure's captures may call back into the client as they die.
  auto transfer = impl_->take(it);
  transfer.reset();
}

void HttpClient::cancelAll() {
  while (!impl_->transfers.empty()) cancel(impl_->transfers.begin()->first);
}

void HttpClient::poll(std::chrono::milliseconds wait) {
  if (impl_->polling) return;  // a closure that polls again must not deliver out of order
  impl_->polling = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{impl_->polling};

  bool anyRunning = false, anyReady = false;
  for (const auto& [id, t] : impl_->transfers) (t->result ? anyReady : anyRunning) = true;
  if (anyRunning) {
    if (wait.count() > 0 && !anyReady)
      curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      for (auto& [id, t] : impl_->transfers) {
        if (t->easy.get() == msg->easy_handle && !t->result) {
          impl_->finish(*t, msg->data.result);
          break;
        }
      }
    }
  }

  std::vector<RequestId> ready;
  for (const auto& [id, t] : impl_->transfers)
    if (t->result) ready.push_back(id);
  for (RequestId id : ready) {
    // A closure may have cancelled the rest (shutdown): those are gone from the table.
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end()) continue;
    auto transfer = impl_->take(it);
    HttpResponse response = std::move(*transfer->result);
    auto done = std::move(transfer->onComplete);
    transfer.reset();
    if (done) done(response);
  }
}

std::size_t HttpClient::pendingCount() const {
  return impl_->transfers.size();
}

}  // namespace vantorra
