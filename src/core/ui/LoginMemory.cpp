#include "core/ui/LoginMemory.h"

#include "engine/UserDefault.h"
#include "host/Host.h"

namespace vantorra {

void rememberLogin(const std::string& id, const std::string& password) {
  UserDefault& settings = UserDefault::instance();
  settings.setString(kCheckUserIdKey, id);
  if (Host* host = installedHost()) host->storePassword(id, password, {});
  if (settings.getInt(kCheckIdCountKey, 0) == 0) settings.setInt(kCheckIdCountKey, 1);
  settings.flush();
}

int registeredIdCount() {
  return UserDefault::instance().getInt(kCheckIdCountKey, 0);
}

}  // namespace vantorra
