#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vantorra::standin {

class Store;

// A player whose password has been checked.
struct Account {
  std::int64_t user = 0;     // the row of users
  std::string passwordHash;  // as stored when it was checked
};

// Passwords are kept as salted, deliberately slow hashes. Checking one on every request would be
// slow too, so a password that checked out once is remembered as a keyed digest (under a key
// made at start and never stored), bound to the stored hash: a changed password does not match
// the memory any more.
class Accounts {
 public:
  explicit Accounts(Store& store);

  // Throws std::runtime_error when the hash cannot be made (out of memory).
  static std::string hash(std::string_view password);

  // The account of that ID and password; nothing for an unknown ID, a wrong password or an
  // account that cannot log in.
  std::optional<Account> verify(std::string_view userid, std::string_view password);

 private:
  using Digest = std::array<unsigned char, 32>;
  struct Remembered {
    std::int64_t user = 0;
    std::string passwordHash;
    Digest digest{};
  };

  Digest digest(std::string_view passwordHash, std::string_view password) const;

  Store& store_;
  std::array<unsigned char, 32> key_{};
  std::mutex mutex_;
  std::unordered_map<std::string, Remembered> remembered_;
};

}  // namespace vantorra::standin
