#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/KeptAliveInstance.h"
#include "platform/core/PurchaseReceipt.h"
#include "platform/core/Reflection.h"
#include "platform/core/Task.h"
#include "rules/products/PaidProduct.h"

namespace planetbot {

/// How one purchase through the flow ended.
enum class PurchaseFlowResult {
  Granted,    ///< the cloud checked the receipt and granted the product; its profile is installed
  Refused,    ///< the cloud refused the receipt; its profile, without the grant, is installed
  Kept,       ///< the cloud did not answer: the local grant shows until the next sync, and the
              ///< receipt stays pending with the store and is sent again at the next start
  Cancelled,  ///< the player backed out in the store; nothing changed
  Failed,     ///< the store could not sell it; nothing changed
};

/// Sells the paid products ("Config/PaidProducts") through the in-app store: on the store's
/// receipt it applies the product's local grant at once and asks the cloud's
/// "ValidatePurchase" to check the receipt and grant it for good, then installs the profile
/// the cloud answers (which undoes the local grant when the receipt was refused). The store's
/// purchase is finished only once the cloud has answered, so a receipt the cloud never saw is
/// sent again: at start, once the first sync has signed the player in.
///
/// A component beside the batch synchroniser, surviving every scene change; one per process.
class InAppPurchaseFlow : public pb::Component, public pb::KeptAliveInstance<InAppPurchaseFlow> {
 public:
  // `Instance()`: the flow, or null in a process that did not pass through the splash scene.

  std::string CloudModuleName = "planetbot";  ///< the cloud module that holds "ValidatePurchase"

  /// The table of paid products (loaded on first use unless set).
  const PaidProductsConfig& Products();
  void SetProducts(std::shared_ptr<const PaidProductsConfig> products) { _products = std::move(products); }

  /// Buys the product of that id. An id the table does not hold raises an argument error.
  pb::Task<PurchaseFlowResult> Purchase(const std::string& productId);
  /// Sends every receipt still pending with the store to the cloud again, oldest first;
  /// completes with how many the cloud answered (granted or refused).
  pb::Task<int> ResumePending();
  /// The pending receipts were sent once since start.
  bool Resumed() const { return _resumed; }

  static void Describe(pb::Fields<InAppPurchaseFlow>& f) {
    f.Field("CloudModuleName", &InAppPurchaseFlow::CloudModuleName);
  }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static constexpr const char* _validatePurchaseFunction = "ValidatePurchase";

  pb::StepList PurchaseSteps(PaidProduct product, pb::TaskSource<PurchaseFlowResult> out);
  pb::StepList ResumeSteps(pb::TaskSource<int> out);
  pb::StepList ValidateSteps(pb::PurchaseReceipt receipt, PurchaseFlowResult& result);
  /// The product's own local grant (`LocalPurchase...`) on the cached profile.
  static void LocalGrant(const PaidProduct& product);

  std::shared_ptr<const PaidProductsConfig> _products;
  bool _resumed = false;
};

}  // namespace planetbot
