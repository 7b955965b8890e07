/*
 * Keeps the login in two places: the id and a count in the user defaults, the password with the
 * host under that id. With no host installed the id and count still work, and the password steps
 * are skipped.
 */
#include "core/ui/LoginMemory.h"

#include <algorithm>

#include "engine/UserDefault.h"
#include "host/Host.h"

namespace vantorra {

void rememberLogin(const std::string& id, const std::string& password) {
  UserDefault& settings = UserDefault::instance();
  settings.setString(kCheckUserIdKey, id);
  if (Host* host = installedHost()) host->storePassword(id, password, {});
  // Only a count of 0 is raised, to 1; a repeated login leaves it alone.
  if (settings.getInt(kCheckIdCountKey, 0) == 0) settings.setInt(kCheckIdCountKey, 1);
  settings.flush();
}

int registeredIdCount() {
  return UserDefault::instance().getInt(kCheckIdCountKey, 0);
}

std::string rememberedId() {
  return UserDefault::instance().getString(kCheckUserIdKey);
}

void readRememberedPassword(std::function<void(const std::string& password)> answer) {
  Host* host = installedHost();
  std::string id = rememberedId();
  // In these cases `answer` never runs, so a caller must not wait for it.
  if (!host || !answer || id.empty()) return;
  host->readPassword(id, [answer = std::move(answer)](const std::optional<std::string>& password) {
    // A password the host does not have arrives as an empty string.
    answer(password.value_or(std::string()));
  });
}

void forgetLogin() {
  UserDefault& settings = UserDefault::instance();
  if (Host* host = installedHost()) {
    // Read before the id is blanked below, since the password is erased by it.
    std::string id = rememberedId();
    if (!id.empty()) host->erasePassword(id, {});
  }
  settings.setString(kCheckUserIdKey, "");
  // A count that was never raised stays at nothing rather than going below it.
  settings.setInt(kCheckIdCountKey, std::max(0, registeredIdCount() - 1));
  settings.flush();
}

}  // namespace vantorra
