#include "platform/services/SandboxInAppStore.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/PrivateFile.h"
#include "platform/core/WallClock.h"

namespace pb {

namespace {
constexpr size_t MaxPendingFileBytes = 1 << 20;
}

SandboxInAppStore::SandboxInAppStore(std::vector<StoreProduct> products, std::optional<ReceiptKey> key,
                                     std::filesystem::path pendingFile)
    : _products(std::move(products)),
      _key(std::move(key)),
      _pendingFile(pendingFile.empty() ? DataDirectory::Get() / PendingFileName : std::move(pendingFile)) {
  if (!_key)
    Log::Warning("The sandbox store has no receipt key (set " + std::string(ReceiptKey::EnvironmentVariable) +
                 " or the data directory's " + ReceiptKey::FileName + "): every purchase fails.");
}

Task<PurchaseResult> SandboxInAppStore::Purchase(const std::string& productId, const std::string& playerId) {
  auto failed = [](std::string error) {
    return CompletedTask(PurchaseResult{PurchaseOutcome::Failed, std::nullopt, std::move(error)});
  };
  if (!_key) return failed("The sandbox store has no receipt key.");
  bool sold = std::any_of(_products.begin(), _products.end(),
                          [&](const StoreProduct& p) { return p.ProductId == productId; });
  if (!sold) return failed("The store does not sell \"" + productId + "\".");
  if (!PurchaseReceipt::IsId(playerId)) return failed("The purchase names no valid player.");
  PurchaseReceipt receipt;
  receipt.PlayerId = playerId;
  receipt.ProductId = productId;
  receipt.TransactionId = PurchaseReceipt::NewTransactionId();
  receipt.Time =
      std::chrono::duration_cast<std::chrono::seconds>(WallClock::UtcNow().time_since_epoch()).count();
  receipt.Sign(*_key);
  // Kept before it is handed out: a crash from here on leaves the purchase pending.
  std::vector<PurchaseReceipt> pending = PendingPurchases();
  pending.push_back(receipt);
  if (!WritePending(pending)) return failed("The store could not keep the purchase.");
  return CompletedTask(PurchaseResult{PurchaseOutcome::Completed, receipt, {}});
}

std::vector<PurchaseReceipt> SandboxInAppStore::PendingPurchases() const {
  std::ifstream in(_pendingFile, std::ios::binary);
  if (!in) return {};
  std::string text;
  std::istreambuf_iterator<char> it(in), end;
  for (; it != end && text.size() <= MaxPendingFileBytes; ++it) text.push_back(*it);
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  std::vector<PurchaseReceipt> receipts;
  if (!json.is_array() || text.size() > MaxPendingFileBytes) {
    Log::Error("The pending purchases in " + _pendingFile.string() + " are unreadable and are ignored.");
    return receipts;
  }
  for (const auto& entry : json) {
    if (auto receipt = PurchaseReceipt::FromJson(entry))
      receipts.push_back(std::move(*receipt));
    else
      Log::Error("A pending purchase in " + _pendingFile.string() + " is malformed and is ignored.");
  }
  return receipts;
}

void SandboxInAppStore::FinishPurchase(const std::string& transactionId) {
  std::vector<PurchaseReceipt> pending = PendingPurchases();
  auto kept = std::remove_if(pending.begin(), pending.end(),
                             [&](const PurchaseReceipt& r) { return r.TransactionId == transactionId; });
  if (kept == pending.end()) return;
  pending.erase(kept, pending.end());
  WritePending(pending);
}

bool SandboxInAppStore::WritePending(const std::vector<PurchaseReceipt>& receipts) const {
  nlohmann::json json = nlohmann::json::array();
  for (const auto& receipt : receipts) json.push_back(receipt.ToJson());
  const bool ok = PrivateFile::WriteAtomically(_pendingFile, json.dump() + "\n");
  if (!ok) Log::Error("Cannot keep the pending purchases in " + _pendingFile.string() + ".");
  return ok;
}

}  // namespace pb
