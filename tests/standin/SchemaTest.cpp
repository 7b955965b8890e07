// A data file of an older layout is brought up to date when the stand-in opens it.
#include <gtest/gtest.h>

#include "standin/Database.h"
#include "standin/Store.h"
#include "support/TempDir.h"

namespace vantorra::standin {
namespace {

TEST(SchemaTest, TheFirstLayoutComesUpToDate) {
  test::TempDir files;
  const std::string file = files.file(Store::kFileName);
  { Store fresh(files.path()); }
  {
    // As the first layout left it: the same tables, without the indexes, without the game each
    // player logged in to last, without the password-reset requests, without mail and without
    // the credits exchanged in the turn (nor, with mail, the alliance's).
    Database db(file);
    for (const char* index :
         {"planes_due", "presence_due", "airports_due", "alarms_by_company", "news_by_channel"}) {
      db.execute(std::string("DROP INDEX ") + index);
    }
    db.execute("ALTER TABLE users DROP COLUMN playing");
    db.execute("DROP TABLE reset_requests");
    db.execute("DROP TABLE mails");
    db.execute("ALTER TABLE companies DROP COLUMN exchange_turn");
    db.execute("ALTER TABLE companies DROP COLUMN exchanged_credits");
    db.execute("ALTER TABLE planes DROP COLUMN route_place");
    db.execute("PRAGMA user_version = 1");
  }
  { Store upgraded(files.path()); }
  Database db(file);
  EXPECT_EQ(db.count("PRAGMA user_version"), 8);
  EXPECT_EQ(db.count("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                     "('planes_due', 'presence_due', 'airports_due')"),
            3);
  EXPECT_EQ(db.count("SELECT count(*) FROM pragma_table_info('users') WHERE name = 'playing'"), 1);
  EXPECT_EQ(db.count("SELECT count(*) FROM sqlite_master WHERE name = 'reset_requests'"), 1);
  EXPECT_EQ(db.count("SELECT count(*) FROM sqlite_master WHERE name = 'mails'"), 1);
  EXPECT_EQ(db.count("SELECT count(*) FROM pragma_table_info('mails') WHERE name IN "
                     "('alliance_mail', 'kind', 'route_id')"),
            3);
  EXPECT_EQ(db.count("SELECT count(*) FROM pragma_table_info('companies') WHERE name IN "
                     "('exchange_turn', 'exchanged_credits')"),
            2);
  EXPECT_EQ(db.count("SELECT count(*) FROM pragma_table_info('planes') WHERE name = "
                     "'route_place'"),
            1);
  // A layout it does not know is not touched.
  db.execute("PRAGMA user_version = 9");
  EXPECT_THROW(Store(files.path()), DatabaseError);
}

}  // namespace
}  // namespace vantorra::standin
