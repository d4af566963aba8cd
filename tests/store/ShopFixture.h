/*
 * Gives the shop tests a built menu over a known profile, with shortcuts for tapping it and
 * reading it back. Install puts a fresh profile into the shared PlayerStateManager; BuildShop then
 * builds the scene, looks up the components and opens the shop tab, and until it has run the
 * component pointers are null. Since the profile lives in that singleton, a later Install or
 * Answer reaches a menu that is already built, without building it again. Taps go through the
 * panel, and their effects are read from the profile, the analytics events and the elements on
 * screen.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/ads/AdPresenter.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/commands/PlayerCommandStack.h"
#include "menu/Alerts.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "rules/catalogue/GearTypeKeys.h"
#include "rules/profile/PlayerDataDTO.h"
#include "store/DailyShopHelper.h"
#include "store/ShopViewAnimator.h"
#include "store/ShopViewController.h"
#include "store/ShopViewElements.h"
#include "store/VirtualPurchasePopupAnimator.h"
#include "store/VirtualPurchasePopupController.h"
#include "tests/menu/GearFixture.h"
#include "tests/menu/StandInAds.h"

namespace storetest {

using planetbot::DailyMaterialItemDTO;
using planetbot::PlayerDataDTO;

/// The menu as the scene builds it, with a command receiver, over a profile of the shop's own:
/// level 8, the eight gear items at rank 1 without materials, three deals (HELMET free, BOOTS
/// and GLOVES for coins), the three ad items open, re-roll 0 and five hours left in the period.
/// The rewarded ads come from the stand-in network.
class ShopFixture : public menutest::GearFixture {
 protected:
  void SetUp() override {
    GearFixture::SetUp();
    menutest::StandInAds::Reset();
  }
  /// The stand-in network answers its start in a later frame.
  void UntilAdsReady() {
    for (int i = 0; i < 10 && !Ads().IsRewardedVideoAvailable(); ++i) Frame();
    // A fatal assertion leaves only the function it stands in, which must return void. The caller
    // runs on with the failure recorded.
    ASSERT_TRUE(Ads().IsRewardedVideoAvailable());
  }

  static pb::AdMediation& Ads() { return menutest::StandInAds::Network(); }

  static std::shared_ptr<PlayerDataDTO> ShopData(int level = 8, int64_t coins = 1000,
                                                 const std::function<void(PlayerDataDTO&)>& change = {}) {
    // The fixture is decoded anew on each call, so profiles share no objects and a change to one
    // cannot reach another. Whatever is not overwritten below, such as the starter pack, keeps the
    // fixture's value.
    auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
    data->Level = level;
    data->Balance->Coins = coins;
    data->Balance->Parts = 0;
    data->Balance->SkipAds = 0;
    data->SkipAllAds = false;
    data->Chests = 0;
    data->FrioPackAvailable = true;
    data->TarenPackAvailable = true;
    *data->Materials = {};
    data->Inventory.clear();
    for (const auto& type : planetbot::GearTypeKeys::All) {
      auto item = std::make_shared<planetbot::InventoryItemDTO>();
      item->Type = type;
      item->Level = 1;
      item->Rank = 1;
      data->Inventory.push_back(item);
    }
    auto& shop = *data->DailyShop;
    // Each deal lists type, quantity, cost and claimed, in that order: BOOTS is 10 pieces for 120
    // coins, and the cost of 0 makes HELMET the free one. The deals are new objects, while the
    // three ad items are overwritten in place and so must exist in the fixture.
    shop.Items = {std::make_shared<DailyMaterialItemDTO>(DailyMaterialItemDTO{"HELMET", 3, 0, false}),
                  std::make_shared<DailyMaterialItemDTO>(DailyMaterialItemDTO{"BOOTS", 10, 120, false}),
                  std::make_shared<DailyMaterialItemDTO>(DailyMaterialItemDTO{"GLOVES", 20, 240, false})};
    *shop.Coins = {150, false};
    *shop.Parts = {250, false};
    *shop.Materials = {"ARMOR", 5, false};
    shop.SecondsToRotate = 5 * 3600;
    shop.Rotation = 0;
    // Runs last, so a test can override any value set above. An empty function, which a null one
    // becomes, is skipped, because calling it would throw.
    if (change) change(*data);
    return data;
  }
  static void Install(int level = 8, int64_t coins = 1000,
                      const std::function<void(PlayerDataDTO&)>& change = {}) {
    planetbot::PlayerStateManager::Instance().UpdateData(ShopData(level, coins, change));
  }
  /// The profile as it is now, changed: what the cloud would answer.
  static void Answer(const std::function<void(PlayerDataDTO&)>& change) {
    // Encoding and decoding makes a deep copy, so the live profile stays untouched until
    // UpdateData. Coins spent since Install are kept, but only what ProfileJson both writes and
    // reads survives the trip.
    auto data = planetbot::ProfileJson::DecodeProfile(
        planetbot::ProfileJson::EncodeProfile(*planetbot::PlayerStateManager::Instance().PlayerData()));
    change(*data);
    planetbot::PlayerStateManager::Instance().UpdateData(data);
  }

  /// Builds the menu (with the receiver) and opens the shop tab.
  void BuildShop(const std::function<void(pb::GameObject&)>& beforeFirstFrame = {}) {
    receiver = engine->CreateGameObject("Receiver")->AddComponent<planetbot::PlayerCommandReceiver>();
    // The callback lets a test alter components before they first run, for instance to hand the
    // shop another configuration.
    BuildMenu(beforeFirstFrame);
    pb::GameObject* root = scene->FindObject("MainMenu");
    pb::GameObject* shopObject = root->Find("ShopView");
    shop = shopObject->GetComponent<planetbot::ShopViewController>();
    elements = shopObject->GetComponent<planetbot::ShopViewElements>();
    animator = shopObject->GetComponent<planetbot::ShopViewAnimator>();
    popup =
        root->Find("Overlay/VirtualPurchasePopup")->GetComponent<planetbot::VirtualPurchasePopupController>();
    popupAnimator =
        root->Find("Overlay/VirtualPurchasePopup")->GetComponent<planetbot::VirtualPurchasePopupAnimator>();
    alertCoins = root->Find("Overlay/AlertCoins")->GetComponent<planetbot::AlertCoinsController>();
    ASSERT_TRUE(shop && elements && animator && popup && popupAnimator && alertCoins);
    menu->OpenShop();
    Frame();
    driver->Layout();
    UntilAdsReady();
    Sounds();
  }

  static int64_t SkipAds() {
    int64_t coins = 0, parts = 0, skipAds = 0, cores = 0;
    planetbot::PlayerStateManager::Instance().FindPlayerBalance(coins, parts, skipAds, cores);
    return skipAds;
  }
  // Returns a copy, so a later Install or Answer does not change it. The pointer is not checked:
  // the index must name an existing deal, 0 to 2 with the profile of ShopData.
  static DailyMaterialItemDTO Deal(int index) {
    std::shared_ptr<const DailyMaterialItemDTO> deal;
    planetbot::PlayerStateManager::Instance().FindDailyShopItem(index, deal);
    return *deal;
  }

  /// A label's text under the named element ("btn-materials-0", "amount").
  std::string Text(const char* scope, const char* name = nullptr) {
    // Without a name the scope is itself the label, as with "chest-count-label". The cast is
    // unchecked, so the element found must be a Label.
    pb::VisualElement& element = name ? In(scope, name) : driver->Get(scope);
    return static_cast<pb::Label&>(element).GetText();
  }
  bool Has(const char* scope, const char* name, const char* className) {
    return In(scope, name).HasClass(className);
  }
  pb::DisplayStyle Shown(const char* name) { return driver->Get(name).Resolved().Display; }
  /// A tap through the panel, as a finger would give it.
  bool Tap(const char* name) {
    pb::VisualElement& element = driver->Get(name);
    // False when the element is attached to no panel, or when the panel reports that the click was
    // not taken. Tests use this to tell a held button from a live one.
    return element.Panel() && element.Panel()->Click(element);
  }

  // Names in the order they were recorded; tests call analytics->Clear() first to leave out what
  // came before.
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (auto& e : analytics->Events()) names.push_back(e.Name);
    return names;
  }

  // Set by BuildShop and null before it. The components belong to the scene's objects, and the
  // fixture does not delete them.
  planetbot::ShopViewController* shop = nullptr;
  planetbot::ShopViewElements* elements = nullptr;
  planetbot::ShopViewAnimator* animator = nullptr;
  planetbot::VirtualPurchasePopupController* popup = nullptr;
  planetbot::VirtualPurchasePopupAnimator* popupAnimator = nullptr;
  planetbot::AlertCoinsController* alertCoins = nullptr;
};

}  // namespace storetest
