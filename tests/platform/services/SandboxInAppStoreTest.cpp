/*
 * Checks that the sandbox store signs a receipt for each completed purchase and keeps it in a file
 * until the purchase is finished. Purchases complete within the call, so no engine is stepped. A
 * second store on the same file stands for a restart and must still find what the first left
 * pending. The remaining tests cover refused purchases and files that cannot be written or read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesTestSupport.h"
#include "platform/core/Log.h"
#include "platform/services/SandboxInAppStore.h"

namespace pb {
namespace {

// Each call builds the same key from 64 hex digits, so a receipt signed by the store verifies
// against a fresh Key().
ReceiptKey Key() {
  return *ReceiptKey::FromHex(std::string(64, 'a'));
}

const std::vector<StoreProduct> Sold{{"starter_pack", "$1.99"}, {"coins_money", "$2.99"}};

PurchaseResult Buy(IInAppStore& store, const std::string& product, const std::string& player = "p1") {
  Task<PurchaseResult> task = store.Purchase(product, player);
  // The task must already be done here, since nothing would complete it later.
  EXPECT_TRUE(task.IsDone());
  return task.Result();
}

TEST(SandboxInAppStoreTest, APurchaseCompletesWithASignedReceiptThatStaysPendingAcrossRestarts) {
  test::TempFolder dir;
  // The ids are kept outside the block to be compared after the first store is gone.
  std::string first, second;
  {
    SandboxInAppStore store(Sold, Key(), dir / "pending.json");
    EXPECT_EQ(store.Products().size(), 2u);
    PurchaseResult bought = Buy(store, "starter_pack");
    ASSERT_EQ(bought.Outcome, PurchaseOutcome::Completed);
    ASSERT_TRUE(bought.Receipt);
    EXPECT_EQ(bought.Receipt->PlayerId, "p1");
    EXPECT_EQ(bought.Receipt->ProductId, "starter_pack");
    EXPECT_TRUE(bought.Receipt->Verify(Key()));
    first = bought.Receipt->TransactionId;
    second = Buy(store, "coins_money").Receipt->TransactionId;
    EXPECT_NE(first, second);
  }
  // Masking with perms::all leaves the nine access bits, which must be read and write for the
  // owner and nothing for others.
  EXPECT_EQ(std::filesystem::status(dir / "pending.json").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  SandboxInAppStore restarted(Sold, Key(), dir / "pending.json");
  auto pending = restarted.PendingPurchases();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].TransactionId, first);
  EXPECT_TRUE(pending[0].Verify(Key()));
  restarted.FinishPurchase(first);
  // An unknown id is ignored, so only the first purchase leaves the list.
  restarted.FinishPurchase("unknown");
  pending = restarted.PendingPurchases();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].TransactionId, second);
}

TEST(SandboxInAppStoreTest, WithoutAKeyOrForAnUnsoldProductNothingIsSold) {
  test::TempFolder dir;
  LogCapture log;
  SandboxInAppStore keyless(Sold, std::nullopt, dir / "pending.json");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The sandbox store has no receipt key"));
  EXPECT_EQ(Buy(keyless, "starter_pack").Outcome, PurchaseOutcome::Failed);
  SandboxInAppStore store(Sold, Key(), dir / "pending.json");
  EXPECT_EQ(Buy(store, "gold_bars").Outcome, PurchaseOutcome::Failed);
  // An empty player id is refused even though the product is sold.
  EXPECT_EQ(Buy(store, "starter_pack", "").Outcome, PurchaseOutcome::Failed);
  EXPECT_TRUE(store.PendingPurchases().empty());
}

TEST(SandboxInAppStoreTest, AnUnwritableListFailsThePurchaseAndADamagedOneIsIgnored) {
  test::TempFolder dir;
  SandboxInAppStore unwritable(Sold, Key(), dir / "missing" / "x" / "pending.json");
  std::filesystem::create_directories(dir / "missing");
  // A plain file now takes the place of the folder x, so pending.json cannot be created below it.
  // A purchase that cannot be saved as pending has to fail.
  std::ofstream(dir / "missing" / "x") << "a file where the folder should be";
  EXPECT_EQ(Buy(unwritable, "starter_pack").Outcome, PurchaseOutcome::Failed);

  // The array is cut off, so it does not parse as JSON.
  std::ofstream(dir / "pending.json") << "[{\"playerId\": 1}, ";
  SandboxInAppStore store(Sold, Key(), dir / "pending.json");
  // The capture starts after the store is built and still sees the error, so the file is read when
  // the pending purchases are asked for.
  LogCapture log;
  EXPECT_TRUE(store.PendingPurchases().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable"));
  EXPECT_EQ(Buy(store, "coins_money").Outcome, PurchaseOutcome::Completed);
  // The new purchase is the only entry; nothing of the damaged list is carried over.
  EXPECT_EQ(store.PendingPurchases().size(), 1u);
}

}  // namespace
}  // namespace pb
