#include "cloud/CloudModule.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "cloud/SessionToken.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/WallClock.h"
#include "rules/products/PaidProductRules.h"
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

// The command's queue id, read only under a client id. Absent: applied as an old-form command.
std::optional<int64_t> SeqOf(const nlohmann::json& command) {
  if (!command.is_object()) return std::nullopt;
  auto it = command.find("Seq");
  if (it == command.end() || it->is_null()) return std::nullopt;
  if (it->is_number_unsigned() && it->get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()))
    return static_cast<int64_t>(it->get<uint64_t>());
  if (it->is_number_integer() && it->get<int64_t>() >= 0) return it->get<int64_t>();
  throw std::invalid_argument("the command id \"Seq\" must be a whole number from 0");
}

// This player's mark for the client, moved to the front as the one used last; a new client
// pushes the one used longest ago out.
ClientMark& MarkOf(PlayerRecord& record, const std::string& clientId) {
  auto& clients = record.Clients;
  auto it = std::find_if(clients.begin(), clients.end(),
                         [&](const ClientMark& mark) { return mark.ClientId == clientId; });
  if (it == clients.end()) {
    clients.insert(clients.begin(), ClientMark{clientId, -1});
    if (clients.size() > PlayerRecord::MaxClients) clients.resize(PlayerRecord::MaxClients);
  } else {
    std::rotate(clients.begin(), it, it + 1);
  }
  return clients.front();
}

std::mt19937_64 MakeRng(const std::optional<uint64_t>& seed) {
  if (seed) return std::mt19937_64(*seed);
  std::random_device device;
  std::seed_seq sequence{device(), device(), device(), device()};
  return std::mt19937_64(sequence);
}

// The JSON reader refuses a whole document for one number beyond the range of a double
// (1e400, a 401-digit integer). Such a literal becomes a string, so the command that holds it
// fails its decoding and is skipped like any other malformed command.
std::string WithUnrepresentableNumbersAsText(std::string_view text, bool& changed) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (size_t i = 0; i < text.size();) {
    char ch = text[i];
    if (inString) {
      out += ch;
      if (ch == '\\' && i + 1 < text.size())
        out += text[++i];
      else if (ch == '"')
        inString = false;
      ++i;
    } else if (ch == '"') {
      inString = true;
      out += ch;
      ++i;
    } else if (ch == '-' || (ch >= '0' && ch <= '9')) {
      size_t end = text.find_first_not_of("0123456789+-.eE", i);
      if (end == std::string_view::npos) end = text.size();
      std::string literal(text.substr(i, end - i));
      if (std::isinf(std::strtod(literal.c_str(), nullptr))) {
        out += "\"unrepresentable number\"";
        changed = true;
      } else {
        out += literal;
      }
      i = end;
    } else {
      out += ch;
      ++i;
    }
  }
  return out;
}

