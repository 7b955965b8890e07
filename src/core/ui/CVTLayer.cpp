#include "core/ui/CVTLayer.h"

#include <fmt/printf.h>

#include "core/state/Global.h"
#include "core/ui/ConnectingVC.h"
#include "core/ui/MessageBox.h"
#include "engine/HttpClient.h"
#include "engine/Texture.h"

namespace vantorra {

namespace {
constexpr const char* kContentType =
    "Content-Type: application/x-www-form-urlencoded; charset=utf-8";
constexpr const char* kUserAgent = "User-Agent: VantorraOnline";
constexpr std::string_view kTurnoverPrefix = "Sorry. Now";
}  // namespace

CVTLayer::CVTLayer() = default;
CVTLayer::~CVTLayer() = default;

void CVTLayer::requestToServer(const std::string& path, std::optional<std::string> body) {
  requestToServer(requestTag, path, std::move(body));
}

void CVTLayer::requestToServer(int tag, const std::string& path, std::optional<std::string> body) {
  requestTag = tag;
  HttpRequest request(fmt::sprintf(global->serverUrlFormat, path), std::move(body));
  request.method = HttpMethod::kPost;
  request.headers = {kContentType, kUserAgent};
  // The closure holds the layer until its answer has been handled, even once it left the screen.
  auto self = std::static_pointer_cast<CVTLayer>(shared_from_this());
  request.onComplete = [self, tag](const HttpResponse& response) {
    self->onHttpRequestCompleted(tag, response);
  };
  ++pending_;
  HttpClient::instance().send(std::move(request));
  loadConnectingVC();
}

void CVTLayer::onHttpRequestCompleted(int tag, const HttpResponse& response) {
  if (--pending_ == 0) showConnectingVC(0);
  if (!response.succeeded) {
    global->messageExtraText = fmt::sprintf("[%s]", response.error);
    showDelayMessageBox(BOX_ALERT, MSG_CONNECTION_FAILED);
    return;
  }
  int previous = requestTag;
  requestTag = tag;
  if (tag > kLastTextTag) {
    std::string bytes = response.body;
    bytes.push_back('\0');
    responseFromServerImage(Image::decode(bytes.data(), bytes.size()));
  } else {
    responseFromServer(response.body.substr(0, response.body.find('\0')));
  }
  // The handler may have sent the next request under a tag of its own.
  if (requestTag == tag) requestTag = previous;
}

void CVTLayer::split(std::vector<std::string>& out, std::string_view text, std::string_view sep) {
  size_t from = 0;
  for (size_t at = text.find(sep); at != std::string_view::npos; at = text.find(sep, from)) {
    out.emplace_back(text.substr(from, at - from));
    from = at + sep.size();
  }
  out.emplace_back(text.substr(from));
}

bool CVTLayer::checkReply(const std::string& reply, std::string_view successWord) {
  std::vector<std::string> tokens;
  split(tokens, reply, kSeparator);
  if (tokens.back() == successWord) return true;
  replyFailed(reply);
  return false;
}

void CVTLayer::replyFailed(const std::string& reply) {
  // The whole prefix must be there: a reply cut inside it is unexpected.
  if (reply.starts_with(kTurnoverPrefix)) {
    showMessageBox(BOX_ALERT, MSG_TURNOVER_RUNNING);
    return;
  }
  Global::sharedGlobal().messageExtraText = fmt::sprintf("[%s]", reply);
  showMessageBox(BOX_ALERT, MSG_COMMUNICATION_ERROR);
}

void CVTLayer::loadConnectingVC() {
  if (connecting_) return;
  connecting_ = ConnectingVC::create();
  addChild(connecting_, kConnectingZ, TAG_CONNECTING);
}

void CVTLayer::showConnectingVC(int flag) {
  if (flag != 0 || !connecting_) return;
  connecting_->removeFromParent(true);
  connecting_.reset();
}

}  // namespace vantorra
