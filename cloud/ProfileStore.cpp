/*
 * Keeps players and redeemed purchases in SQLite, with the profile and the bookkeeping as JSON
 * text beside plain integer columns. Opening sets up the connection, migrates the schema and then
 * prepares six statements that live as long as the connection. Public methods that query or change
 * the database hold one mutex while they borrow those statements; the private helpers lock nothing
 * and rely on their caller. A change to an existing player runs as load, callback, write and
 * commit, and a throw on that path rolls back. SQLite errors and undecodable rows surface as
 * StoreError, while a callback's exception passes through unchanged.
 */
#include "cloud/ProfileStore.h"

#include <sqlite3.h>

#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/PrivateFile.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot::cloud {

namespace {

// Each entry moves the schema from its index to the next version. Never edit an entry once
// released: add one.
const std::array<const char*, ProfileStore::SchemaVersion> Migrations{
    R"sql(
CREATE TABLE players (
  id                   TEXT PRIMARY KEY,
  token_hash           BLOB NOT NULL UNIQUE,
  profile              TEXT NOT NULL,
  shop_period_start    INTEGER NOT NULL,
  tasks_period_start   INTEGER NOT NULL,
  starter_pack_expires INTEGER NOT NULL,
  created              INTEGER NOT NULL,
  updated              INTEGER NOT NULL
);
)sql",
    R"sql(
ALTER TABLE players ADD COLUMN clients TEXT NOT NULL DEFAULT '[]';
ALTER TABLE players ADD COLUMN usage TEXT NOT NULL DEFAULT '{}';
)sql",
    R"sql(
CREATE TABLE purchases (
  transaction_id TEXT PRIMARY KEY,
  player_id      TEXT NOT NULL,
  product_id     TEXT NOT NULL,
  time           INTEGER NOT NULL,
  redeemed       INTEGER NOT NULL
);
)sql",
};

// The bookkeeping columns are JSON the store alone writes: [[clientId, lastSeq], ...] and
// {"LastLevelEnd", "LevelMaterials", "AdDay", "AdClaims": {product: count}}.
std::string EncodeClients(const std::vector<ClientMark>& clients) {
  // Starting from an explicit array makes an empty list dump as [], the same text as the column's
  // default, rather than null. A mark with ClientId "ab" and LastSeq 7 gives [["ab",7]]. The order
  // is kept, because the position in the list tells how recently a client was used.
  nlohmann::json out = nlohmann::json::array();
  for (const ClientMark& mark : clients) out.push_back(nlohmann::json::array({mark.ClientId, mark.LastSeq}));
  return out.dump();
}

std::vector<ClientMark> DecodeClients(const char* text) {
  // With exceptions turned off, text that is not JSON parses to a discarded value. That fails the
  // is_array check, so a NULL column, an empty text and a broken one take the same error path.
  nlohmann::json in = nlohmann::json::parse(text ? text : "", nullptr, false);
  if (!in.is_array()) throw std::runtime_error("the client marks are not a list");
  std::vector<ClientMark> clients;
  for (const auto& entry : in) {
    // The size and both types are checked before the get calls, so a bad entry rejects the whole
    // list instead of losing one client's mark, which would let old commands count as new.
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_number_integer())
      throw std::runtime_error("a client mark is malformed");
    clients.push_back(ClientMark{entry[0].get<std::string>(), entry[1].get<int64_t>()});
  }
  return clients;
}

std::string EncodeUsage(const CommandUsage& usage) {
  // A list of pairs that each start with a string becomes a JSON object, and the map of claims
  // becomes a nested object keyed by product id.
  return nlohmann::json{{"LastLevelEnd", usage.LastLevelEnd},
                        {"LevelMaterials", usage.LevelMaterials},
                        {"AdDay", usage.AdDay},
                        {"AdClaims", usage.AdClaims}}
      .dump();
}

CommandUsage DecodeUsage(const char* text) {
  nlohmann::json in = nlohmann::json::parse(text ? text : "", nullptr, false);
  if (!in.is_object()) throw std::runtime_error("the bounds used are not an object");
  CommandUsage usage;
  try {
    // Missing keys fall back to the defaults of a fresh CommandUsage, so the {} that the migration
    // gives to existing rows decodes as nothing used yet. A key holding the wrong type, such as
    // text for LastLevelEnd, throws and is reported as malformed.
    usage.LastLevelEnd = in.value("LastLevelEnd", int64_t(0));
    usage.LevelMaterials = in.value("LevelMaterials", int64_t(0));
    usage.AdDay = in.value("AdDay", int64_t(0));
    usage.AdClaims = in.value("AdClaims", std::map<std::string, int>{});
  } catch (const nlohmann::json::exception&) {
    throw std::runtime_error("the bounds used are malformed");
  }
  return usage;
}

