#include "standin/Schema.h"

#include <fmt/format.h>

#include "standin/Database.h"

namespace vantorra::standin {

namespace {

// The number of the newest layout: it ends the work early, bounds what is accepted and is what a
// finished file is marked with. Raising it needs a matching `version < n` step below, or older
// files would be marked with the new number without having its tables or columns. The fresh branch
// needs the same change, either by running the new script or by having it in kTables already.
constexpr int kSchemaVersion = 8;

// Money is in K$. Moments are seconds of the game clock since 1970 (UTC), 0 for none; the wire
// shows them as YYYYMMDDhhmmss. Turns are months from January 1960. Everything a monthly
// settlement reads or writes has its place: the company's figures, the statement, the months of
// companies, routes and the world, the ranks, and the turn of each channel.
constexpr char kTables[] = R"sql(
CREATE TABLE meta (
  key TEXT PRIMARY KEY,
  value INTEGER NOT NULL
);

CREATE TABLE channels (
  number INTEGER PRIMARY KEY,            -- number / 1000 is its server
  start_turn INTEGER NOT NULL,
  current_turn INTEGER NOT NULL,
  end_turn INTEGER NOT NULL,
  turn_started_at INTEGER NOT NULL       -- when the current turn began
);

-- One row per month of a channel's world, the latest the current one.
CREATE TABLE world_months (
  channel INTEGER NOT NULL REFERENCES channels(number),
  turn INTEGER NOT NULL,
  passengers INTEGER NOT NULL,
  cargo INTEGER NOT NULL,
  airlines INTEGER NOT NULL,
  traveler_index REAL NOT NULL,
  fuel_price REAL NOT NULL,              -- K$ per megalitre
  PRIMARY KEY (channel, turn)
);

-- The owners of the stand-in's own airlines are users without an ID, who never log in.
CREATE TABLE users (
  id INTEGER PRIMARY KEY,
  userid TEXT UNIQUE COLLATE NOCASE,       -- "Abcd" and "abcd" are one ID
  password_hash TEXT,
  nickname TEXT NOT NULL UNIQUE COLLATE NOCASE,
  class INTEGER NOT NULL DEFAULT 1,
  mac_addr TEXT NOT NULL DEFAULT '',
  device_id TEXT NOT NULL DEFAULT '',
  channel INTEGER REFERENCES channels(number),      -- the current game
  pre_channel INTEGER REFERENCES channels(number),  -- the previous, finished one
  playing INTEGER NOT NULL DEFAULT 0,    -- the game of the last login: 0 current, 1 previous
  created_at INTEGER NOT NULL
);
CREATE UNIQUE INDEX users_by_device ON users(device_id) WHERE device_id <> '';

CREATE TABLE alliances (
  id INTEGER PRIMARY KEY,
  channel INTEGER NOT NULL REFERENCES channels(number),
  name TEXT NOT NULL,
  logo_index INTEGER NOT NULL,
  master_company_id INTEGER NOT NULL,
  option0 INTEGER NOT NULL DEFAULT 0,
  option1 INTEGER NOT NULL DEFAULT 0,
  option2 INTEGER NOT NULL DEFAULT 0,
  founded_turn INTEGER NOT NULL,
  UNIQUE (channel, name)
);

CREATE TABLE companies (
  id INTEGER PRIMARY KEY,
  channel INTEGER NOT NULL REFERENCES channels(number),
  user_id INTEGER NOT NULL REFERENCES users(id),
  name TEXT NOT NULL,
  code TEXT NOT NULL,
  logo_index INTEGER NOT NULL,           -- below 0: the picture in logo
  logo BLOB,
  plane_style INTEGER NOT NULL,
  color0 INTEGER NOT NULL,
  color1 INTEGER NOT NULL,
  color2 INTEGER NOT NULL,
  hub_city INTEGER,                      -- NULL until the main hub is chosen
  founded_turn INTEGER NOT NULL,
  cash INTEGER NOT NULL,
  value INTEGER NOT NULL,                -- company value, ranked in list 0
  credits INTEGER NOT NULL,
  exchangeable_credits INTEGER NOT NULL DEFAULT 0,
  tutorial_done INTEGER NOT NULL DEFAULT 0,
  name_value REAL NOT NULL,
  service_index REAL NOT NULL,
  ad_level INTEGER NOT NULL DEFAULT 0,
  customer_service_level INTEGER NOT NULL DEFAULT 0,
  expected_salary_level INTEGER NOT NULL DEFAULT 2,
  salary_level INTEGER NOT NULL DEFAULT 2,
  employee_level INTEGER NOT NULL DEFAULT 2,
  fuel_held REAL NOT NULL DEFAULT 0,     -- megalitres
  fuel_avg_price INTEGER NOT NULL DEFAULT 0,
  aircraft_sales_income INTEGER NOT NULL DEFAULT 0,   -- of the last closed month
  aircraft_purchase_cost INTEGER NOT NULL DEFAULT 0,
  fuel_savings INTEGER NOT NULL DEFAULT 0,
  maintenance_savings INTEGER NOT NULL DEFAULT 0,
  airport_value INTEGER NOT NULL DEFAULT 0,
  turn_bonus INTEGER NOT NULL DEFAULT 0,  -- 2 x cash bonus + credit bonus of this turn
  new_mail INTEGER NOT NULL DEFAULT 0,
  new_alliance_mail INTEGER NOT NULL DEFAULT 0,
  alliance_id INTEGER NOT NULL DEFAULT 0, -- 0 none, > 0 member, < 0 applying to -id
  passengers INTEGER NOT NULL DEFAULT 0,  -- of the last closed month, ranked in list 1
  cargo INTEGER NOT NULL DEFAULT 0,       -- tons, ranked in list 2
  UNIQUE (channel, name),
  UNIQUE (channel, code),
  UNIQUE (channel, user_id)
);

-- The place of a company in a ranking list at the last turn, and its top-ten finishes.
CREATE TABLE company_ranks (
  company_id INTEGER NOT NULL REFERENCES companies(id),
  list INTEGER NOT NULL,
  previous_rank INTEGER,
  stars INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (company_id, list)
);

-- The last closed month's statement; a line without a row is 0.
CREATE TABLE statement_lines (
  company_id INTEGER NOT NULL REFERENCES companies(id),
  line INTEGER NOT NULL,
  value INTEGER NOT NULL,
  change INTEGER NOT NULL,
  PRIMARY KEY (company_id, line)
);

CREATE TABLE company_months (
  company_id INTEGER NOT NULL REFERENCES companies(id),
  turn INTEGER NOT NULL,
  value INTEGER NOT NULL,
  passengers INTEGER NOT NULL,
  cargo INTEGER NOT NULL,
  PRIMARY KEY (company_id, turn)
);

-- Every airport that exists: the state airports on place 0 and those airlines own.
CREATE TABLE airports (
  channel INTEGER NOT NULL REFERENCES channels(number),
  city INTEGER NOT NULL,
  place INTEGER NOT NULL,
  owner_company_id INTEGER REFERENCES companies(id),  -- NULL: the state's
  owner_label TEXT NOT NULL,
  name TEXT NOT NULL,
  code TEXT NOT NULL,
  background INTEGER NOT NULL,
  banner TEXT NOT NULL DEFAULT '',
  style INTEGER NOT NULL DEFAULT 0,
  level INTEGER NOT NULL,                -- -2, -1 under construction, 0..7
  slot_capacity INTEGER NOT NULL,
  passengers INTEGER NOT NULL DEFAULT 0,
  cargo INTEGER NOT NULL DEFAULT 0,
  slot_price INTEGER NOT NULL,
  value44 INTEGER NOT NULL DEFAULT 0,
  office_price INTEGER NOT NULL,
  counter_price INTEGER NOT NULL,
  lounge_price INTEGER NOT NULL,
  fuel_tank_price INTEGER NOT NULL,
  maintenance_price INTEGER NOT NULL,
  cargo_storage_price INTEGER NOT NULL,
  work_due INTEGER NOT NULL DEFAULT 0,   -- a construction or upgrade running
  slot_cost_next INTEGER NOT NULL DEFAULT 0,
  office_cost_next INTEGER NOT NULL DEFAULT 0,
  counter_cost_next INTEGER NOT NULL DEFAULT 0,
  lounge_cost_next INTEGER NOT NULL DEFAULT 0,
  warehouse_cost_next INTEGER NOT NULL DEFAULT 0,
  slot_revenue INTEGER NOT NULL DEFAULT 0,
  office_revenue INTEGER NOT NULL DEFAULT 0,
  counter_revenue INTEGER NOT NULL DEFAULT 0,
  lounge_revenue INTEGER NOT NULL DEFAULT 0,
  cargo_storage_revenue INTEGER NOT NULL DEFAULT 0,
  maintenance_revenue INTEGER NOT NULL DEFAULT 0,
  fuel_tank_revenue INTEGER NOT NULL DEFAULT 0,
  airport_tax_revenue INTEGER NOT NULL DEFAULT 0,
  profit INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (channel, city, place)
);

-- What a company holds at an airport place.
CREATE TABLE presence (
  company_id INTEGER NOT NULL REFERENCES companies(id),
  city INTEGER NOT NULL,
  place INTEGER NOT NULL,
  slots INTEGER NOT NULL DEFAULT 0,
  slots_requested INTEGER NOT NULL DEFAULT 0,
  slot_request_due INTEGER NOT NULL DEFAULT 0,
  counters INTEGER NOT NULL DEFAULT 0,
  counter_usage REAL NOT NULL DEFAULT 0,
  offices INTEGER NOT NULL DEFAULT 0,
  office_usage REAL NOT NULL DEFAULT 0,
  lounge INTEGER NOT NULL DEFAULT 0,
  fuel_tanks INTEGER NOT NULL DEFAULT 0,
  maintenance_depot INTEGER NOT NULL DEFAULT 0,
  cargo_storage INTEGER NOT NULL DEFAULT 0,
  hotel INTEGER NOT NULL DEFAULT 0,
  travel_agency INTEGER NOT NULL DEFAULT 0,
  limousine INTEGER NOT NULL DEFAULT 0,
  hotel_profit INTEGER NOT NULL DEFAULT 0,
  travel_agency_profit INTEGER NOT NULL DEFAULT 0,
  limousine_profit INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (company_id, city, place)
);

CREATE TABLE planes (
  company_id INTEGER NOT NULL REFERENCES companies(id),
  id INTEGER NOT NULL,
  model INTEGER NOT NULL,
  status INTEGER NOT NULL DEFAULT 0,     -- 0 in service, 1 on order, < 0 offered used
  value INTEGER NOT NULL,                -- 0: leased
  lifespan INTEGER NOT NULL,
  satisfaction INTEGER NOT NULL,
  engine INTEGER NOT NULL DEFAULT 0,
  coating INTEGER NOT NULL DEFAULT 0,
  seats0 INTEGER NOT NULL, seats1 INTEGER NOT NULL, seats2 INTEGER NOT NULL,
  pitch0 INTEGER NOT NULL, pitch1 INTEGER NOT NULL, pitch2 INTEGER NOT NULL,
  seat_code0 INTEGER NOT NULL DEFAULT 0,
  seat_code1 INTEGER NOT NULL DEFAULT 0,
  seat_code2 INTEGER NOT NULL DEFAULT 0,
  route_id INTEGER NOT NULL DEFAULT -1,
  captain_face INTEGER NOT NULL DEFAULT -1,
  captain_name TEXT NOT NULL DEFAULT '',
  delivery_due INTEGER NOT NULL DEFAULT 0,
  asking_price INTEGER NOT NULL DEFAULT 0,  -- on the used market
  PRIMARY KEY (company_id, id)
);

CREATE TABLE routes (
  company_id INTEGER NOT NULL REFERENCES companies(id),
  id INTEGER NOT NULL,
  classify INTEGER NOT NULL,             -- 0 passenger, 1 cargo
  status INTEGER NOT NULL DEFAULT 0,
  share_info1 INTEGER NOT NULL DEFAULT 0,
  share_info2 INTEGER NOT NULL DEFAULT 0,
  share_text TEXT NOT NULL DEFAULT '',
  city0 INTEGER NOT NULL, airport0 INTEGER NOT NULL,
  city1 INTEGER NOT NULL, airport1 INTEGER NOT NULL,
  fare0 INTEGER NOT NULL, fare1 INTEGER NOT NULL, fare2 INTEGER NOT NULL,
  schedule INTEGER NOT NULL,
  cabin_service INTEGER NOT NULL DEFAULT 0,
  meal INTEGER NOT NULL DEFAULT 0,
  prev_fare0 INTEGER NOT NULL, prev_fare1 INTEGER NOT NULL, prev_fare2 INTEGER NOT NULL,
  prev_schedule INTEGER NOT NULL,
  prev_extra1 INTEGER NOT NULL DEFAULT 0,
  prev_extra2 INTEGER NOT NULL DEFAULT 0,
  service_cost INTEGER NOT NULL DEFAULT 0,
  service_level INTEGER NOT NULL DEFAULT 0,
  satisfaction INTEGER NOT NULL DEFAULT 0,
  occupancy0 INTEGER NOT NULL DEFAULT 0,
  occupancy1 INTEGER NOT NULL DEFAULT 0,
  occupancy2 INTEGER NOT NULL DEFAULT 0,
  opened_turn INTEGER NOT NULL,
  PRIMARY KEY (company_id, id)
);
CREATE INDEX routes_by_pair ON routes(city0, city1);

-- A route's settled months, the latest first when read.
CREATE TABLE route_months (
  company_id INTEGER NOT NULL,
  route_id INTEGER NOT NULL,
  turn INTEGER NOT NULL,
  occupancy INTEGER NOT NULL,
  passengers INTEGER NOT NULL,
  profit INTEGER NOT NULL,
  PRIMARY KEY (company_id, route_id, turn)
);

CREATE TABLE news (
  id INTEGER PRIMARY KEY,
  channel INTEGER NOT NULL REFERENCES channels(number),
  kind INTEGER NOT NULL,
  subject INTEGER NOT NULL,
  detail INTEGER NOT NULL DEFAULT 0,
  extra INTEGER NOT NULL DEFAULT 0,
  turn INTEGER NOT NULL
);

CREATE TABLE notices (
  id INTEGER PRIMARY KEY,
  channel INTEGER NOT NULL REFERENCES channels(number),
  text TEXT NOT NULL,
  time INTEGER NOT NULL
);

CREATE TABLE alarms (
  id INTEGER PRIMARY KEY,                -- the alarm's db_index
  company_id INTEGER NOT NULL REFERENCES companies(id),
  kind INTEGER NOT NULL,
  subject INTEGER NOT NULL DEFAULT 0,
  detail INTEGER NOT NULL DEFAULT 0,
  extra INTEGER NOT NULL DEFAULT 0,
  turn INTEGER NOT NULL
);

-- A logo sent with the name check, waiting for the company it is for.
CREATE TABLE logo_uploads (
  user_id INTEGER PRIMARY KEY REFERENCES users(id),
  png BLOB NOT NULL
);
)sql";

// Layout 2: what is due is found without reading every aircraft, presence and airport, since
// every request finishes what has fallen due.
constexpr char kDueIndexes[] = R"sql(
CREATE INDEX planes_due ON planes(delivery_due) WHERE delivery_due > 0;
CREATE INDEX presence_due ON presence(slot_request_due) WHERE slot_request_due > 0;
CREATE INDEX airports_due ON airports(work_due) WHERE work_due > 0;
CREATE INDEX alarms_by_company ON alarms(company_id);
CREATE INDEX news_by_channel ON news(channel, turn);
)sql";

