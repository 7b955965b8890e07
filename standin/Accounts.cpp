/*
 * Checks a player's password against the hash in the users table and keeps a memory of successful
 * checks, so that repeated requests skip the slow one. A check reads the stored hash in a
 * transaction, compares a keyed digest with the remembered one under the mutex, and on a mismatch
 * runs the slow verification. Only a success is remembered, so wrong passwords take the slow path
 * each time.
 */
#include "standin/Accounts.h"

#include <sodium.h>

#include <stdexcept>

#include "standin/Store.h"

namespace vantorra::standin {

Accounts::Accounts(Store& store) : store_(store) {
  // A repeated sodium_init returns 1, so only a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  randombytes_buf(key_.data(), key_.size());
}

std::string Accounts::hash(std::string_view password) {
  char out[crypto_pwhash_STRBYTES];
  // Each call draws a new salt, so hashing the same password twice gives different strings;
  // compare with crypto_pwhash_str_verify, not ==.
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return out;
}

Accounts::Digest Accounts::digest(std::string_view passwordHash, std::string_view password) const {
  Digest out{};
  crypto_generichash_state state;
  crypto_generichash_init(&state, key_.data(), key_.size(), out.size());
  // The zero marks where the hash ends: without it "ab" + "c" and "a" + "bc" would give one
  // digest. It is read past the view's end, so the view must cover a whole zero-terminated string.
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(passwordHash.data()),
                            passwordHash.size() + 1);  // with its terminating zero
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(password.data()),
                            password.size());
  crypto_generichash_final(&state, out.data(), out.size());
  return out;
}

std::optional<Account> Accounts::verify(std::string_view userid, std::string_view password) {
  struct Stored {
    std::int64_t user = 0;
    std::string hash;
  };
  const std::optional<Stored> stored =
      store_.transaction([&](Database& db) -> std::optional<Stored> {
        Statement row = db.query(
            "SELECT id, password_hash FROM users WHERE userid = ? AND password_hash IS NOT NULL",
            userid);
        if (!row.step()) return std::nullopt;
        return Stored{row.integer(0), row.text(1)};
      });
  if (!stored) return std::nullopt;

  const Digest offered = digest(stored->hash, password);
  {
    std::lock_guard lock(mutex_);
    auto it = remembered_.find(std::string(userid));
    if (it != remembered_.end() && it->second.user == stored->user &&
        it->second.passwordHash == stored->hash &&
        sodium_memcmp(it->second.digest.data(), offered.data(), offered.size()) == 0) {
      return Account{stored->user, stored->hash};
    }
  }
  // The slow check runs outside every lock, so other requests go on meanwhile.
  if (crypto_pwhash_str_verify(stored->hash.c_str(), password.data(), password.size()) != 0) {
    return std::nullopt;
  }
  std::lock_guard lock(mutex_);
  // Replaces the user's older entry. If the password changed during the slow check, the entry
  // holds the old hash and fails the comparison next time.
  remembered_[std::string(userid)] = Remembered{stored->user, stored->hash, offered};
  return Account{stored->user, stored->hash};
}

}  // namespace vantorra::standin
