#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "cloud/PlayerRecord.h"
#include "cloud/SessionToken.h"
#include "cloud/StoreError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace planetbot::cloud {

/// The durable home of every player's profile: one SQLite database in WAL mode with
/// synchronous=FULL, so a committed batch survives a crash and an interrupted one leaves no
/// trace. The schema carries a version number and is created and migrated on open. The
/// module's bookkeeping (the client marks and the bounds used) lives in the player's row, so it
/// commits in the same transaction as the profile it describes; the store purchases already
/// granted are a table of their own, written in the transaction of their grant.
///
/// All calls are safe from several threads; they are serialized on one connection. Several
/// processes on one file are serialized by SQLite (write transactions begin IMMEDIATE and
/// wait for a busy database).
class ProfileStore {
 public:
  static constexpr int SchemaVersion = 3;

  /// Opens (creating when missing) and migrates the database; a StoreError when it cannot,
  /// or when it was written by a newer schema.
  explicit ProfileStore(const std::filesystem::path& file);
  ~ProfileStore();
  ProfileStore(const ProfileStore&) = delete;
  ProfileStore& operator=(const ProfileStore&) = delete;

  int Version();
  const std::filesystem::path& File() const { return _file; }

  void Insert(const PlayerRecord& record, const SessionToken::Hash& tokenHash);
  std::optional<std::string> FindPlayer(const SessionToken::Hash& tokenHash);
  std::optional<PlayerRecord> Load(const std::string& playerId);

  /// Loads the player, lets `change` work on the record and stores it, all in one write
  /// transaction. When `change` throws, nothing is stored and the exception goes on.
  /// Empty when there is no such player.
  std::optional<PlayerRecord> Update(const std::string& playerId,
                                     const std::function<void(PlayerRecord&)>& change);

  /// A store purchase as the store records it once granted.
  struct RedeemedPurchase {
    std::string TransactionId;
    std::string ProductId;
    int64_t Time = 0;  ///< the receipt's, UTC seconds
  };
  struct Redemption {
    std::optional<PlayerRecord> Record;  ///< the player after the call; empty: no such player
    bool Granted = false;                ///< false: the transaction id was used before
  };
  /// In one write transaction: when `purchase`'s transaction id was never recorded, lets
  /// `grant` work on the player's record, stores it and records the transaction id. When
  /// `grant` throws, nothing is stored and the exception goes on.
  Redemption Redeem(const std::string& playerId, const RedeemedPurchase& purchase,
                    const std::function<void(PlayerRecord&)>& grant);

  /// Runs inside every write transaction just before its commit (a failure point for tests).
  void SetBeforeCommit(std::function<void()> hook);

 private:
  void Exec(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  [[noreturn]] void Fail(const std::string& what);
  void Migrate();
  std::optional<PlayerRecord> Read(sqlite3_stmt* statement);
  void Write(const PlayerRecord& record);

  std::filesystem::path _file;
  sqlite3* _db = nullptr;
  sqlite3_stmt* _insert = nullptr;
  sqlite3_stmt* _findByToken = nullptr;
  sqlite3_stmt* _load = nullptr;
  sqlite3_stmt* _store = nullptr;
  sqlite3_stmt* _findPurchase = nullptr;
  sqlite3_stmt* _insertPurchase = nullptr;
  std::function<void()> _beforeCommit;
  std::mutex _mutex;
};

}  // namespace planetbot::cloud
