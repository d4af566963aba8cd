#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/InAppStore.h"

namespace pb {

/// A store for tests: every purchase is recorded and stays open until the test answers it,
/// oldest first. Completed purchases get a receipt signed with the key the test gave (none:
/// an unsigned receipt) and stay pending, in memory, until finished.
class ScriptedInAppStore final : public IInAppStore {
 public:
  struct Call {
    std::string ProductId;
    std::string PlayerId;
  };

  explicit ScriptedInAppStore(std::optional<ReceiptKey> key = std::nullopt) : _key(std::move(key)) {}

  std::vector<StoreProduct> ProductList;  ///< what `Products` answers

  std::vector<StoreProduct> Products() const override { return ProductList; }
  Task<PurchaseResult> Purchase(const std::string& productId, const std::string& playerId) override;
  std::vector<PurchaseReceipt> PendingPurchases() const override { return _pendingReceipts; }
  void FinishPurchase(const std::string& transactionId) override;

  const std::vector<Call>& Calls() const { return _calls; }
  int OpenCount() const { return static_cast<int>(_open.size()); }
  /// Completes the oldest open purchase with a new receipt, which is pending from now on.
  PurchaseReceipt Complete();
  void Cancel();
  void Fail(const std::string& error = "The store is not available.");
  /// Adds a receipt as though a purchase of an earlier run had not been finished.
  void AddPending(PurchaseReceipt receipt) { _pendingReceipts.push_back(std::move(receipt)); }
  const std::vector<std::string>& Finished() const { return _finished; }

 private:
  struct Open {
    Call Request;
    TaskSource<PurchaseResult> Source;
  };
  Open TakeOldest();

  std::optional<ReceiptKey> _key;
  std::vector<Call> _calls;
  std::deque<Open> _open;
  std::vector<PurchaseReceipt> _pendingReceipts;
  std::vector<std::string> _finished;
  int64_t _clock = 1'700'000'000;
};

}  // namespace pb
