/*
 * Keeps the process-wide store behind a mutex and falls back to a store that sells nothing while
 * none is set.
 */
#include "platform/services/InAppStore.h"

#include <mutex>

namespace pb {

namespace {

class NoStore final : public IInAppStore {
 public:
  std::vector<StoreProduct> Products() const override { return {}; }
  Task<PurchaseResult> Purchase(const std::string&, const std::string&) override {
    // A completed task with a `Failed` outcome, as the interface promises that purchases never
    // fail the task.
    return CompletedTask(
        PurchaseResult{PurchaseOutcome::Failed, std::nullopt, "No in-app store is configured."});
  }
  std::vector<PurchaseReceipt> PendingPurchases() const override { return {}; }
  void FinishPurchase(const std::string&) override {}
};

std::mutex g_mutex;
std::shared_ptr<IInAppStore>& CurrentInAppStore() {
  static std::shared_ptr<IInAppStore> store;
  return store;
}

}  // namespace

IInAppStore& InAppStore::Get() {
  static NoStore none;
  // The lock covers the slot only; calls on the returned store run outside it.
  std::lock_guard lock(g_mutex);
  return CurrentInAppStore() ? *CurrentInAppStore() : none;
}

void InAppStore::Set(std::shared_ptr<IInAppStore> store) {
  std::lock_guard lock(g_mutex);
  CurrentInAppStore() = std::move(store);
}

}  // namespace pb
