#include "core/ui/CVTLayer.h"

#include "core/state/Global.h"
#include "core/ui/ConnectingVC.h"
#include "core/ui/MessageBox.h"
#include "engine/HttpClient.h"

namespace vantorra {

CVTLayer::CVTLayer() = default;
CVTLayer::~CVTLayer() = default;

void CVTLayer::requestToServer(const std::string& path, std::optional<std::string> body) {
  requestToServer(requestTag, path, std::move(body));
}

void CVTLayer::requestToServer(int tag, const std::string& path, std::optional<std::string> body) {
  requestToServer(Request{.path = path, .body = std::move(body), .tag = tag});
}

void CVTLayer::requestToServer(Request request) {
  requestTag = request.tag;
  // The closure holds the layer until its answer has been handled, even once it left the screen.
  auto self = std::static_pointer_cast<CVTLayer>(shared_from_this());
  ++pending_;
  HttpClient::instance().send(toHttpRequest(
      request, global->serverUrlFormat,
      [self](const Completion& completion) { self->onHttpRequestCompleted(completion); }));
  loadConnectingVC();
}

void CVTLayer::onHttpRequestCompleted(const Completion& completion) {
  if (--pending_ == 0) showConnectingVC(0);
  if (!completion.succeeded) {
    global->messageExtraText = bracketed(completion.error);
    showDelayMessageBox(BOX_ALERT, MSG_CONNECTION_FAILED);
    return;
  }
  int tag = completion.tag;
  int previous = requestTag;
  requestTag = tag;
  if (tag > kLastTextTag) {
    responseFromServerImage(completion.picture);
  } else {
    responseFromServer(completion.text);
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
  ReplyStatus status = classifyReply(reply, successWord);
  if (status == ReplyStatus::kSuccess) return true;
  alertFor(status, reply);
  return false;
}

void CVTLayer::replyFailed(const std::string& reply) {
  // No token holds the separator, so it never matches as a success word.
  alertFor(classifyReply(reply, kReplySeparator), reply);
}

void CVTLayer::alertFor(ReplyStatus status, const std::string& reply) {
  if (status == ReplyStatus::kTurnoverRunning) {
    showMessageBox(BOX_ALERT, MSG_TURNOVER_RUNNING);
    return;
  }
  Global::sharedGlobal().messageExtraText = bracketed(reply);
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
