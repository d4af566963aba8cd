#include "cloud/CloudModule.h"

#include <chrono>

#include "cloud/SessionToken.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/WallClock.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot::cloud {

namespace {

const char* TypeName(BatchCommandType type) {
  static const char* names[] = {"UPGRADE",
                                "MAX_UPGRADE",
                                "RANK_UP",
                                "CLAIM",
                                "CLAIM_DAILY",
                                "CLAIM_AD",
                                "LEVEL",
                                "CHEST",
                                "SKIP_AD",
                                "COLLECT_MATERIAL",
                                "ROTATE_DAILY_SHOP",
                                "UNLOCK_TIER",
                                "CLAIM_TIER",
                                "CLAIM_BONUS",
                                "VICTORY",
                                "DEFEAT",
                                "CLAIM_TASK"};
  auto index = static_cast<int>(type);
  return index >= 0 && index < BatchCommandTypeCount ? names[index] : "?";
}

// Ids come from the client: the log gets a short, printable excerpt, never the raw text.
std::string Printable(std::string_view text, size_t limit = 32) {
  std::string out;
  for (char ch : text.substr(0, limit)) out += (ch >= 0x20 && ch < 0x7f && ch != '"') ? ch : '?';
  if (text.size() > limit) out += "...";
  return out;
}

constexpr size_t MaxSkipLines = 20;  // skip warnings logged per batch

int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(pb::WallClock::UtcNow().time_since_epoch()).count();
}

std::mt19937_64 MakeRng(const std::optional<uint64_t>& seed) {
  if (seed) return std::mt19937_64(*seed);
  std::random_device device;
  std::seed_seq sequence{device(), device(), device(), device()};
  return std::mt19937_64(sequence);
}

}  // namespace

std::filesystem::path CloudModule::DefaultDatabaseFile() {
  return pb::DataDirectory::Get() / "cloud.db";
}

CloudModule::CloudModule(Options options) : CloudModule(std::move(options), CloudRules::Load()) {}

CloudModule::CloudModule(Options options, CloudRules rules)
    : _options(std::move(options)),
      _rules(std::move(rules)),
      _processor(_rules),
      _rng(MakeRng(_options.Seed)) {
  if (_options.DatabaseFile.empty()) _options.DatabaseFile = DefaultDatabaseFile();
  _store = std::make_unique<ProfileStore>(_options.DatabaseFile);
}

std::optional<std::string> CloudModule::PlayerOf(std::string_view sessionToken) {
  auto hash = SessionToken::HashOf(sessionToken);
  if (!hash) return std::nullopt;
  return _store->FindPlayer(*hash);
}

CloudResponse CloudModule::SignInAnonymous(const std::optional<std::string>& sessionToken) {
  try {
    if (sessionToken) {
      auto player = PlayerOf(*sessionToken);
      if (!player) return CloudResponse::Error(401, "The session token is not valid.");
      return CloudResponse{200, {{"playerId", *player}, {"sessionToken", *sessionToken}}};
    }
    std::string token = SessionToken::Generate();
    PlayerRecord record;
    {
      std::lock_guard lock(_rngMutex);
      record = _processor.NewPlayer(SessionToken::GeneratePlayerId(), NowSeconds(), _rng);
    }
    _store->Insert(record, *SessionToken::HashOf(token));
    pb::Log::Info("Signed up player " + record.PlayerId + ".");
    return CloudResponse{200, {{"playerId", record.PlayerId}, {"sessionToken", token}}};
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("Sign-in failed: ") + e.what());
    return CloudResponse::Error(500, "The sign-in failed on the server.");
  }
}

CloudResponse CloudModule::SignInBody(std::string_view body) {
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos) return SignInAnonymous(std::nullopt);
  nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded()) return CloudResponse::Error(400, "The body is not valid JSON.");
  if (!json.is_object()) return CloudResponse::Error(400, "The body must be a JSON object.");
  auto it = json.find("sessionToken");
  if (it == json.end() || it->is_null()) return SignInAnonymous(std::nullopt);
  if (!it->is_string()) return CloudResponse::Error(401, "The session token is not valid.");
  return SignInAnonymous(it->get<std::string>());
}