// Layout 3: the requests that carry no `pre_ch` speak of the game the player logged in to last.
constexpr char kPlayedGame[] = R"sql(
ALTER TABLE users ADD COLUMN playing INTEGER NOT NULL DEFAULT 0;
)sql";

// Layout 4: the password-reset requests sent from the title. No mail leaves the stand-in; the
// request is only kept.
constexpr char kResetRequests[] = R"sql(
CREATE TABLE reset_requests (
  id INTEGER PRIMARY KEY,
  userid TEXT NOT NULL COLLATE NOCASE,   -- the ID the game remembered, as sent; may be empty
  address TEXT NOT NULL,                 -- where the mail would go
  requested_at INTEGER NOT NULL
);
)sql";

// Layout 5: mail between players. A mail keeps the sender's nickname and company name as they
// were; its logo and alliance badge are the sender's own for as long as the sender is there.
constexpr char kMails[] = R"sql(
CREATE TABLE mails (
  id INTEGER PRIMARY KEY,
  channel INTEGER NOT NULL REFERENCES channels(number),
  to_company_id INTEGER,                 -- NULL: to the administrators
  to_all INTEGER NOT NULL DEFAULT 0,     -- one copy of a mail to every player of the channel
  from_company_id INTEGER,               -- NULL once the sender has gone
  from_nickname TEXT NOT NULL,
  from_company_name TEXT NOT NULL,
  content TEXT NOT NULL,
  sent_at INTEGER NOT NULL
);
CREATE INDEX mails_by_recipient ON mails(to_company_id, sent_at);
)sql";

