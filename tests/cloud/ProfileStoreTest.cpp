/*
 * Runs ProfileStore against real SQLite files in temporary folders: what it writes, what it reads
 * back after a reopen, how it migrates older schemas, and what it refuses with StoreError. Query
 * and Exec open their own connection to the same file, to check a stored value or to plant a bad
 * one. Where a test needs the store closed first, an inner scope ends its life. The two migration
 * tests drive a whole CloudModule, so a migrated player is also shown to sign in and send
 * commands.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "CloudTestSupport.h"
#include "PurchaseTestSupport.h"
#include "cloud/CloudModule.h"
#include "cloud/ProfileStore.h"

namespace planetbot::cloud {
namespace {

// Reads one integer with a separate connection, as an operator's tool would.
int64_t Query(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.string().c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  // Anything but a row gives -1, which differs from the versions and counts the callers expect, so
  // a failed statement fails their check.
  int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  // The statement goes first: sqlite3_close refuses to close a connection that still has one open.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

// Returns void because ASSERT_EQ needs it. A failed assertion leaves only this helper; the calling
// test is marked failed but runs on.
void Exec(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.string().c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// The numbers all differ, so two fields swapped on the way to or from the database would show up.
PlayerRecord Player(const std::string& id) {
  PlayerRecord record;
  record.PlayerId = id;
  record.Profile->Level = 3;
  record.DailyShopPeriodStart = 100;
  record.TasksPeriodStart = 200;
  record.StarterPackExpires = 300;
  record.Created = 50;
  return record;
}

TEST(ProfileStoreTest, ANewDatabaseAndItsLogFilesAreTheOwnersAloneWhateverTheUmask) {
  test::TempDir dir;
  // With no mask the file modes are exactly what the creating code asked for. Under a mask such as
  // 077 the test would pass even if the store asked for 0666.
  const mode_t previous = umask(0);
  {
    ProfileStore store(dir / "cloud.db");
    store.Insert(Player("p1"), SessionToken::Hash{});
    // Checked while the store is open, since SQLite normally deletes the -wal and -shm files when
    // the last connection closes.
    for (const char* name : {"cloud.db", "cloud.db-wal", "cloud.db-shm"}) {
      struct stat info {};
      ASSERT_EQ(stat((dir / name).c_str(), &info), 0) << name;
      // 0777 keeps the permission bits and drops the file type; 0600 is read and write for the
      // owner alone.
      EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
  }
  // The umask belongs to the whole process, so later tests would inherit the zero.
  umask(previous);
}

TEST(ProfileStoreTest, CreatesTheSchemaWithItsVersionInWalMode) {
  test::TempDir dir;
  {
    ProfileStore store(dir / "cloud.db");
    EXPECT_EQ(store.Version(), ProfileStore::SchemaVersion);
  }
  EXPECT_EQ(Query(dir / "cloud.db", "PRAGMA user_version"), ProfileStore::SchemaVersion);
  sqlite3* db = nullptr;
  sqlite3_open((dir / "cloud.db").string().c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  // WAL mode is recorded in the database file, so this new connection reports it without having
  // set it. Query does not fit here: it reads an integer and this answer is text.
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  // The text belongs to the statement, so it is compared before the finalize.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

TEST(ProfileStoreTest, ReopeningKeepsPlayersAndFindsThemByTokenHash) {
  test::TempDir dir;
  SessionToken::Hash hash = *SessionToken::HashOf(SessionToken::Generate());
  {
    ProfileStore store(dir / "cloud.db");
    store.Insert(Player("p1"), hash);
  }
  // The first store is gone by now, so everything below comes from the file.
  ProfileStore store(dir / "cloud.db");
  EXPECT_EQ(store.FindPlayer(hash), "p1");
  // This token was generated just now and never inserted; an unknown hash gives an empty result,
  // not an error.
  EXPECT_EQ(store.FindPlayer(*SessionToken::HashOf(SessionToken::Generate())), std::nullopt);
  auto record = store.Load("p1");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Profile->Level, 3);
  EXPECT_EQ(record->DailyShopPeriodStart, 100);
  EXPECT_EQ(record->TasksPeriodStart, 200);
  EXPECT_EQ(record->StarterPackExpires, 300);
  EXPECT_EQ(record->Created, 50);
  EXPECT_FALSE(store.Load("p2"));
}

TEST(ProfileStoreTest, AThrowingChangeStoresNothing) {
  test::TempDir dir;
  ProfileStore store(dir / "cloud.db");
  store.Insert(Player("p1"), *SessionToken::HashOf(SessionToken::Generate()));
  // The exception must reach the caller unchanged, and level 99, already set on the record, must
  // not reach the database: the load below still finds 3.
  EXPECT_THROW(store.Update("p1",
                            [](PlayerRecord& r) {
                              r.Profile->Level = 99;
                              throw std::runtime_error("refused");
                            }),
               std::runtime_error);
  EXPECT_EQ(store.Load("p1")->Profile->Level, 3);
  // For an unknown player Update returns false without calling the function.
  EXPECT_FALSE(store.Update("nobody", [](PlayerRecord&) { FAIL() << "no record to change"; }));
  // The store must still take changes after one that threw.
  store.Update("p1", [](PlayerRecord& r) { r.Profile->Level = 4; });
  EXPECT_EQ(store.Load("p1")->Profile->Level, 4);
}

TEST(ProfileStoreTest, ADatabaseFromANewerSchemaIsRefused) {
  test::TempDir dir;
  { ProfileStore store(dir / "cloud.db"); }
  // The file was made by the store itself, so the version number is the only thing wrong with it.
  Exec(dir / "cloud.db", "PRAGMA user_version=99");
  EXPECT_THROW(ProfileStore(dir / "cloud.db"), StoreError);
}

TEST(ProfileStoreTest, TheBookkeepingIsStoredWithTheProfile) {
  test::TempDir dir;
  ProfileStore store(dir / "cloud.db");
  store.Insert(Player("p1"), *SessionToken::HashOf(SessionToken::Generate()));
  EXPECT_TRUE(store.Load("p1")->Clients.empty());
  store.Update("p1", [](PlayerRecord& r) {
    // A mark of 0 is stored next to one of 12, because 0 is a real command id and not the same as
    // having no mark.
    r.Clients = {{std::string(32, 'b'), 12}, {std::string(32, 'c'), 0}};
    r.Usage.LastLevelEnd = 1000;
    r.Usage.LevelMaterials = 7;
    r.Usage.AdDay = 20000;
    r.Usage.AdClaims = {{"coins_ad", 2}};
  });
  auto record = store.Load("p1");
  ASSERT_EQ(record->Clients.size(), 2u);
  EXPECT_EQ(record->Clients[0].ClientId, std::string(32, 'b'));
  EXPECT_EQ(record->Clients[0].LastSeq, 12);
  EXPECT_EQ(record->Usage.LastLevelEnd, 1000);
  EXPECT_EQ(record->Usage.LevelMaterials, 7);
  EXPECT_EQ(record->Usage.AdDay, 20000);
  EXPECT_EQ(record->Usage.AdClaims.at("coins_ad"), 2);
  // The planted entry has one element, where the entries set above have an id and a number. The
  // store stays open meanwhile, so the next Load has to notice a row changed behind its back.
  Exec(dir / "cloud.db", "UPDATE players SET clients = '[[\"b\"]]'");
  EXPECT_THROW(store.Load("p1"), StoreError);
}

// The fixture is a database the game of the previous schema wrote: a new player who won the
// tutorial level, and that player's session token.
TEST(ProfileStoreTest, ADatabaseOfThePreviousSchemaIsMigratedAndKeepsItsPlayers) {
  test::TempDir dir;
  const std::filesystem::path fixtures = std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/cloud/fixtures";
  // Opening the database migrates it in place, so the test works on a copy and the fixture keeps
  // its old schema.
  std::filesystem::copy_file(fixtures / "cloud_v1.db", dir / "cloud.db");
  std::string token;
  std::getline(std::ifstream(fixtures / "cloud_v1.session_token"), token);
  // Without this check a fixture already at the current schema would pass while migrating nothing.
  ASSERT_EQ(Query(dir / "cloud.db", "PRAGMA user_version"), 1);
  test::ClockScope clock;
  {
    CloudModule module({dir / "cloud.db", "planetbot", 1}, test::TestRules());
    EXPECT_EQ(module.Store().Version(), ProfileStore::SchemaVersion);
    // The old token must lead to the existing player; the row count at the end shows that no
    // second one was made.
    CloudResponse signIn = module.SignInAnonymous(token);
    ASSERT_EQ(signIn.Status, 200);
    auto record = module.Store().Load(signIn.Body["playerId"]);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Profile->Level, 1);
    EXPECT_EQ(record->Profile->Inventory.size(), 8u);
    EXPECT_TRUE(record->Clients.empty());
    EXPECT_EQ(record->Usage.LastLevelEnd, 0);

    // The migrated player takes batches with client ids at once.
    nlohmann::json body{{"clientId", std::string(32, 'd')},
                        {"commands", {test::Command(BatchCommandType::COLLECT_MATERIAL, "ARMOR", 5)}}};
    body["commands"][0]["Seq"] = 0;
    EXPECT_EQ(module.ProcessBatchBody(token, body.dump()).Body["Materials"]["ArmorMaterials"], 5);
    // The same client id and Seq again: the answer stays at 5, where a batch applied twice would
    // give 10.
    EXPECT_EQ(module.ProcessBatchBody(token, body.dump()).Body["Materials"]["ArmorMaterials"], 5);
  }
  EXPECT_EQ(Query(dir / "cloud.db", "PRAGMA user_version"), ProfileStore::SchemaVersion);
  EXPECT_EQ(Query(dir / "cloud.db", "SELECT count(*) FROM players"), 1);
}

// The fixture is a database the module of the schema before this one wrote: a new player whose
// client sent one won level (command id 0), and that player's session token.
TEST(ProfileStoreTest, ADatabaseOfSchemaTwoIsMigratedAndKeepsItsPlayersAndClientMarks) {
  test::TempDir dir;
  const std::filesystem::path fixtures = std::filesystem::path(PLANETBOT_SOURCE_DIR) / "tests/cloud/fixtures";
  std::filesystem::copy_file(fixtures / "cloud_v2.db", dir / "cloud.db");
  std::string token;
  std::getline(std::ifstream(fixtures / "cloud_v2.session_token"), token);
  ASSERT_EQ(Query(dir / "cloud.db", "PRAGMA user_version"), 2);
  test::ClockScope clock;
  {
    CloudModule::Options options{dir / "cloud.db", "planetbot", 1};
    // The receipts further down are signed with this same key.
    options.ReceiptKey = test::Key();
    CloudModule module(options, test::RulesWithPaidProducts());
    EXPECT_EQ(module.Store().Version(), ProfileStore::SchemaVersion);
    CloudResponse signIn = module.SignInAnonymous(token);
    ASSERT_EQ(signIn.Status, 200);
    const std::string player = signIn.Body["playerId"];
    auto record = module.Store().Load(player);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Profile->Level, 1);
    EXPECT_EQ(record->Profile->Balance->Coins, 100);
    ASSERT_EQ(record->Clients.size(), 1u);
    EXPECT_EQ(record->Clients[0].LastSeq, 0);

    // The old command id is still known, and receipts are granted once from the first call.
    nlohmann::json body{{"clientId", record->Clients[0].ClientId},
                        {"commands", {test::Command(BatchCommandType::COLLECT_MATERIAL, "ARMOR", 5)}}};
    body["commands"][0]["Seq"] = 0;
    // Seq 0 is not above the migrated mark of 0, so the command is skipped and the materials stay
    // at 0. Had the mark been lost, the answer would be 5, as for the new client in the schema 1
    // test.
    EXPECT_EQ(module.ProcessBatchBody(token, body.dump()).Body["Materials"]["ArmorMaterials"], 0);
    nlohmann::json receipt = test::Receipt(player, "coins_money", test::Key()).ToJson();
    EXPECT_TRUE(module.ValidatePurchase(token, receipt).Body["accepted"].get<bool>());
    EXPECT_FALSE(module.ValidatePurchase(token, receipt).Body["accepted"].get<bool>());
  }
  EXPECT_EQ(Query(dir / "cloud.db", "PRAGMA user_version"), ProfileStore::SchemaVersion);
  // The accepted receipt left one row and its replay added none.
  EXPECT_EQ(Query(dir / "cloud.db", "SELECT count(*) FROM purchases"), 1);
}

TEST(ProfileStoreTest, AnUnopenableFileIsAStoreError) {
  test::TempDir dir;
  // SQLite creates a missing file but not a missing folder, so the open itself fails.
  EXPECT_THROW(ProfileStore(dir / "missing-folder" / "cloud.db"), StoreError);
}

TEST(ProfileStoreTest, ADamagedProfileIsAStoreErrorNotACrash) {
  test::TempDir dir;
  {
    ProfileStore store(dir / "cloud.db");
    store.Insert(Player("p1"), *SessionToken::HashOf(SessionToken::Generate()));
  }
  // This is valid JSON with a level and nothing else, so the error has to come from decoding the
  // profile, not from parsing. Opening the store still succeeds; only loading the player throws.
  Exec(dir / "cloud.db", "UPDATE players SET profile = '{\"Level\": 1}'");
  ProfileStore store(dir / "cloud.db");
  EXPECT_THROW(store.Load("p1"), StoreError);
}

}  // namespace
}  // namespace planetbot::cloud