CloudResponse CloudModule::ProcessBatch(std::string_view sessionToken, const nlohmann::json& commands) {
  std::optional<std::string> player;
  try {
    player = PlayerOf(sessionToken);
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("ProcessBatch failed: ") + e.what());
    return CloudResponse::Error(500, "The batch failed on the server.");
  }
  if (!player) return CloudResponse::Error(401, "The session token is not valid.");
  return Run(*player, commands);
}

CloudResponse CloudModule::Run(const std::string& playerId, const nlohmann::json& commands) {
  try {
    if (!commands.is_array()) return CloudResponse::Error(400, "The commands must be a list of commands.");

    // Each command is read on its own: one the client got wrong must not cost it the others,
    // or the client, which resends a failed batch whole, would be stuck for ever.
    std::vector<std::optional<BatchCommandDTO>> decoded;
    std::vector<std::string> decodeErrors;
    decoded.reserve(commands.size());
    decodeErrors.resize(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
      try {
        decoded.push_back(ProfileJson::DecodeCommand(commands[i]));
      } catch (const std::exception& e) {
        decoded.push_back(std::nullopt);
        decodeErrors[i] = e.what();
      }
    }

    int64_t now = NowSeconds();
    auto record = _store->Update(playerId, [&](PlayerRecord& r) {
      std::lock_guard lock(_rngMutex);
      _processor.RollOver(r, now, _rng);
      CommandProcessor::BatchState batch;
      // A hostile batch of a million bad commands must not become a million log lines.
      size_t skipped = 0;
      auto skip = [&](const std::string& line) {
        if (++skipped <= MaxSkipLines) pb::Log::Warning(line);
      };
      for (size_t i = 0; i < decoded.size(); ++i) {
        if (!decoded[i]) {
          skip("Skipped command " + std::to_string(i) + " of player " + r.PlayerId + ": " +
               Printable(decodeErrors[i], 200));
          continue;
        }
        std::string refused = _processor.Apply(r, *decoded[i], batch, _rng);
        if (!refused.empty())
          skip("Skipped command " + std::to_string(i) + " (" + TypeName(decoded[i]->Type) + " \"" +
               Printable(decoded[i]->Id) + "\") of player " + r.PlayerId + ": " + refused + ".");
      }
      if (skipped > MaxSkipLines)
        pb::Log::Warning("Skipped " + std::to_string(skipped - MaxSkipLines) + " more commands of player " +
                         r.PlayerId + ".");
      _processor.Stamp(r, now);
    });
    if (!record) return CloudResponse::Error(401, "The session token is not valid.");
    return CloudResponse{200, ProfileJson::EncodeProfile(*record->Profile)};
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("ProcessBatch failed: ") + e.what());
    return CloudResponse::Error(500, "The batch failed on the server.");
  }
}

CloudResponse CloudModule::ProcessBatchBody(std::string_view sessionToken, std::string_view body) {
  // The token is checked before the body so a stranger learns nothing from the answers.
  std::optional<std::string> player;
  try {
    player = PlayerOf(sessionToken);
  } catch (const std::exception& e) {
    pb::Log::Error(std::string("ProcessBatch failed: ") + e.what());
    return CloudResponse::Error(500, "The batch failed on the server.");
  }
  if (!player) return CloudResponse::Error(401, "The session token is not valid.");
  nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded()) return CloudResponse::Error(400, "The body is not valid JSON.");
  auto commands = json.is_object() ? json.find("commands") : json.end();
  if (!json.is_object() || commands == json.end() || !commands->is_array())
    return CloudResponse::Error(400, "The body must be an object with a list of commands.");
  return Run(*player, *commands);
}

}  // namespace planetbot::cloud