// Resets a cached statement on every way out, so a throw never leaves it mid-step.
struct StatementReset {
  sqlite3_stmt* Statement;
  ~StatementReset() {
    // A reset alone keeps the bound values, so they are cleared separately. The reset also ends a
    // SELECT that stopped on its row, which would otherwise keep its read snapshot open.
    sqlite3_reset(Statement);
    sqlite3_clear_bindings(Statement);
  }
};

}  // namespace

ProfileStore::ProfileStore(const std::filesystem::path& file) : _file(file) {
  // Profiles and token hashes are for the owner alone. SQLite gives the -wal and -shm files
  // the mode of the database, so creating it owner-only covers all three.
  pb::PrivateFile::Create(file);
  // NOMUTEX turns off SQLite's own locking of the connection, so each use of it after construction
  // has to hold _mutex.
  if (sqlite3_open_v2(file.string().c_str(), &_db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. It carries the error message and
    // still has to be closed; it is null only when no memory was left for it.
    std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
    sqlite3_close(_db);
    _db = nullptr;
    throw StoreError("Cannot open the profile store " + file.string() + ": " + message + ".");
  }
  try {
    sqlite3_busy_timeout(_db, 10000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Migrate();
    // Statements are prepared after the migration because they name columns and a table that it
    // may just have added. Parameter ?7 fills both created and updated, so a new row starts with
    // the two equal.
    _insert = Prepare(
        "INSERT INTO players (id, token_hash, profile, shop_period_start, tasks_period_start, "
        "starter_pack_expires, created, updated, clients, usage) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7, ?8, "
        "?9)");
    _findByToken = Prepare("SELECT id FROM players WHERE token_hash = ?1");
    _load = Prepare(
        "SELECT id, profile, shop_period_start, tasks_period_start, starter_pack_expires, created, clients, "
        "usage FROM players WHERE id = ?1");
    // The token hash and the creation time are left out, so a change to Created in a loaded record
    // is not stored. The INTEGER affinity of the updated column turns the text from strftime into
    // a number.
    _store = Prepare(
        "UPDATE players SET profile = ?2, shop_period_start = ?3, tasks_period_start = ?4, "
        "starter_pack_expires = ?5, clients = ?6, usage = ?7, updated = strftime('%s','now') WHERE id = ?1");
    _findPurchase = Prepare("SELECT 1 FROM purchases WHERE transaction_id = ?1");
    _insertPurchase = Prepare(
        "INSERT INTO purchases (transaction_id, player_id, product_id, time, redeemed) "
        "VALUES (?1, ?2, ?3, ?4, strftime('%s','now'))");
  } catch (...) {
    // The destructor does not run when a constructor throws, so the cleanup is repeated here.
    // Statements not yet prepared are still null, which sqlite3_finalize accepts. They go before
    // the close, since sqlite3_close refuses a connection that still has statements.
    for (sqlite3_stmt* s : {_insert, _findByToken, _load, _store, _findPurchase, _insertPurchase})
      sqlite3_finalize(s);
    sqlite3_close(_db);
    throw;
  }
}

ProfileStore::~ProfileStore() {
  for (sqlite3_stmt* s : {_insert, _findByToken, _load, _store, _findPurchase, _insertPurchase})
    sqlite3_finalize(s);
  sqlite3_close(_db);
}

void ProfileStore::Fail(const std::string& what) {
  // The message is that of the latest call on the connection, so Fail has to run before any other
  // SQLite call, including the reset in StatementReset. It does, because the text is built before
  // the throw unwinds.
  throw StoreError("Profile store " + _file.string() + ": " + what + " failed: " + sqlite3_errmsg(_db) + ".");
}

void ProfileStore::Exec(const char* sql) {
  char* error = nullptr;
  // For statements whose rows do not matter: without a callback, result rows are dropped. The
  // error text belongs to SQLite, so it is copied and freed before the throw.
  if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw StoreError("Profile store " + _file.string() + ": \"" + sql + "\" failed: " + message + ".");
  }
}

sqlite3_stmt* ProfileStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  // The PERSISTENT flag tells SQLite that the statement will be kept and reused for long. On
  // failure the exception leaves the member that was to receive it null.
  if (sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    Fail("preparing a statement");
  return statement;
}

void ProfileStore::Migrate() {
  // The write lock is taken before the version is read. When two processes open a new file
  // together, the second waits, then reads the finished version and creates nothing twice.
  Exec("BEGIN IMMEDIATE");
  try {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_db, "PRAGMA user_version", -1, &statement, nullptr) != SQLITE_OK)
      Fail("reading the schema version");
    int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_finalize(statement);
    if (version > SchemaVersion)
      throw StoreError("The profile store " + _file.string() + " has schema version " +
                       std::to_string(version) + ", newer than this server's " +
                       std::to_string(SchemaVersion) + ".");
    // A new database reports version 0 and runs all entries. One at version 1 runs Migrations[1]
    // and Migrations[2], then is marked 3.
    for (int v = version; v < SchemaVersion; ++v) Exec(Migrations[v]);
    if (version != SchemaVersion) Exec(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
    Exec("COMMIT");
  } catch (...) {
    // Calls SQLite directly and ignores the result, because a throw from Exec here would replace
    // the exception that is being passed on.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

int ProfileStore::Version() {
  std::lock_guard lock(_mutex);
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(_db, "PRAGMA user_version", -1, &statement, nullptr) != SQLITE_OK)
    Fail("reading the schema version");
  int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
  sqlite3_finalize(statement);
  return version;
}

void ProfileStore::Insert(const PlayerRecord& record, const SessionToken::Hash& tokenHash) {
  std::lock_guard lock(_mutex);
  // A single INSERT commits by itself, so there is no BEGIN here and the before-commit hook does
  // not run. A player id or token hash that already exists violates its key and ends in a
  // StoreError.
  std::string profile = ProfileJson::EncodeProfile(*record.Profile).dump();
  StatementReset reset{_insert};
  sqlite3_bind_text(_insert, 1, record.PlayerId.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_blob(_insert, 2, tokenHash.data(), static_cast<int>(tokenHash.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(_insert, 3, profile.c_str(), static_cast<int>(profile.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(_insert, 4, record.DailyShopPeriodStart);
  sqlite3_bind_int64(_insert, 5, record.TasksPeriodStart);
  sqlite3_bind_int64(_insert, 6, record.StarterPackExpires);
  sqlite3_bind_int64(_insert, 7, record.Created);
  std::string clients = EncodeClients(record.Clients);
  std::string usage = EncodeUsage(record.Usage);
  sqlite3_bind_text(_insert, 8, clients.c_str(), static_cast<int>(clients.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(_insert, 9, usage.c_str(), static_cast<int>(usage.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(_insert) != SQLITE_DONE) Fail("adding a player");
}

std::optional<std::string> ProfileStore::FindPlayer(const SessionToken::Hash& tokenHash) {
  std::lock_guard lock(_mutex);
  StatementReset reset{_findByToken};
  sqlite3_bind_blob(_findByToken, 1, tokenHash.data(), static_cast<int>(tokenHash.size()), SQLITE_TRANSIENT);
  int rc = sqlite3_step(_findByToken);
  // The hash column is unique, so one step is enough: no row means an unknown token, and anything
  // but a row or the end is an error.
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) Fail("finding a session");
  // The column text stays valid only until the statement is reset. The string is copied before the
  // guard's destructor runs.
  return std::string(reinterpret_cast<const char*>(sqlite3_column_text(_findByToken, 0)));
}

// Steps a statement that the caller has bound and will reset. The column numbers follow the SELECT
// list of _load, so the two have to change together.
std::optional<PlayerRecord> ProfileStore::Read(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return std::nullopt;
  if (rc != SQLITE_ROW) Fail("reading a player");
  PlayerRecord record;
  // The id is read first because the errors below name the player. Damaged JSON becomes a
  // StoreError instead of an empty profile that a later write would make permanent.
  record.PlayerId = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
  try {
    record.Profile = ProfileJson::DecodeProfileText(text ? text : "");
  } catch (const std::exception& e) {
    throw StoreError("The stored profile of player " + record.PlayerId + " is damaged: " + e.what());
  }
  record.DailyShopPeriodStart = sqlite3_column_int64(statement, 2);
  record.TasksPeriodStart = sqlite3_column_int64(statement, 3);
  record.StarterPackExpires = sqlite3_column_int64(statement, 4);
  record.Created = sqlite3_column_int64(statement, 5);
  try {
    record.Clients = DecodeClients(reinterpret_cast<const char*>(sqlite3_column_text(statement, 6)));
    record.Usage = DecodeUsage(reinterpret_cast<const char*>(sqlite3_column_text(statement, 7)));
  } catch (const std::exception& e) {
    throw StoreError("The stored bookkeeping of player " + record.PlayerId + " is damaged: " + e.what() +
                     ".");
  }
  return record;
}

std::optional<PlayerRecord> ProfileStore::Load(const std::string& playerId) {
  std::lock_guard lock(_mutex);
  StatementReset reset{_load};
  sqlite3_bind_text(_load, 1, playerId.c_str(), -1, SQLITE_TRANSIENT);
  return Read(_load);
}

// Expects the mutex held and the row loaded in the same transaction. An UPDATE that matches no row
// still ends in SQLITE_DONE, so a callback has to leave PlayerId as it was, and Profile must not
// be null.
void ProfileStore::Write(const PlayerRecord& record) {
  std::string profile = ProfileJson::EncodeProfile(*record.Profile).dump();
  StatementReset reset{_store};
  sqlite3_bind_text(_store, 1, record.PlayerId.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(_store, 2, profile.c_str(), static_cast<int>(profile.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(_store, 3, record.DailyShopPeriodStart);
  sqlite3_bind_int64(_store, 4, record.TasksPeriodStart);
  sqlite3_bind_int64(_store, 5, record.StarterPackExpires);
  std::string clients = EncodeClients(record.Clients);
  std::string usage = EncodeUsage(record.Usage);
  sqlite3_bind_text(_store, 6, clients.c_str(), static_cast<int>(clients.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(_store, 7, usage.c_str(), static_cast<int>(usage.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(_store) != SQLITE_DONE) Fail("storing a player");
}

std::optional<PlayerRecord> ProfileStore::Update(const std::string& playerId,
                                                 const std::function<void(PlayerRecord&)>& change) {
  // The mutex stays held while the callback runs and is not recursive, so the callback must not
  // call back into this store.
  std::lock_guard lock(_mutex);
  // IMMEDIATE takes the write lock before the read, so two processes cannot both read the
  // same profile and then overwrite each other's batch.
  Exec("BEGIN IMMEDIATE");
  try {
    std::optional<PlayerRecord> record;
    {
      // The inner block resets the SELECT before the row is written and committed; the record
      // holds its own copies by then.
      StatementReset reset{_load};
      sqlite3_bind_text(_load, 1, playerId.c_str(), -1, SQLITE_TRANSIENT);
      record = Read(_load);
    }
    if (record) {
      change(*record);
      Write(*record);
    }
    // Runs even when the player was not found and nothing was written. A throw from it takes the
    // rollback path like any other failure.
    if (_beforeCommit) _beforeCommit();
    Exec("COMMIT");
    return record;
  } catch (...) {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

ProfileStore::Redemption ProfileStore::Redeem(const std::string& playerId, const RedeemedPurchase& purchase,
                                              const std::function<void(PlayerRecord&)>& grant) {
  std::lock_guard lock(_mutex);
  // The transaction id is looked up and recorded inside the write transaction of the grant:
  // two answers for one receipt, from two threads or two processes, cannot both grant it.
  Exec("BEGIN IMMEDIATE");
  try {
    Redemption result;
    {
      StatementReset reset{_load};
      sqlite3_bind_text(_load, 1, playerId.c_str(), -1, SQLITE_TRANSIENT);
      result.Record = Read(_load);
    }
    bool used = false;
    {
      // The lookup is by transaction id alone, not by player, so a purchase granted to one player
      // is not granted again to another.
      StatementReset reset{_findPurchase};
      sqlite3_bind_text(_findPurchase, 1, purchase.TransactionId.c_str(), -1, SQLITE_TRANSIENT);
      int rc = sqlite3_step(_findPurchase);
      if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("finding a purchase");
      used = rc == SQLITE_ROW;
    }
    // With a known player and a new id, the grant, the profile and the purchase row share one
    // commit. Redeeming the same id again finds that row and returns the current record with
    // Granted false. Granted is also false for an unknown player, where Record is empty and the id
    // stays unrecorded, so it can still be redeemed later.
    if (result.Record && !used) {
      grant(*result.Record);
      Write(*result.Record);
      StatementReset reset{_insertPurchase};
      sqlite3_bind_text(_insertPurchase, 1, purchase.TransactionId.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(_insertPurchase, 2, playerId.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(_insertPurchase, 3, purchase.ProductId.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(_insertPurchase, 4, purchase.Time);
      if (sqlite3_step(_insertPurchase) != SQLITE_DONE) Fail("recording a purchase");
      result.Granted = true;
    }
    if (_beforeCommit) _beforeCommit();
    Exec("COMMIT");
    return result;
  } catch (...) {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void ProfileStore::SetBeforeCommit(std::function<void()> hook) {
  // Taking the lock keeps the hook from being replaced while a transaction is using it. An empty
  // function turns it off.
  std::lock_guard lock(_mutex);
  _beforeCommit = std::move(hook);
}

}  // namespace planetbot::cloud