// Layout 6: the credits a company exchanged for cash, counted for the turn they were exchanged in.
constexpr char kCreditExchanges[] = R"sql(
ALTER TABLE companies ADD COLUMN exchange_turn INTEGER NOT NULL DEFAULT -1;
ALTER TABLE companies ADD COLUMN exchanged_credits INTEGER NOT NULL DEFAULT 0;
)sql";

// Layout 7: an aircraft's place among its route's aircraft, in the order the route was given them.
constexpr char kRoutePlaces[] = R"sql(
ALTER TABLE planes ADD COLUMN route_place INTEGER NOT NULL DEFAULT 0;
)sql";

// Layout 8: alliance mail, kept beside the player's mail and removed by the same request. A
// message to every member is one copy for each, marked to_all; the server's requests and answers
// (kind 2 to 5) name the recipient's own route where they concern one.
constexpr char kAllianceMails[] = R"sql(
ALTER TABLE mails ADD COLUMN alliance_mail INTEGER NOT NULL DEFAULT 0;
ALTER TABLE mails ADD COLUMN kind INTEGER NOT NULL DEFAULT 1;
ALTER TABLE mails ADD COLUMN route_id INTEGER NOT NULL DEFAULT 0;
)sql";

}  // namespace

// Has three outcomes. A file at the current layout is left alone; an empty file or one at layout 1
// to 7 is brought to 8 in a single transaction; anything else is refused with DatabaseError before
// a write. A file at layout 5, for example, passes the range check, skips the steps for 2 to 5,
// runs those for 6, 7 and 8, and is then marked 8.
void createSchema(Database& database) {
  // SQLite reports user_version as 0 until something sets it, so 0 stands both for a new file and
  // for a database that was never marked by this code. The next lines tell the two apart.
  const std::int64_t version = database.single("PRAGMA user_version").value_or(0);
  if (version == kSchemaVersion) return;
  // sqlite_master has a row for each table, index, view and trigger, so a count of 0 means that
  // nothing was ever created in the file or that all of it was dropped. The count is taken only
  // when the version is 0.
  const bool fresh = version == 0 && database.count("SELECT count(*) FROM sqlite_master") == 0;
  // A fresh file has version 0 and would fail the lower bound, hence the test of `fresh` first.
  // What is refused is 0 with something already in the file, a negative number, or a number from a
  // newer layout such as 9; running the scripts on those could clash with tables of unknown shape.
  // Version 8 has returned above, so 1 to 7 go on.
  if (!fresh && (version < 1 || version > kSchemaVersion)) {
    throw DatabaseError(fmt::format("the data file has layout {} where this stand-in knows {}",
                                    version, kSchemaVersion));
  }
  // SQLite treats CREATE, ALTER and the setting of user_version as transactional, so the scripts
  // and the new number take effect together at the commit. Without this, a failure halfway would
  // leave some steps done under the old number, and the next call would run them again and fail on
  // a table or column that exists.
  Transaction transaction(database);
  // Of the later scripts only kPlayedGame is left out here: kTables already declares
  // users.playing, and adding the column a second time would be an error. The columns of
  // kCreditExchanges, kRoutePlaces and kAllianceMails are not in the base tables, so a new file
  // needs those scripts as much as an old one.
  if (fresh) {
    // Has to come first, because the scripts after it index, alter or refer to channels,
    // companies, planes and other tables made here.
    database.execute(kTables);
    // The three due indexes are partial: they hold just the rows whose due time is above 0, so
    // they stay small however many aircraft there are. SQLite uses such an index only when the
    // query's own WHERE implies that condition, so a search for due work should keep its `> 0`
    // term.
    database.execute(kDueIndexes);
    database.execute(kResetRequests);
    // Must stay ahead of kAllianceMails, which adds its columns to the mails table created here.
    database.execute(kMails);
    database.execute(kCreditExchanges);
    database.execute(kRoutePlaces);
    database.execute(kAllianceMails);
  } else {
    // Each older layout is brought up a step at a time.
    if (version < 2) database.execute(kDueIndexes);
    // These are plain comparisons rather than a switch, so that an old file falls through each
    // later step in ascending order. Users already in the file get playing = 0, the current game.
    // This is the one step a fresh file does not take.
    if (version < 3) database.execute(kPlayedGame);
    if (version < 4) database.execute(kResetRequests);
    // A file below layout 5 gets an empty mails table here, which the last step then extends. One
    // at 5, 6 or 7 has the table already and must not create it again.
    if (version < 5) database.execute(kMails);
    // SQLite adds a NOT NULL column to an existing table only with a default that is not null,
    // which is why each added column has one. Companies already there start with exchange_turn -1,
    // which matches no turn counted from January 1960, and with 0 credits exchanged.
    if (version < 6) database.execute(kCreditExchanges);
    // Aircraft already on a route all get place 0. The change to all routes reads them by
    // route_place and then id, so aircraft 4 and 9 of an upgraded route come as 4, 9 until they
    // are given places of their own.
    if (version < 7) database.execute(kRoutePlaces);
    // Mails kept from layouts 5 to 7 become kind 1 with alliance_mail 0 and no route, so they go
    // on counting as mail between players.
    if (version < 8) database.execute(kAllianceMails);
  }
  database.execute(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
  // Has to stay the last statement: a script run after it would fall outside the transaction, and
  // if it failed the file would already be marked as current and return early at the next call.
  transaction.commit();
}

}  // namespace vantorra::standin
