/*
 * Stores, reads and erases passwords through libsecret's blocking calls, each tagged with the
 * account name. Every operation first asks Impl for the service and gives up with false or nothing
 * when there is none. One cancellable is passed to all the calls, which is how interrupt() reaches
 * a call blocked on another thread.
 */
#include "host/Keyring.h"

#include <libsecret/secret.h>

#include <cstring>

namespace vantorra {

namespace {

const SecretSchema kPasswordSchema = {
    "online.vantorra.Password",
    SECRET_SCHEMA_NONE,
    {
        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The table frees its values but not its key, which is a string literal. The caller drops the
// table with g_hash_table_unref.
GHashTable* accountAttributes(const std::string& account) {
  GHashTable* attributes = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, g_free);
  g_hash_table_insert(attributes, const_cast<char*>("account"), g_strdup(account.c_str()));
  return attributes;
}

}  // namespace

struct Keyring::Impl {
  GCancellable* cancellable = g_cancellable_new();
  SecretService* service = nullptr;

  ~Impl() {
    if (service) g_object_unref(service);
    g_object_unref(cancellable);
  }

  // The service, connected on first use; null while there is none (no session bus, no keyring
  // daemon), asked again next time since one may have started.
  SecretService* connect() {
    if (service) return service;
    // The cancellable is never reset, so after interrupt() no new connection is tried.
    if (g_cancellable_is_cancelled(cancellable)) return nullptr;
    GError* error = nullptr;
    service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, cancellable, &error);
    if (error) g_error_free(error);
    return service;
  }
};

Keyring::Keyring() : impl_(std::make_unique<Impl>()) {}

Keyring::~Keyring() = default;

// The service replaces an item whose attributes match, so storing again for an account updates its
// password.
bool Keyring::store(const std::string& account, const std::string& password) {
  SecretService* service = impl_->connect();
  if (!service) return false;
  GHashTable* attributes = accountAttributes(account);
  SecretValue* value = secret_value_new(password.c_str(), -1, "text/plain");
  std::string label = "Vantorra Online password of " + account;
  GError* error = nullptr;
  gboolean stored =
      secret_service_store_sync(service, &kPasswordSchema, attributes, SECRET_COLLECTION_DEFAULT,
                                label.c_str(), value, impl_->cancellable, &error);
  if (error) g_error_free(error);
  secret_value_unref(value);
  g_hash_table_unref(attributes);
  return stored;
}

std::optional<std::string> Keyring::read(const std::string& account) {
  SecretService* service = impl_->connect();
  if (!service) return std::nullopt;
  GHashTable* attributes = accountAttributes(account);
  GError* error = nullptr;
  SecretValue* value =
      secret_service_lookup_sync(service, &kPasswordSchema, attributes, impl_->cancellable, &error);
  if (error) g_error_free(error);
  g_hash_table_unref(attributes);
  // Null covers both a failed lookup and an account with no stored password; callers can't tell
  // them apart.
  if (!value) return std::nullopt;
  gsize length = 0;
  const gchar* bytes = secret_value_get(value, &length);
  std::optional<std::string> password;
  // The bytes belong to the value, so they are copied before it is released.
  if (bytes) password.emplace(bytes, length);
  secret_value_unref(value);
  return password;
}

bool Keyring::erase(const std::string& account) {
  SecretService* service = impl_->connect();
  if (!service) return false;
  GHashTable* attributes = accountAttributes(account);
  GError* error = nullptr;
  // False without an error only means there was nothing to erase.
  secret_service_clear_sync(service, &kPasswordSchema, attributes, impl_->cancellable, &error);
  bool erased = error == nullptr;
  if (error) g_error_free(error);
  g_hash_table_unref(attributes);
  return erased;
}

// Touches the cancellable alone, not the service pointer, which belongs to the thread making the
// calls.
void Keyring::interrupt() {
  g_cancellable_cancel(impl_->cancellable);
}

void Keyring::disconnect() {
  if (impl_->service) {
    g_object_unref(impl_->service);
    // Cleared so that the destructor does not release the same reference again.
    impl_->service = nullptr;
  }
  // Drops the reference libsecret keeps itself to its shared service; releasing ours above would
  // not end the connection.
  secret_service_disconnect();
}

}  // namespace vantorra
