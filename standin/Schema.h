#pragma once

namespace vantorra::standin {

class Database;

// Creates the tables on a new file; a file of an older or unknown layout is refused.
void createSchema(Database& database);

}  // namespace vantorra::standin
