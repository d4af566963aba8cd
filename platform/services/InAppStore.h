#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/PurchaseReceipt.h"
#include "platform/core/Task.h"

namespace pb {

/// A product as the store sells it.
struct StoreProduct {
  std::string ProductId;
  std::string PriceText;  ///< the price in the player's currency, as the store shows it
};

/// How a purchase ended.
enum class PurchaseOutcome {
  Completed,  ///< paid: `Receipt` proves it
  Cancelled,  ///< the player backed out; nothing was paid
  Failed,     ///< the store could not sell it; nothing was paid
};

struct PurchaseResult {
  PurchaseOutcome Outcome = PurchaseOutcome::Failed;
  std::optional<PurchaseReceipt> Receipt;  ///< set only when completed
  std::string Error;                       ///< why it failed, for the log
};

/// The in-app store that sells products for real money.
///
/// A completed purchase stays pending, and is reported again by `PendingPurchases` (also after
/// a restart), until the game calls `FinishPurchase` with its transaction id: the game does
/// that only once the cloud has answered for the receipt, so a paid purchase is never lost
/// between the store's answer and the cloud's.
class IInAppStore {
 public:
  virtual ~IInAppStore() = default;
  /// The products on sale with their prices.
  virtual std::vector<StoreProduct> Products() const = 0;
  /// Buys `productId` for `playerId` (the receipt names that player); never fails the task:
  /// a failure completes with `PurchaseOutcome::Failed`.
  virtual Task<PurchaseResult> Purchase(const std::string& productId, const std::string& playerId) = 0;
  /// The receipts of completed purchases not finished yet, oldest first.
  virtual std::vector<PurchaseReceipt> PendingPurchases() const = 0;
  /// Forgets the pending purchase of that transaction; an unknown id changes nothing.
  virtual void FinishPurchase(const std::string& transactionId) = 0;
};

/// The process-wide store (unless replaced, one that fails every purchase because no store
/// was configured).
class InAppStore {
 public:
  static IInAppStore& Get();
  static void Set(std::shared_ptr<IInAppStore> store);
};

}  // namespace pb
