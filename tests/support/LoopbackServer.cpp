/*
 * Runs an HTTP or HTTPS server on a thread of its own and notes each routed request before its
 * handler answers it. start() creates the server, registers the routes, binds and only then
 * listens; port_ is set last, so a failure on the way leaves it at 0 and ok() false. Handlers run
 * off the test's thread, so the noted requests, the scripts, the gather count and the stop flag
 * are shared under mutex_. Shutting down raises the stop flag before stopping the server, which
 * frees handlers still waiting in pause() or gather().
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <strings.h>

#include <chrono>
#include <cstdio>

namespace vantorra::test {

namespace {

// Notes the server adds to a request's headers itself; they were never sent.
bool serverNote(const std::string& name) {
  for (const char* note : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"})
    if (name == note) return true;
  return false;
}

// A multipart request's content type is held under this name while the request is routed: the
// server would otherwise take the body apart before any handler saw its bytes.
constexpr char kHeldContentType[] = "X-Loopback-Held-Content-Type";

// The fallback covers only an absent parameter. One that is present but does not start with a
// number, as in "?ms=", makes stoi throw.
int intParam(const httplib::Request& req, const char* name, int fallback) {
  if (!req.has_param(name)) return fallback;
  return std::stoi(req.get_param_value(name));
}

// A certificate for 127.0.0.1 signed by its own key, written as PEM files.
bool writeSelfSigned(const std::string& certPath, const std::string& keyPath) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  bool ok = key && cert;
  if (ok) {
    // The field counts from zero, so 2 means X.509 version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago to an hour ahead, so a certificate made this moment is already in
    // force for a clock slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, as self-signing requires. The signature covers the
    // fields set above, so signing has to come last.
    X509_set_issuer_name(cert, name);
    ok = X509_sign(cert, key, EVP_sha256()) > 0;
  }
  if (ok) {
    FILE* out = std::fopen(certPath.c_str(), "w");
    ok = out && PEM_write_X509(out, cert) == 1;
    if (out) std::fclose(out);
  }
  if (ok) {
    FILE* out = std::fopen(keyPath.c_str(), "w");
    // No cipher and no passphrase: the key is written unencrypted, and the server can load it
    // without asking for a password.
    ok = out && PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    if (out) std::fclose(out);
  }
  // Both free functions accept null, so this also cleans up when only one of the two was created.
  X509_free(cert);
  EVP_PKEY_free(key);
  return ok;
}

}  // namespace

std::optional<std::string> SeenRequest::header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return std::nullopt;
}

LoopbackServer::LoopbackServer(bool tls) : tls_(tls) {
  start("127.0.0.1", 0);
}

LoopbackServer::LoopbackServer(const std::string& address, int port) {
  start(address, port);
}

// Failures return early instead of throwing, so a test has to check ok() before it uses the
// server. tls_ must be set by then, since it decides which kind of server is made.
void LoopbackServer::start(const std::string& address, int port) {
  address_ = address;
  if (tls_) {
    std::string cert = dir_.file("cert.pem"), key = dir_.file("key.pem");
    if (!writeSelfSigned(cert, key)) return;
    server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  if (!server_->is_valid()) return;
  // Stopping waits for idle kept-alive connections; keep that wait short.
  server_->set_keep_alive_timeout(1);

  server_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
    // The server's own request object, which it hands on to the handlers as const.
    auto& req = const_cast<httplib::Request&>(request);
    auto type = req.headers.find("Content-Type");
    if (type != req.headers.end() && type->second.rfind("multipart/form-data", 0) == 0) {
      // Copied before the erase, which destroys the string the iterator refers to.
      std::string value = type->second;
      req.headers.erase(type);
      req.headers.emplace(kHeldContentType, value);
    }
    // Unhandled lets the normal routing go on with the changed headers.
    return httplib::Server::HandlerResponse::Unhandled;
  });

  // A request's body is read only when it announces one: without Content-Length (or chunks) a
  // request has none, though a plain handler would wait for one until the connection closes.
  auto route = [this](const std::string& pattern, httplib::Server::Handler handler) {
    auto recorded = [this, handler](const httplib::Request& req, httplib::Response& res,
                                    std::string body) {
      // The path comes without its query, which httplib keeps apart as parameters: "/slow?ms=5" is
      // noted as "/slow". The body is copied here because the handler needs it as well.
      SeenRequest seen{req.method, req.path, {}, body};
      for (const auto& [name, value] : req.headers) {
        if (serverNote(name)) continue;
        seen.headers.emplace_back(name == kHeldContentType ? "Content-Type" : name, value);
      }
      // Noted before the handler runs, so a request still waiting in /slow or /together already
      // shows up in seen().
      record(std::move(seen));
      httplib::Request withBody = req;
      withBody.body = std::move(body);
      handler(withBody, res);
    };
    server_->Get(pattern, [recorded](const httplib::Request& req, httplib::Response& res) {
      recorded(req, res, req.body);
    });
    // Taking a content reader leaves the reading of the body to this handler, which can then skip
    // it for a request that announces none.
    server_->Post(pattern, [recorded](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& reader) {
      std::string body;
      if (req.has_header("Content-Length") ||
          req.get_header_value("Transfer-Encoding") == "chunked") {
        reader([&](const char* data, size_t length) {
          body.append(data, length);
          return true;
        });
      }
      recorded(req, res, std::move(body));
    });
  };
  route("/echo", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.body, "application/octet-stream");
  });
  route(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.status = std::stoi(req.matches[1]);
    // These statuses carry no body; a client would read one as the next answer's start.
    if (res.status != 204 && res.status != 304)
      res.set_content("status " + std::string(req.matches[1]), "text/plain");
  });
  route("/slow", [this](const httplib::Request& req, httplib::Response& res) {
    pause(intParam(req, "ms", 1000));
    res.set_content("slow", "text/plain");
  });
  route("/together", [this](const httplib::Request& req, httplib::Response& res) {
    res.set_content(gather(intParam(req, "n", 2)) ? "together" : "alone", "text/plain");
  });
  route("/big", [](const httplib::Request& req, httplib::Response& res) {
    auto bytes = static_cast<size_t>(intParam(req, "bytes", 0));
    if (intParam(req, "chunked", 0)) {
      // The lambda keeps its own count of bytes sent between calls. For 5000 bytes the first call
      // sends 4096 and the second 904, then done() ends the body. For 0 bytes nothing is written
      // and the first call ends it.
      res.set_chunked_content_provider(
          "application/octet-stream",
          [bytes, sent = size_t{0}](size_t, httplib::DataSink& sink) mutable {
            std::string piece(std::min<size_t>(4096, bytes - sent), 'x');
            sent += piece.size();
            if (!piece.empty()) sink.write(piece.data(), piece.size());
            if (sent >= bytes) sink.done();
            return true;
          });
    } else {
      res.set_content(std::string(bytes, 'x'), "application/octet-stream");
    }
  });

  route(R"(/RU_Dodove/.*)", [this](const httplib::Request& req, httplib::Response& res) {
    Script script;
    {
      // The script is copied out and run after the lock is released. It may therefore call seen()
      // or answer() on this server, which would deadlock on the non-recursive mutex if it ran
      // under the lock.
      std::lock_guard lock(mutex_);
      // The leading "/" is dropped because answer() takes its paths without one.
      auto found = scripts_.find(req.path.substr(1));
      if (found != scripts_.end()) script = found->second;
    }
    if (!script) {
      res.status = 404;
      return;
    }
    SeenRequest seen{req.method, req.path, {}, req.body};
    res.set_content(script(seen), "application/octet-stream");
  });

  // Port 0 asks the system for a free port, and a failed bind there gives a negative number. A
  // failed bind to a fixed port is turned into 0, so one test below covers both.
  if (port == 0) {
    port = server_->bind_to_any_port(address);
  } else if (!server_->bind_to_port(address, port)) {
    port = 0;
  }
  if (port <= 0) return;
  // Binding came first, so the port is already known and held before the thread starts.
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Gives the thread up to 2000 sleeps of 1 ms to report that it is running before the constructor
  // returns.
  for (int i = 0; i < 2000 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  port_ = port;
}

LoopbackServer::~LoopbackServer() {
  {
    // The flag changes under the lock so that a waiter cannot test it, miss the notification and
    // then sleep on for its full time.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // server_ is null when the certificate could not be written, and the thread was never started
  // when binding failed; both checks let a half-started server be destroyed.
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
  return (tls_ ? "https://" : "http://") + address_ + ":" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::seenPaths() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> paths;
  // Without the "/", the entries compare directly with the paths given to answer().
  for (const SeenRequest& request : seen_) paths.push_back(request.path.substr(1));
  return paths;
}

void LoopbackServer::answer(const std::string& path, Script script) {
  std::lock_guard lock(mutex_);
  // Counts from the next lookup on; a request that has already copied the earlier script still
  // answers with it.
  scripts_[path] = std::move(script);
}

void LoopbackServer::answer(const std::string& path, std::string body) {
  // The script owns the body and returns a copy each time, so the path can be asked for
  // repeatedly.
  answer(path, [body = std::move(body)](const SeenRequest&) { return body; });
}

std::vector<SeenRequest> LoopbackServer::seen() const {
  std::lock_guard lock(mutex_);
  // Returns a copy, so the caller can walk it unlocked while further requests arrive.
  return seen_;
}

void LoopbackServer::record(SeenRequest request) {
  std::lock_guard lock(mutex_);
  seen_.push_back(std::move(request));
}

void LoopbackServer::pause(int ms) {
  std::unique_lock lock(mutex_);
  // The condition guards against other wake-ups: a request entering gather() notifies the same
  // variable, and this wait then goes back to sleep for the rest of its time. If the stop flag is
  // already up, it returns at once.
  wake_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

bool LoopbackServer::gather(int n) {
  std::unique_lock lock(mutex_);
  ++inside_;
  // Wakes the requests that came earlier so they count again. With n = 2 the first sees 1 and
  // waits; the second raises the count to 2, and both return true.
  wake_.notify_all();
  bool all = wake_.wait_for(lock, std::chrono::seconds(3), [&] {
    // A stop also ends the wait, but the test after it turns that into false, so a server shutting
    // down does not answer "together".
    return stopping_ || inside_ >= n;
  }) && !stopping_;
  return all;
}

}  // namespace vantorra::test
