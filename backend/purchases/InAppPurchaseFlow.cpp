/*
 * Turns a store receipt into a lasting grant in two stages: an immediate change to the cached
 * profile, then a verdict from the cloud. New purchases and receipts left pending from earlier
 * both end in ValidateSteps, which alone finishes a receipt with the store and installs the
 * returned profile. A receipt is finished only after its answer has been fully decoded, so
 * failures before that point leave it pending. Update starts the pending pass once the command
 * batch reports itself initialized.
 */
#include "backend/purchases/InAppPurchaseFlow.h"

#include "backend/commands/PlayerCommandStack.h"
#include "backend/profile/PlayerStateManager.h"
#include "backend/sync/PlayerCommandBatch.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/services/CloudFunctionService.h"
#include "platform/services/InAppStore.h"
#include "platform/services/PlayerAuthentication.h"
#include "rules/profile/ProfileJson.h"

namespace planetbot {

PB_REGISTER_COMPONENT(InAppPurchaseFlow);

void InAppPurchaseFlow::Awake() {
  // A second splash pass must not send the pending receipts a second time.
  ClaimInstance();
}

void InAppPurchaseFlow::OnDestroy() {
  ReleaseInstance();
}

// Polls each frame until the batch is ready; a duplicate component never sends, and `_resumed`
// ends the polling after one pass.
void InAppPurchaseFlow::Update() {
  // The receipts name the player, so they wait for the first sync to have signed in.
  if (Duplicate() || _resumed) return;
  PlayerCommandBatch* batch = PlayerCommandBatch::Instance();
  if (batch && batch->Initialized()) ResumePending();
}

const PaidProductsConfig& InAppPurchaseFlow::Products() {
  if (!_products) _products = pb::Assets::Load<PaidProductsConfig>("Config/PaidProducts");
  return *_products;
}

pb::Task<PurchaseFlowResult> InAppPurchaseFlow::Purchase(const std::string& productId) {
  const PaidProduct* product = Products().Find(productId);
  if (!product) throw pb::ArgumentError("There is no paid product \"" + productId + "\".");
  pb::TaskSource<PurchaseFlowResult> out;
  // The coroutine takes its own copy of the product, because SetProducts may replace the table
  // while the store is still waiting for the player.
  StartCoroutine(PurchaseSteps(*product, out));
  return out.GetTask();
}

pb::Task<int> InAppPurchaseFlow::ResumePending() {
  // Set before the coroutine starts, so that Update cannot begin a second pass while this one is
  // still waiting. Calling this method directly also uses up the automatic pass.
  _resumed = true;
  pb::TaskSource<int> out;
  StartCoroutine(ResumeSteps(out));
  return out.GetTask();
}

void InAppPurchaseFlow::LocalGrant(const PaidProduct& product) {
  PlayerStateManager& state = PlayerStateManager::Instance();
  // Amount matters only to coins and skip-ads, Rewards only to the three packs. The grants' return
  // values are ignored: without a cached profile they change nothing, and the cloud's profile is
  // left to bring the product.
  switch (product.Grant) {
    case PaidGrant::Coins:
      state.LocalPurchaseCoins(product.Amount);
      break;
    case PaidGrant::SkipAds:
      state.LocalPurchaseSkipAds(product.Amount);
      break;
    case PaidGrant::SkipAllAds:
      state.LocalPurchaseSkipAllAdds();
      break;
    case PaidGrant::BattlePass:
      state.LocalPurchaseBattlePass();
      break;
    case PaidGrant::StarterPack:
      state.LocalPurchaseStarterPack(product.Rewards);
      break;
    case PaidGrant::FrioPack:
      state.LocalPurchaseFrioPack(product.Rewards);
      break;
    case PaidGrant::TarenPack:
      state.LocalPurchaseTarenPack(product.Rewards);
      break;
  }
}

pb::StepList InAppPurchaseFlow::PurchaseSteps(PaidProduct product, pb::TaskSource<PurchaseFlowResult> out) {
  const std::string player = pb::PlayerAuthentication::Get().PlayerId();
  // Checked before the store opens, so nobody is charged for a purchase that has no player to
  // name.
  if (player.empty()) {
    pb::Log::Warning("Cannot buy " + product.ProductId + " before the player is signed in.");
    out.SetResult(PurchaseFlowResult::Failed);
    co_return;
  }
  pb::Task<pb::PurchaseResult> purchase = pb::InAppStore::Get().Purchase(product.ProductId, player);
  pb::PurchaseResult bought = co_await purchase;
  // A missing receipt counts as failure whatever the outcome says, so the receipt dereferenced
  // below exists.
  if (bought.Outcome == pb::PurchaseOutcome::Cancelled || !bought.Receipt) {
    const bool cancelled = bought.Outcome == pb::PurchaseOutcome::Cancelled;
    pb::Log::Info("Purchase of " + product.ProductId +
                  (cancelled ? " cancelled." : " failed: " + bought.Error));
    out.SetResult(cancelled ? PurchaseFlowResult::Cancelled : PurchaseFlowResult::Failed);
    co_return;
  }
  // Shown at once; the cloud's answer settles it.
  LocalGrant(product);
  PurchaseFlowResult result = PurchaseFlowResult::Kept;
  pb::StepList validate = ValidateSteps(*bought.Receipt, result);
  // Awaiting here keeps `result` alive, since ValidateSteps writes to it by reference.
  co_await validate;
  out.SetResult(result);
}

pb::StepList InAppPurchaseFlow::ResumeSteps(pb::TaskSource<int> out) {
  int answered = 0;
  for (const pb::PurchaseReceipt& receipt : pb::InAppStore::Get().PendingPurchases()) {
    pb::Log::Info("Sending the pending purchase of " + receipt.ProductId + " to the cloud again.");
    PurchaseFlowResult result = PurchaseFlowResult::Kept;
    pb::StepList validate = ValidateSteps(receipt, result);
    // Receipts go one at a time, and one that fails does not stop those after it. With three
    // receipts granted, refused and kept, `answered` ends at 2.
    co_await validate;
    if (result != PurchaseFlowResult::Kept) ++answered;
  }
  out.SetResult(answered);
}

pb::StepList InAppPurchaseFlow::ValidateSteps(pb::PurchaseReceipt receipt, PurchaseFlowResult& result) {
  result = PurchaseFlowResult::Kept;
  bool accepted = false;
  std::shared_ptr<PlayerDataDTO> profile;
  try {
    nlohmann::json arguments = nlohmann::json::object();
    arguments["receipt"] = receipt.ToJson();
    pb::Task<nlohmann::json> call =
        pb::CloudFunctions::Get().CallModuleFunction(CloudModuleName, _validatePurchaseFunction, arguments);
    nlohmann::json answer = co_await call;
    if (!answer.is_object() || !answer.contains("accepted") || !answer["accepted"].is_boolean() ||
        !answer.contains("profile"))
      throw std::runtime_error("the answer is not a verdict with a profile");
    accepted = answer["accepted"].get<bool>();
    // Decoded before the receipt is finished: a profile that cannot be read throws into the
    // handler below and the receipt stays pending. A refusal does not throw, as its profile is
    // needed to take back the local grant.
    profile = ProfileJson::DecodeProfile(answer["profile"]);
    if (!accepted)
      pb::Log::Warning("The cloud refused the purchase of " + receipt.ProductId + ": " +
                       answer.value("reason", std::string("no reason given")) + ".");
  } catch (const std::exception& e) {
    // Kept with the store: sent again at the next start. The local grant shows until the next
    // sync's profile.
    pb::Log::Error("The purchase of " + receipt.ProductId +
                   " could not be validated and is kept: " + e.what());
    co_return;
  }
  // The cloud answered for the receipt for good: the store may forget it.
  pb::InAppStore::Get().FinishPurchase(receipt.TransactionId);
  result = accepted ? PurchaseFlowResult::Granted : PurchaseFlowResult::Refused;
  if (accepted) pb::Log::Info("The cloud granted the purchase of " + receipt.ProductId + ".");
  // Commands queued meanwhile are shown by the cache but missing from this answer: then the
  // next batch, which starts at once, brings the profile instead.
  if (PlayerCommandStack::Instance().Empty()) {
    try {
      // The result is already set and the receipt finished, so an exception here is only logged
      // and the purchase keeps its verdict.
      PlayerStateManager::Instance().UpdateData(profile);
    } catch (const std::exception& e) {
      pb::Log::Error(std::string("The returned profile could not be installed: ") + e.what());
    }
  } else if (PlayerCommandBatch* batch = PlayerCommandBatch::Instance()) {
    batch->ExpireRefreshTimer();
  }
}

}  // namespace planetbot
