#include "host/DesktopNotifier.h"

#include <gio/gio.h>
#include <libnotify/notify.h>

#include <vector>

namespace vantorra {

// Touched only on the worker's thread.
struct DesktopNotifier::State {
  std::string appName;
  bool initialised = false;
  bool hasBody = true;
  bool hasMarkup = false;
  std::vector<NotifyNotification*> shown;

  void initialise() {
    if (initialised) return;
    // Without a session bus there is no service to ask; looking first keeps the library from
    // warning about it on every notification. Asked again each time, since one may start.
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (error) g_error_free(error);
    if (!bus) return;
    g_object_unref(bus);
    initialised = notify_init(appName.c_str());
    if (!initialised) return;
    // A service that shows no body gets the text as the summary; one that reads markup in the
    // body gets it escaped, since place names may hold '&' or '<'.
    if (GList* caps = notify_get_server_caps()) {
      hasBody = g_list_find_custom(caps, "body", reinterpret_cast<GCompareFunc>(g_strcmp0));
      hasMarkup =
          g_list_find_custom(caps, "body-markup", reinterpret_cast<GCompareFunc>(g_strcmp0));
      g_list_free_full(caps, g_free);
    }
  }

  void show(const std::string& text) {
    initialise();
    if (!initialised) return;
    NotifyNotification* n = nullptr;
    if (hasBody) {
      gchar* body = hasMarkup ? g_markup_escape_text(text.c_str(), -1) : g_strdup(text.c_str());
      n = notify_notification_new(appName.c_str(), body, nullptr);
      g_free(body);
    } else {
      n = notify_notification_new(text.c_str(), nullptr, nullptr);
    }
    GError* error = nullptr;
    if (notify_notification_show(n, &error)) {
      shown.push_back(n);
    } else {
      g_object_unref(n);
    }
    if (error) g_error_free(error);
  }

  void closeAll() {
    for (NotifyNotification* n : shown) {
      // One the player dismissed already answers with an error; that is fine.
      GError* error = nullptr;
      notify_notification_close(n, &error);
      if (error) g_error_free(error);
      g_object_unref(n);
    }
    shown.clear();
  }

  void end() {
    for (NotifyNotification* n : shown) g_object_unref(n);
    shown.clear();
    if (initialised) notify_uninit();
  }
};

DesktopNotifier::DesktopNotifier(std::string appName) : state_(std::make_shared<State>()) {
  state_->appName = std::move(appName);
  Worker::Options options;
  options.glibContext = true;
  options.atExit = [state = state_] { state->end(); };
  worker_ = std::make_unique<Worker>(std::move(options));
}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::show(const std::string& text) {
  worker_->post([state = state_, text] { state->show(text); });
}

void DesktopNotifier::closeAll() {
  worker_->post([state = state_] { state->closeAll(); });
}

}  // namespace vantorra
