// The tech-parts cards and the cloud price the packs from one table: each pack bought through
// the shop and its popup, its claim sent to the cloud module in process, charges and grants
// exactly what its card shows.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "ShopFixture.h"
#include "cloud/CloudModule.h"
#include "cloud/CloudRules.h"
#include "cloud/ProfileStore.h"

namespace storetest {
namespace {

std::filesystem::path TempFolder() {
  // mkdtemp overwrites the six X's in this buffer, creates the folder and returns a pointer into
  // the buffer. The path copies the text before the string goes away.
  std::string pattern = (std::filesystem::temp_directory_path() / "planetbot-store-XXXXXX").string();
  return mkdtemp(pattern.data());
}

class CloudPacksTest : public ShopFixture {
 protected:
  // The shop is torn down before its folder goes. The error_code overload keeps a failed removal
  // from throwing out of the teardown.
  void TearDown() override {
    ShopFixture::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }
  std::filesystem::path _dir = TempFolder();
};

// Reads a number as the cards show it: "1,200" becomes 1200. A text without digits makes stoll
// throw, which fails the test.
int64_t Number(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ',') digits += c;
  return std::stoll(digits);
}

TEST_F(CloudPacksTest, EachPackCostsAndGrantsWhatItsCardShows) {
  namespace cloud = planetbot::cloud;
  const std::filesystem::path db = _dir / "cloud.db";
  std::string token, playerId;
  {
    // Signs the player up, then closes at the end of the scope, before the store below opens the
    // same database file. The token remains usable because the later module opens that file with
    // the same options.
    cloud::CloudModule module(cloud::CloudModule::Options{db, "planetbot", 7}, cloud::CloudRules::Load());
    auto signUp = module.SignInAnonymous(std::nullopt);
    ASSERT_EQ(signUp.Status, 200);
    token = signUp.Body["sessionToken"];
    playerId = signUp.Body["playerId"];
  }
  {
    cloud::ProfileStore store(db);
    ASSERT_TRUE(store
                    .Update(playerId,
                            [](cloud::PlayerRecord& r) {
                              r.Profile->Level = 8;
                              r.Profile->Balance->Coins = 100'000;
                            })
                    .has_value());
  }
  cloud::CloudModule module(cloud::CloudModule::Options{db, "planetbot", 7}, cloud::CloudRules::Load());
  // An empty batch changes nothing and returns the profile, so the game starts from the cloud's
  // own numbers.
  auto profile = module.ProcessBatch(token, nlohmann::json::array());
  ASSERT_EQ(profile.Status, 200);
  planetbot::PlayerStateManager::Instance().UpdateData(planetbot::ProfileJson::DecodeProfile(profile.Body));
  BuildShop();

  for (int i = 0; i < planetbot::ShopConfig::PartsPurchaseCount; ++i) {
    const std::string card = "btn-parts-" + std::to_string(i);
    SCOPED_TRACE(card);
    // The shown values and the balances are read anew for each pack and before the tap, since the
    // previous purchase has changed the balance.
    const int64_t shownParts = Number(Text(card.c_str(), "text"));
    const int64_t shownCost = Number(Text(card.c_str(), "amount"));
    const int64_t coinsBefore = Coins(), partsBefore = Parts();
    ASSERT_TRUE(Tap(card.c_str()));
    ASSERT_TRUE(Tap("purchase-button"));
    ASSERT_EQ(stack().Count(), 1);
    // Sends the very command that the popup queued. It is removed only after the cloud has
    // accepted it, so the next pack again finds a single command on the stack.
    const auto answer = module.ProcessBatch(token, planetbot::ProfileJson::EncodeCommands(stack().Peek()));
    ASSERT_EQ(answer.Status, 200);
    stack().Remove(stack().Count());
    EXPECT_EQ(answer.Body["Balance"]["Coins"].get<int64_t>(), coinsBefore - shownCost);
    EXPECT_EQ(answer.Body["Balance"]["Parts"].get<int64_t>(), partsBefore + shownParts);
    // Read before the answer is adopted, so this is the game's own arithmetic and not the cloud's
    // result copied over.
    EXPECT_EQ(Coins(), coinsBefore - shownCost) << "the game's own claim agrees";
    EXPECT_EQ(Parts(), partsBefore + shownParts);
    planetbot::PlayerStateManager::Instance().UpdateData(planetbot::ProfileJson::DecodeProfile(answer.Body));
    // Lets the purchase play out and closes the popup, so that the next card can be tapped.
    for (int f = 0; f < 30; ++f) Frame();
    popup->Hide();
    driver->FinishTransitions();
    Frame();
  }
}

}  // namespace
}  // namespace storetest
