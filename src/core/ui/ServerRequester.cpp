/*
 * Sends a node's requests and brings each answer back to that node's virtual handlers. Every
 * public request call ends in send, which counts the request and stores the current generation and
 * presence in the completion closure. When the transfer ends, onHttpRequestCompleted first takes
 * the counts back, then drops what is no longer wanted, and hands the rest to the text, picture or
 * failure path. The static checks use no instance state: they judge a reply text and raise the
 * alert for a bad one.
 */
#include "core/ui/ServerRequester.h"

#include "core/state/Global.h"
#include "core/ui/ConnectingVC.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PrivateMessageOwner.h"
#include "engine/HttpClient.h"
#include "engine/Node.h"

namespace vantorra {

ServerRequester::ServerRequester(Node& owner, int overlayTag)
    : owner_(owner), overlayTag_(overlayTag) {}
ServerRequester::~ServerRequester() = default;

void ServerRequester::requestToServer(const std::string& path, std::optional<std::string> body) {
  requestToServer(requestTag, path, std::move(body));
}

void ServerRequester::requestToServer(int tag, const std::string& path,
                                      std::optional<std::string> body) {
  requestToServer(Request{.path = path, .body = std::move(body), .tag = tag});
}

void ServerRequester::requestToServer(const Request& request) {
  send(request, Presence::kCovered);
}

void ServerRequester::requestQuietly(const Request& request) {
  send(request, Presence::kQuiet);
}

void ServerRequester::requestSilently(const Request& request) {
  send(request, Presence::kSilent);
}

void ServerRequester::send(const Request& request, Presence presence) {
  requestTag = request.tag;
  const bool covered = presence == Presence::kCovered;
  // The closure holds the node until its answer has been handled, even once it left the screen.
  std::shared_ptr<Node> keep = owner_.self();
  // Both counts go up before the request is handed over, since the completion takes them down
  // again.
  ++pending_;
  if (covered) ++covered_;
  HttpClient::instance().send(
      toHttpRequest(request, Global::sharedGlobal().serverUrlFormat,
                    [this, keep, generation = generation_, presence](const Completion& completion) {
                      onHttpRequestCompleted(completion, generation, presence);
                    }));
  if (covered) loadConnectingVC();
}

void ServerRequester::onHttpRequestCompleted(const Completion& completion, int generation,
                                             Presence presence) {
  // The counts fall before any early return, so a dropped or silent answer still releases the
  // overlay. With two covered requests and a quiet one running, the overlay goes when the second
  // covered one ends, whether or not the quiet one has.
  --pending_;
  if (presence == Presence::kCovered && --covered_ == 0) showConnectingVC(0);
  // A request sent under generation 0 is ignored here once dropPendingReplies has raised the count
  // to 1; requests sent after that carry 1 and are answered.
  if (generation != generation_) return;
  // Only a failure is passed over: a silent request that succeeds reaches its handler like the
  // others.
  if (!completion.succeeded && presence == Presence::kSilent) return;
  int tag = completion.tag;
  // If requestTag is 7 when the answer to tag 5 arrives, the handler runs with 5 and 7 is put back
  // afterwards. A handler that sends under tag 9 leaves 9 in place.
  int previous = requestTag;
  requestTag = tag;
  if (!completion.succeeded) {
    Global::sharedGlobal().messageExtraText = bracketed(completion.error);
    // A screen with a box of its own shows it there: the scene's box would lie under the
    // screen, which takes its touches, and could not be closed.
    if (auto* own = dynamic_cast<PrivateMessageOwner*>(&owner_)) {
      own->showDelayMessageBox(BOX_ALERT, MSG_CONNECTION_FAILED);
    } else {
      showDelayMessageBox(BOX_ALERT, MSG_CONNECTION_FAILED);
    }
    requestFailed(completion);
  } else if (tag > kLastTextTag) {
    responseFromServerImage(completion.picture);
  } else {
    responseFromServer(completion.text);
  }
  // The handler may have sent the next request under a tag of its own.
  if (requestTag == tag) requestTag = previous;
}

void ServerRequester::split(std::vector<std::string>& out, std::string_view text,
                            std::string_view sep) {
  std::vector<std::string_view> pieces;
  splitAt(pieces, text, sep);
  // The pieces are views into the text; inserting them builds strings of their own, so the result
  // may outlive the text. What the vector held before stays in front.
  out.insert(out.end(), pieces.begin(), pieces.end());
}

bool ServerRequester::checkReply(const std::string& reply, std::string_view successWord,
                                 bool delayed) {
  ReplyStatus status = classifyReply(reply, successWord);
  if (status == ReplyStatus::kSuccess) return true;
  alertFor(status, reply, delayed);
  return false;
}

bool ServerRequester::checkWholeReply(const std::string& reply, std::string_view successWord,
                                      bool delayed) {
  if (reply == successWord) return true;
  replyFailed(reply, delayed);
  return false;
}

void ServerRequester::replyFailed(const std::string& reply, bool delayed) {
  // The turn change is looked for first, so that a reply sent during it gets its own alert and not
  // the general error.
  alertFor(isTurnoverRunning(reply) ? ReplyStatus::kTurnoverRunning : ReplyStatus::kUnexpected,
           reply, delayed);
}

void ServerRequester::alertFor(ReplyStatus status, const std::string& reply, bool delayed) {
  auto show = delayed ? showDelayMessageBox : showMessageBox;
  if (status == ReplyStatus::kTurnoverRunning) {
    show(BOX_ALERT, MSG_TURNOVER_RUNNING);
    return;
  }
  // The extra text is global and is set before the box is asked for; the turn-change branch above
  // returns without changing it.
  Global::sharedGlobal().messageExtraText = bracketed(reply);
  show(BOX_ALERT, MSG_COMMUNICATION_ERROR);
}

void ServerRequester::loadConnectingVC() {
  // Overlapping covered requests share one overlay: the second finds it in place and adds nothing.
  if (connecting_) return;
  connecting_ = ConnectingVC::create();
  owner_.addChild(connecting_, kConnectingZ, overlayTag_);
}

void ServerRequester::showConnectingVC(int flag) {
  if (flag != 0 || !connecting_) return;
  connecting_->removeFromParent(true);
  connecting_.reset();
}

}  // namespace vantorra
