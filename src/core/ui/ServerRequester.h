#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/protocol/Reply.h"
#include "core/protocol/Request.h"
#include "core/state/Ids.h"

namespace vantorra {

class ConnectingVC;
class Image;
class Node;

// The request layer of a node that talks to the game server: the screens (through CVTLayer) and
// the root scene each have one. A request carries its own tag: the sender sets `requestTag`
// before requestToServer (or passes the tag), and while its reply handler runs `requestTag` holds
// the tag of the request being answered, so replies of overlapping requests each reach the branch
// of their own tag. The connecting overlay stays up while any request of the node runs, and a
// pending request keeps the node alive.
class ServerRequester {
 public:
  static constexpr int kConnectingZ = 10020;
  // The two-character separator of the server's replies.
  static constexpr std::string_view kSeparator = kReplySeparator;

  virtual ~ServerRequester();
  ServerRequester(const ServerRequester&) = delete;
  ServerRequester& operator=(const ServerRequester&) = delete;

  // The reply text of a request whose tag is kLastTextTag (999) or less.
  virtual void responseFromServer(const std::string& reply) { (void)reply; }
  // The decoded picture of a request tagged above that; empty when it did not decode.
  virtual void responseFromServerImage(const Image& image) { (void)image; }

  // POSTs the body (none at all when absent, sent exactly as given) to the server address made
  // from Global::serverUrlFormat and the path, and shows the overlay.
  void requestToServer(const std::string& path, std::optional<std::string> body);
  void requestToServer(int tag, const std::string& path, std::optional<std::string> body);
  void requestToServer(const Request& request);
  // The same without the overlay, for a check the player does not wait for: taps go on reaching
  // the screen while it runs.
  void requestQuietly(const Request& request);
  // Without the overlay, and a failed transfer is passed over without a word: for a poll that the
  // next one stands in for.
  void requestSilently(const Request& request);

  // Appends the pieces of the text between separators, and the rest after the last one.
  static void split(std::vector<std::string>& out, std::string_view text, std::string_view sep);

  // The common reply rule: true when the status word is the success word; otherwise alert 122
  // while the server runs the turn change, else alert 15 with the reply in brackets. Delayed, the
  // alert appears as showDelayMessageBox shows it.
  static bool checkReply(const std::string& reply, std::string_view successWord,
                         bool delayed = false);
  // The same for a request whose whole reply is its success word.
  static bool checkWholeReply(const std::string& reply, std::string_view successWord,
                              bool delayed = false);
  // The alert of a reply that carries none of the status words its request expects.
  static void replyFailed(const std::string& reply, bool delayed = false);

  // The answers of the requests sent so far are not handed on when they come, failures neither;
  // the overlay still goes when the last of them ends.
  void dropPendingReplies() { ++generation_; }

  void loadConnectingVC();
  // 0 removes the overlay; other values do nothing.
  void showConnectingVC(int flag);
  ConnectingVC* connecting() const { return connecting_.get(); }
  int pendingRequests() const { return pending_; }

  int requestTag = 0;

 protected:
  // `owner` is the node the overlay is added to, under `overlayTag`, and that a pending request
  // keeps alive.
  explicit ServerRequester(Node& owner, int overlayTag = TAG_CONNECTING);

  // After a transfer failed and its delayed alert 69 was asked for; `requestTag` holds the
  // failed request's tag.
  virtual void requestFailed(const Completion& completion) { (void)completion; }

 private:
  // How a request shows itself: under the overlay, without it, or not even when it fails.
  enum class Presence { kCovered, kQuiet, kSilent };
  void send(const Request& request, Presence presence);
  void onHttpRequestCompleted(const Completion& completion, int generation, Presence presence);
  static void alertFor(ReplyStatus status, const std::string& reply, bool delayed);

  Node& owner_;
  int overlayTag_;
  // Raised by dropPendingReplies; a request answers only under the generation it was sent in.
  int generation_ = 0;
  std::shared_ptr<ConnectingVC> connecting_;
  int pending_ = 0;
  int covered_ = 0;  // the pending requests that the overlay stands for
};

}  // namespace vantorra
