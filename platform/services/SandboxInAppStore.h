#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/InAppStore.h"

namespace pb {

/// The store on this machine: a sandbox that completes every purchase of a product it sells
/// without payment and signs its receipts with the receipt key (`ReceiptKey`), as a real
/// store signs with its own. Its pending purchases live in one file in the data directory,
/// readable by its owner only, so they outlive the process.
///
/// Without a key it sells nothing: every purchase fails, and it says so when created.
class SandboxInAppStore final : public IInAppStore {
 public:
  static constexpr const char* PendingFileName = "pending_purchases.json";

  /// `pendingFile` empty: "pending_purchases.json" in the data directory.
  SandboxInAppStore(std::vector<StoreProduct> products, std::optional<ReceiptKey> key,
                    std::filesystem::path pendingFile = {});

  std::vector<StoreProduct> Products() const override { return _products; }
  Task<PurchaseResult> Purchase(const std::string& productId, const std::string& playerId) override;
  std::vector<PurchaseReceipt> PendingPurchases() const override;
  void FinishPurchase(const std::string& transactionId) override;

  const std::filesystem::path& PendingFile() const { return _pendingFile; }

 private:
  bool WritePending(const std::vector<PurchaseReceipt>& receipts) const;

  std::vector<StoreProduct> _products;
  std::optional<ReceiptKey> _key;
  std::filesystem::path _pendingFile;
};

}  // namespace pb
