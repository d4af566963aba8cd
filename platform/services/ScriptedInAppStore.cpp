/*
 * Queues each purchase as an open request and answers them first in, first out. Purchase hands out
 * the task; Complete, Cancel and Fail each take the oldest request through TakeOldest and set its
 * result. A completed purchase also leaves a receipt in the pending list until FinishPurchase
 * moves its id to the finished list.
 */
#include "platform/services/ScriptedInAppStore.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace pb {

Task<PurchaseResult> ScriptedInAppStore::Purchase(const std::string& productId, const std::string& playerId) {
  _calls.push_back({productId, playerId});
  _open.push_back({_calls.back(), TaskSource<PurchaseResult>()});
  return _open.back().Source.GetTask();
}

ScriptedInAppStore::Open ScriptedInAppStore::TakeOldest() {
  if (_open.empty()) throw InvalidOperationError("There is no open purchase to answer.");
  Open open = std::move(_open.front());
  _open.pop_front();
  return open;
}

PurchaseReceipt ScriptedInAppStore::Complete() {
  Open open = TakeOldest();
  PurchaseReceipt receipt;
  receipt.PlayerId = open.Request.PlayerId;
  receipt.ProductId = open.Request.ProductId;
  receipt.TransactionId = PurchaseReceipt::NewTransactionId();
  // Advances before use, so the first receipt gets 1700000001 and each later one is a step higher.
  receipt.Time = ++_clock;
  if (_key) receipt.Sign(*_key);
  // Listed before the result is set, so code reacting to the result can already finish this
  // transaction.
  _pendingReceipts.push_back(receipt);
  open.Source.SetResult(PurchaseResult{PurchaseOutcome::Completed, receipt, {}});
  return receipt;
}

void ScriptedInAppStore::Cancel() {
  TakeOldest().Source.SetResult(PurchaseResult{PurchaseOutcome::Cancelled, std::nullopt, {}});
}

void ScriptedInAppStore::Fail(const std::string& error) {
  TakeOldest().Source.SetResult(PurchaseResult{PurchaseOutcome::Failed, std::nullopt, error});
}

void ScriptedInAppStore::FinishPurchase(const std::string& transactionId) {
  auto it = std::find_if(_pendingReceipts.begin(), _pendingReceipts.end(),
                         [&](const PurchaseReceipt& r) { return r.TransactionId == transactionId; });
  // An id that is not pending changes nothing, so finishing a receipt twice records it once.
  if (it == _pendingReceipts.end()) return;
  _pendingReceipts.erase(it);
  _finished.push_back(transactionId);
}

}  // namespace pb
