/*
 * Opens the database file and has its schema created.
 */
#include "standin/Store.h"

#include "standin/Schema.h"

namespace vantorra::standin {

Store::Store(const std::string& folder) : database_(folder + "/" + kFileName) {
  createSchema(database_);
}

}  // namespace vantorra::standin
