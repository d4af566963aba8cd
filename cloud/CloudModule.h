#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "cloud/CloudResponse.h"
#include "cloud/CloudRules.h"
#include "cloud/CommandLimits.h"
#include "cloud/CommandProcessor.h"
#include "cloud/ProfileStore.h"
#include "platform/core/PurchaseReceipt.h"

namespace planetbot::cloud {

/// The game's cloud module: anonymous sign-in and the "ProcessBatch" and "ValidatePurchase"
/// functions, the authority
/// over every player's profile. The game calls it in process on a database in the user's data
/// directory; `planetbot-cloud` serves the same object over HTTP. Safe from several threads.
class CloudModule {
 public:
  struct Options {
    std::filesystem::path DatabaseFile;    ///< empty: DefaultDatabaseFile()
    std::string ModuleName = "planetbot";  ///< the name the functions are served under
    std::optional<uint64_t> Seed;          ///< fixes the draws of shops and tasks (tests)
    int SignUpsPerMinute = 10;             ///< new players per client address and minute, >= 0
    /// The key store receipts are signed with; without one every receipt is refused.
    std::optional<pb::ReceiptKey> ReceiptKey = std::nullopt;
  };

  /// Reads its rules from the content folder.
  explicit CloudModule(Options options);
  CloudModule(Options options, CloudRules rules);

  /// With no token, creates a player; with a token, signs its player in again.
  /// 200 {"playerId", "sessionToken"}; 401 for an unknown or malformed token; 429 when
  /// `clientAddress` (empty: the game itself, in process, unbounded) has signed up
  /// `SignUpsPerMinute` players this minute.
  CloudResponse SignInAnonymous(const std::optional<std::string>& sessionToken,
                                const std::string& clientAddress = {});
  /// The sign-in body: {} or {"sessionToken": "..."}; 400 when it is not such an object.
  CloudResponse SignInBody(std::string_view body, const std::string& clientAddress = {});

  /// Applies `commands` (a JSON list of commands) in order for the token's player and answers
  /// the whole profile. A command that is malformed or not allowed is skipped and logged; the
  /// others still apply. 401 for a bad token, 400 when `commands` is not a list.
  ///
  /// With a `clientId` (32 to 64 lower-case hex digits; 400 otherwise), a command that carries
  /// a "Seq" is applied only when that id is above the highest one this player's client has
  /// sent before; the others were seen already and are skipped silently.
  CloudResponse ProcessBatch(std::string_view sessionToken, const nlohmann::json& commands,
                             const std::optional<std::string>& clientId = std::nullopt);
  /// The function's body: {"clientId": "...", "commands": [...]}, the client id optional;
  /// 400 when it is not such an object.
  CloudResponse ProcessBatchBody(std::string_view sessionToken, std::string_view body);

  /// Grants the product a store receipt proves was paid, once: the receipt must carry the
  /// signature of the server's receipt key, name the token's player and a product of the paid
  /// products table, and a transaction id never granted before (recorded in the transaction of
  /// the grant). 200 {"accepted": true, "profile": ...} after the grant; 200 {"accepted":
  /// false, "reason": "...", "profile": ...} when the receipt is refused, with nothing
  /// granted; 401 for a bad token; 503 when the server has no receipt key (the receipt may
  /// be sent again once it has one).
  CloudResponse ValidatePurchase(std::string_view sessionToken, const nlohmann::json& receipt);
  /// The function's body: {"receipt": {...}}; 400 when it is not such an object.
  CloudResponse ValidatePurchaseBody(std::string_view sessionToken, std::string_view body);

  /// A client id as a batch may carry it.
  static bool IsClientId(std::string_view text);

  const std::string& ModuleName() const { return _options.ModuleName; }
  const CloudRules& Rules() const { return _rules; }
  ProfileStore& Store() { return *_store; }

  /// "cloud.db" in the user's data directory.
  static std::filesystem::path DefaultDatabaseFile();

 private:
  /// What a failed call logs and answers.
  struct Call {
    const char* Name;
    const char* Failure;
  };
  static constexpr Call BatchCall{"ProcessBatch", "The batch failed on the server."};
  static constexpr Call PurchaseCall{"ValidatePurchase", "The purchase check failed on the server."};

  std::optional<std::string> PlayerOf(std::string_view sessionToken);
  /// The player a session token names, or the answer that refuses the call: 401 for a token
  /// that names nobody, 500 when the store cannot be read. Checked before any body, so a stranger
  /// learns nothing from the answers.
  std::variant<std::string, CloudResponse> SessionPlayer(std::string_view sessionToken, const Call& call);
  static CloudResponse Failed(const Call& call, const std::exception& e);
  CloudResponse Run(const std::string& playerId, const nlohmann::json& commands,
                    const std::optional<std::string>& clientId);
  bool TakeSignUp(const std::string& clientAddress, int64_t now);
  CloudResponse RefusePurchase(const std::string& playerId, const std::string& transactionId,
                               const std::string& reason);

  Options _options;
  CloudRules _rules;
  CommandProcessor _processor;
  CommandLimits _limits;
  std::unordered_map<std::string, int> _signUps;  ///< by client address, in `_signUpMinute`
  int64_t _signUpMinute = -1;
  std::mutex _signUpMutex;
  std::unique_ptr<ProfileStore> _store;
  std::mt19937_64 _rng;
  std::mutex _rngMutex;
};

}  // namespace planetbot::cloud