// The whole body is the document: a NUL, which the reader takes for the end of its input,
// cannot be part of valid JSON, so a body holding one is refused rather than cut short.
std::optional<nlohmann::json> ParseBody(std::string_view body) {
  if (body.find('\0') != std::string_view::npos) return std::nullopt;
  nlohmann::json json = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  if (!json.is_discarded()) return json;
  bool changed = false;
  std::string mended = WithUnrepresentableNumbersAsText(body, changed);
  if (!changed) return std::nullopt;
  json = nlohmann::json::parse(mended, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return json;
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
      _limits(_rules),
      _rng(MakeRng(_options.Seed)) {
  if (_options.DatabaseFile.empty()) _options.DatabaseFile = DefaultDatabaseFile();
  _store = std::make_unique<ProfileStore>(_options.DatabaseFile);
  if (!_options.ReceiptKey)
    pb::Log::Warning("No receipt key is set: ValidatePurchase refuses every purchase receipt.");
}

std::optional<std::string> CloudModule::PlayerOf(std::string_view sessionToken) {
  auto hash = SessionToken::HashOf(sessionToken);
  if (!hash) return std::nullopt;
  return _store->FindPlayer(*hash);
}

bool CloudModule::IsClientId(std::string_view text) {
  if (text.size() < 32 || text.size() > 64) return false;
  for (char ch : text)
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  return true;
}

bool CloudModule::TakeSignUp(const std::string& clientAddress, int64_t now) {
  if (clientAddress.empty()) return true;
  std::lock_guard lock(_signUpMutex);
  // One window per minute of server time; the counts of the minute before mean nothing now.
  const int64_t minute = now / 60;
  if (minute != _signUpMinute) {
    _signUps.clear();
    _signUpMinute = minute;
  }
  int& count = _signUps[clientAddress];
  if (count >= _options.SignUpsPerMinute) return false;
  ++count;
  return true;
}

CloudResponse CloudModule::SignInAnonymous(const std::optional<std::string>& sessionToken,
                                           const std::string& clientAddress) {
  try {
    if (sessionToken) {
      auto player = PlayerOf(*sessionToken);
      if (!player) return CloudResponse::Error(401, "The session token is not valid.");
      return CloudResponse{200, {{"playerId", *player}, {"sessionToken", *sessionToken}}};
    }
    if (!TakeSignUp(clientAddress, NowSeconds())) {
      pb::Log::Warning("Refused a sign-up from " + Printable(clientAddress, 64) + ": " +
                       std::to_string(_options.SignUpsPerMinute) + " new players this minute already.");
      return CloudResponse::Error(429, "Too many new players from this address; try again in a minute.");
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

CloudResponse CloudModule::SignInBody(std::string_view body, const std::string& clientAddress) {
  if (body.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return SignInAnonymous(std::nullopt, clientAddress);
  std::optional<nlohmann::json> parsed = ParseBody(body);
  if (!parsed) return CloudResponse::Error(400, "The body is not valid JSON.");
  const nlohmann::json& json = *parsed;
  if (!json.is_object()) return CloudResponse::Error(400, "The body must be a JSON object.");
  auto it = json.find("sessionToken");
  if (it == json.end() || it->is_null()) return SignInAnonymous(std::nullopt, clientAddress);
  if (!it->is_string()) return CloudResponse::Error(401, "The session token is not valid.");
  return SignInAnonymous(it->get<std::string>());
}

CloudResponse CloudModule::Failed(const Call& call, const std::exception& e) {
  pb::Log::Error(std::string(call.Name) + " failed: " + e.what());
  return CloudResponse::Error(500, call.Failure);
}

std::variant<std::string, CloudResponse> CloudModule::SessionPlayer(std::string_view sessionToken,
                                                                    const Call& call) {
  try {
    if (std::optional<std::string> player = PlayerOf(sessionToken)) return std::move(*player);
  } catch (const std::exception& e) {
    return Failed(call, e);
  }
  return CloudResponse::Error(401, "The session token is not valid.");
}

CloudResponse CloudModule::ProcessBatch(std::string_view sessionToken, const nlohmann::json& commands,
                                        const std::optional<std::string>& clientId) {
  auto session = SessionPlayer(sessionToken, BatchCall);
  if (auto* refused = std::get_if<CloudResponse>(&session)) return std::move(*refused);
  const std::string* player = std::get_if<std::string>(&session);
  if (clientId && !IsClientId(*clientId))
    return CloudResponse::Error(400, "The client id must be 32 to 64 lower-case hex digits.");
  return Run(*player, commands, clientId);
}

CloudResponse CloudModule::Run(const std::string& playerId, const nlohmann::json& commands,
                               const std::optional<std::string>& clientId) {
  try {
    if (!commands.is_array()) return CloudResponse::Error(400, "The commands must be a list of commands.");

    // Each command is read on its own: one the client got wrong must not cost it the others,
    // or the client, which resends a failed batch whole, would be stuck for ever.
    std::vector<std::optional<BatchCommandDTO>> decoded;
    std::vector<std::string> decodeErrors;
    std::vector<std::optional<int64_t>> seqs(commands.size());
    decoded.reserve(commands.size());
    decodeErrors.resize(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) {
      try {
        if (clientId) seqs[i] = SeqOf(commands[i]);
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
      CommandLimits::BatchState bounds;
      // The mark commits with the profile, so a batch whose answer was lost is recognised
      // when the client sends it again, however the call ended.
      ClientMark* mark = clientId ? &MarkOf(r, *clientId) : nullptr;
      // A hostile batch of a million bad commands must not become a million log lines.
      size_t skipped = 0;
      auto skip = [&](const std::string& line) {
        if (++skipped <= MaxSkipLines) pb::Log::Warning(line);
      };
      for (size_t i = 0; i < decoded.size(); ++i) {
        if (mark && seqs[i]) {
          // Seen before, applied or refused: a resend must not turn into a second grant, nor a
          // refused command into an accepted one.
          if (*seqs[i] <= mark->LastSeq) continue;
          mark->LastSeq = *seqs[i];
        }
        if (!decoded[i]) {
          skip("Skipped command " + std::to_string(i) + " of player " + r.PlayerId + ": " +
               Printable(decodeErrors[i], 200));
          continue;
        }
        std::string refused = _limits.Check(r, *decoded[i], bounds, now);
        if (refused.empty()) refused = _processor.Apply(r, *decoded[i], batch, _rng);
        if (refused.empty())
          _limits.Count(r, *decoded[i], bounds, now);
        else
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
    return Failed(BatchCall, e);
  }
}

CloudResponse CloudModule::ProcessBatchBody(std::string_view sessionToken, std::string_view body) {
  // The token is checked before the body so a stranger learns nothing from the answers.
  auto session = SessionPlayer(sessionToken, BatchCall);
  if (auto* refused = std::get_if<CloudResponse>(&session)) return std::move(*refused);
  const std::string* player = std::get_if<std::string>(&session);
  std::optional<nlohmann::json> parsed = ParseBody(body);
  if (!parsed) return CloudResponse::Error(400, "The body is not valid JSON.");
  nlohmann::json& json = *parsed;
  auto commands = json.is_object() ? json.find("commands") : json.end();
  if (!json.is_object() || commands == json.end() || !commands->is_array())
    return CloudResponse::Error(400, "The body must be an object with a list of commands.");
  std::optional<std::string> clientId;
  if (auto it = json.find("clientId"); it != json.end() && !it->is_null()) {
    if (!it->is_string() || !IsClientId(it->get_ref<const std::string&>()))
      return CloudResponse::Error(400, "The client id must be 32 to 64 lower-case hex digits.");
    clientId = it->get<std::string>();
  }
  return Run(*player, *commands, clientId);
}

CloudResponse CloudModule::RefusePurchase(const std::string& playerId, const std::string& transactionId,
                                          const std::string& reason) {
  // The signature is the receipt's secret part and never reaches the log; the transaction id
  // comes from the client and is logged short and printable.
  pb::Log::Warning("Refused purchase receipt \"" + Printable(transactionId) + "\" of player " + playerId +
                   ": " + reason + ".");
  CloudResponse current = Run(playerId, nlohmann::json::array(), std::nullopt);
  if (!current.Ok()) return current;
  return CloudResponse{200, {{"accepted", false}, {"reason", reason}, {"profile", std::move(current.Body)}}};
}

CloudResponse CloudModule::ValidatePurchase(std::string_view sessionToken,
                                            const nlohmann::json& receiptJson) {
  auto session = SessionPlayer(sessionToken, PurchaseCall);
  if (auto* refused = std::get_if<CloudResponse>(&session)) return std::move(*refused);
  const std::string* player = std::get_if<std::string>(&session);
  const std::string transaction = receiptJson.is_object() && receiptJson.contains("transactionId") &&
                                          receiptJson["transactionId"].is_string()
                                      ? receiptJson["transactionId"].get<std::string>()
                                      : std::string();
  if (!_options.ReceiptKey) {
    pb::Log::Warning("Refused purchase receipt \"" + Printable(transaction) + "\" of player " + *player +
                     ": the server has no receipt key.");
    return CloudResponse::Error(503, "The server cannot check purchase receipts: it has no receipt key.");
  }
  auto receipt = pb::PurchaseReceipt::FromJson(receiptJson);
  if (!receipt) return RefusePurchase(*player, transaction, "the receipt is malformed");
  if (!receipt->Verify(*_options.ReceiptKey))
    return RefusePurchase(*player, transaction, "its signature does not match");
  if (receipt->PlayerId != *player)
    return RefusePurchase(*player, transaction, "it is another player's receipt");
  const PaidProduct* product = _rules.PaidProducts.Find(receipt->ProductId);
  if (!product)
    return RefusePurchase(*player, transaction,
                          "there is no product \"" + Printable(receipt->ProductId) + "\"");
  try {
    const int64_t now = NowSeconds();
    auto redemption = _store->Redeem(*player, {receipt->TransactionId, receipt->ProductId, receipt->Time},
                                     [&](PlayerRecord& r) {
                                       std::lock_guard lock(_rngMutex);
                                       _processor.RollOver(r, now, _rng);
                                       PlayerDataDTO& p = *r.Profile;
                                       const bool starterPackOpen = p.StarterPack->Available;
                                       const auto granted = rules::GrantPaidProduct(p, *product);
                                       if (const auto* refusal = rules::RefusalOf(granted))
                                         throw std::runtime_error(refusal->Text);
                                       // The server counts the starter pack's offer from sign-up:
                                       // once bought, its time is over.
                                       if (starterPackOpen && !p.StarterPack->Available)
                                         r.StarterPackExpires = std::min(r.StarterPackExpires, now);
                                       _processor.Stamp(r, now);
                                     });
    if (!redemption.Record) return CloudResponse::Error(401, "The session token is not valid.");
    if (!redemption.Granted)
      return RefusePurchase(*player, transaction, "its transaction was granted before");
    pb::Log::Info("Granted product " + product->ProductId + " of purchase \"" + Printable(transaction) +
                  "\" to player " + *player + ".");
    return CloudResponse{
        200, {{"accepted", true}, {"profile", ProfileJson::EncodeProfile(*redemption.Record->Profile)}}};
  } catch (const std::exception& e) {
    return Failed(PurchaseCall, e);
  }
}

CloudResponse CloudModule::ValidatePurchaseBody(std::string_view sessionToken, std::string_view body) {
  auto session = SessionPlayer(sessionToken, PurchaseCall);
  if (auto* refused = std::get_if<CloudResponse>(&session)) return std::move(*refused);
  std::optional<nlohmann::json> parsed = ParseBody(body);
  if (!parsed) return CloudResponse::Error(400, "The body is not valid JSON.");
  nlohmann::json& json = *parsed;
  auto receipt = json.is_object() ? json.find("receipt") : json.end();
  if (!json.is_object() || receipt == json.end() || !receipt->is_object())
    return CloudResponse::Error(400, "The body must be an object with a receipt.");
  return ValidatePurchase(sessionToken, *receipt);
}

}  // namespace planetbot::cloud
