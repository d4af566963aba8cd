/*
 * Puts a chosen profile into the player state, builds the menu with a command receiver on top of
 * it, and offers short ways to read cards, popup, balances and queued commands. A test calls Gear
 * first, then BuildGear, and OpenInventory when it needs the tab laid out. Gear may be called
 * again later to replace the profile under the living menu. The command stack and the analytics
 * service are shared by the whole process, so they are reset around each test.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "backend/commands/PlayerCommandReceiver.h"
#include "backend/commands/PlayerCommandStack.h"
#include "menu/InventoryViewController.h"
#include "menu/UpgradePopupController.h"
#include "platform/services/Analytics.h"
#include "rules/profile/PlayerDataDTO.h"

namespace menutest {

/// The menu with a command receiver over a profile of chosen gear, tech parts, coins and
/// materials; the inventory tab and its popups found by name.
class GearFixture : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    // Empties the stack, so commands left by an earlier test cannot show up in Queued.
    stack().Remove(stack().Count());
    analytics = std::make_shared<pb::RecordingAnalyticsService>();
    analytics->SetInitialized(true);
    pb::Analytics::Set(analytics);
  }
  void TearDown() override {
    MenuFixture::TearDown();
    // Runs after the base teardown, so commands queued during that are dropped too.
    stack().Remove(stack().Count());
    pb::Analytics::Set(nullptr);
  }

  static planetbot::PlayerCommandStack& stack() { return planetbot::PlayerCommandStack::Instance(); }

  /// Installs a profile at level 8 holding exactly `items` (type, level, rank), `materials`
  /// by type, and the given balances.
  static void Gear(std::vector<planetbot::InventoryItemDTO> items, int64_t parts, int64_t coins = 0,
                   std::map<std::string, int64_t> materials = {},
                   const std::function<void(planetbot::PlayerDataDTO&)>& change = {}) {
    // Decoded anew on each call, so changes made by one test never reach the next. Fields not
    // overwritten below keep the values of the fixture profile.
    auto data = planetbot::ProfileJson::DecodeProfile(planetbot::test::LoadFixture("profile_full.json"));
    data->Level = 8;
    data->Balance->Coins = coins;
    data->Balance->Parts = parts;
    *data->Materials = {};
    // Types missing from the map keep the count of a newly made materials record.
    for (auto& [type, count] : materials) *data->Materials->CountOf(type) = count;
    data->Inventory.clear();
    for (auto& item : items) data->Inventory.push_back(std::make_shared<planetbot::InventoryItemDTO>(item));
    // Runs last before the install, so it can override anything set above, the level included.
    if (change) change(*data);
    planetbot::PlayerStateManager::Instance().UpdateData(data);
  }

  static std::shared_ptr<const planetbot::InventoryItemDTO> Record(const std::string& type) {
    // Stays null unless the lookup fills it.
    std::shared_ptr<const planetbot::InventoryItemDTO> record;
    planetbot::PlayerStateManager::Instance().FindInventoryItem(type, record);
    return record;
  }
  static int64_t Parts() {
    int64_t coins = 0, parts = 0, skipAds = 0, cores = 0;
    planetbot::PlayerStateManager::Instance().FindPlayerBalance(coins, parts, skipAds, cores);
    return parts;
  }
  static int64_t Coins() {
    int64_t coins = 0, parts = 0, skipAds = 0, cores = 0;
    planetbot::PlayerStateManager::Instance().FindPlayerBalance(coins, parts, skipAds, cores);
    return coins;
  }

  // Needs a profile from Gear beforehand. The receiver is created before the menu, so it is there
  // when the menu first starts a command.
  void BuildGear() {
    receiver = engine->CreateGameObject("Receiver")->AddComponent<planetbot::PlayerCommandReceiver>();
    BuildMenu();
    pb::GameObject* root = scene->FindObject("MainMenu");
    inventory = root->Find("InventoryView")->GetComponent<planetbot::InventoryViewController>();
    upgradePopup = root->Find("Overlay/UpgradePopup")->GetComponent<planetbot::UpgradePopupController>();
    ASSERT_TRUE(inventory && upgradePopup);
  }

  /// Opens the inventory tab and lays the screen out.
  void OpenInventory() {
    menu->OpenInventory();
    Frame();
    driver->Layout();
  }

  /// An element of a card ("BLASTER", "upgrade-button").
  pb::VisualElement& Card(const char* type, const char* name = nullptr) {
    pb::VisualElement& card = driver->Get(type);
    if (!name) return card;
    // Searches inside this card only, because the cards repeat the same element names; the first
    // match in the card wins.
    auto element = card.Q(name);
    // Throwing names the missing element in the test's failure, where a null dereference would
    // just crash the run.
    if (!element) throw std::runtime_error(std::string("no ") + name + " in card " + type);
    return *element;
  }
  std::string CardText(const char* type, const char* name) {
    // The cast is unchecked, so the name must belong to a label.
    return static_cast<pb::Label&>(Card(type, name)).GetText();
  }
  std::string PopupText(const char* name) {
    return static_cast<pb::Label&>(In("upgrade-popup", name)).GetText();
  }
  bool PopupHas(const char* name, const char* className) {
    return In("upgrade-popup", name).HasClass(className);
  }
  pb::DisplayStyle PopupDisplay(const char* name) { return In("upgrade-popup", name).Resolved().Display; }

  /// The types of the commands queued so far.
  std::vector<planetbot::BatchCommandType> Queued() {
    std::vector<planetbot::BatchCommandType> types;
    for (auto& command : stack().Peek()) types.push_back(command.Type);
    return types;
  }

  std::shared_ptr<pb::RecordingAnalyticsService> analytics;
  planetbot::PlayerCommandReceiver* receiver = nullptr;
  planetbot::InventoryViewController* inventory = nullptr;
  planetbot::UpgradePopupController* upgradePopup = nullptr;
};

}  // namespace menutest
