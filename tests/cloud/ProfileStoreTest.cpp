#include <gtest/gtest.h>
#include <sqlite3.h>

#include "CloudTestSupport.h"
#include "cloud/ProfileStore.h"

namespace planetbot::cloud {
namespace {

// Reads one integer with a separate connection, as an operator's tool would.
int64_t Query(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.string().c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return value;
}

void Exec(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.string().c_str(), &db);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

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
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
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
  ProfileStore store(dir / "cloud.db");
  EXPECT_EQ(store.FindPlayer(hash), "p1");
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
  EXPECT_THROW(store.Update("p1",
                            [](PlayerRecord& r) {
                              r.Profile->Level = 99;
                              throw std::runtime_error("refused");
                            }),
               std::runtime_error);
  EXPECT_EQ(store.Load("p1")->Profile->Level, 3);
  EXPECT_FALSE(store.Update("nobody", [](PlayerRecord&) { FAIL() << "no record to change"; }));
  store.Update("p1", [](PlayerRecord& r) { r.Profile->Level = 4; });
  EXPECT_EQ(store.Load("p1")->Profile->Level, 4);
}

TEST(ProfileStoreTest, ADatabaseFromANewerSchemaIsRefused) {
  test::TempDir dir;
  { ProfileStore store(dir / "cloud.db"); }
  Exec(dir / "cloud.db", "PRAGMA user_version=99");
  EXPECT_THROW(ProfileStore(dir / "cloud.db"), StoreError);
}

TEST(ProfileStoreTest, AnUnopenableFileIsAStoreError) {
  test::TempDir dir;
  EXPECT_THROW(ProfileStore(dir / "missing-folder" / "cloud.db"), StoreError);
}

TEST(ProfileStoreTest, ADamagedProfileIsAStoreErrorNotACrash) {
  test::TempDir dir;
  {
    ProfileStore store(dir / "cloud.db");
    store.Insert(Player("p1"), *SessionToken::HashOf(SessionToken::Generate()));
  }
  Exec(dir / "cloud.db", "UPDATE players SET profile = '{\"Level\": 1}'");
  ProfileStore store(dir / "cloud.db");
  EXPECT_THROW(store.Load("p1"), StoreError);
}

}  // namespace
}  // namespace planetbot::cloud
