/*
 * Builds the rules and signed receipts for purchase tests, where a receipt counts only if the
 * module was opened with the same Key.
 */
#pragma once

#include <string>

#include "CloudTestSupport.h"
#include "platform/core/Content.h"
#include "platform/core/PurchaseReceipt.h"
#include "rules/products/PaidProduct.h"

namespace planetbot::cloud::test {

inline pb::ReceiptKey Key(char digit = 'a') {
  return *pb::ReceiptKey::FromHex(std::string(64, digit));
}

/// The test rules with the shipped table of paid products, the one the game reads too.
inline CloudRules RulesWithPaidProducts() {
  CloudRules rules = TestRules();
  rules.PaidProducts = *pb::Assets::Load<PaidProductsConfig>("Config/PaidProducts");
  return rules;
}

inline pb::PurchaseReceipt Receipt(const std::string& playerId, const std::string& productId,
                                   const pb::ReceiptKey& key, std::string transactionId = {}) {
  pb::PurchaseReceipt receipt;
  receipt.PlayerId = playerId;
  receipt.ProductId = productId;
  // Without an id each call makes a new transaction; a replay must resend the same receipt.
  receipt.TransactionId = transactionId.empty() ? pb::PurchaseReceipt::NewTransactionId() : transactionId;
  receipt.Time = 1'700'000'000;
  // Signed last: changing a signed field afterwards breaks the signature.
  receipt.Sign(key);
  return receipt;
}

}  // namespace planetbot::cloud::test
