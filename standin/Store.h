#pragma once

#include <mutex>
#include <string>
#include <type_traits>

#include "standin/Database.h"

namespace vantorra::standin {

// The one database file, spoken to by one request at a time: each piece of work runs in a
// transaction of its own, committed when it returns and rolled back when it throws.
class Store {
 public:
  // The file "standin.sqlite" in the folder.
  explicit Store(const std::string& folder);

  template <typename Work>
  auto transaction(Work&& work) -> std::invoke_result_t<Work, Database&> {
    std::lock_guard lock(mutex_);
    Transaction transaction(database_);
    if constexpr (std::is_void_v<std::invoke_result_t<Work, Database&>>) {
      work(database_);
      transaction.commit();
    } else {
      auto result = work(database_);
      transaction.commit();
      return result;
    }
  }

  static constexpr char kFileName[] = "standin.sqlite";

 private:
  std::mutex mutex_;
  Database database_;
};

}  // namespace vantorra::standin
