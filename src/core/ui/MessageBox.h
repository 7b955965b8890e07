#pragma once

#include "core/state/Ids.h"

namespace vantorra {

class Message;

// The scene-wide message box. A caller stores a confirm handler in Global::messageYesHandler and
// an extra text in Global::messageExtraText just before, then asks for the box by kind and id.
// While a box is shown a second request only fades the shown box in again.
void showMessageBox(BoxKind kind, int messageId);
// The same, the box appearing after 0.3 s.
void showDelayMessageBox(BoxKind kind, int messageId);
// Builds the box when the running scene shows none (z 9999, TAG_MESSAGE_BOX), then shows it.
// The extra text is spent by then, whether a box took it or one was already shown.
void loadMessageVC(bool delayed);
// Clears Global::messageExtraText: it serves the one request for a box that follows it, so a
// later box never shows a stale line.
void forgetMessageExtraText();
// true fades the shown box in; false removes it at once.
void showMessageVC(bool show, bool delayed);
// The box the running scene shows, or null.
Message* sceneMessageBox();

}  // namespace vantorra
