#include "menu/InventoryViewController.h"

#include "backend/profile/PlayerStateManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(InventoryViewController);

void InventoryViewController::Awake() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (document) _view = document->RootVisualElement().Q("inventory-view");
  if (!_view)
    throw pb::InvalidOperationError("The inventory screen's document has no element \"inventory-view\".");
}

void InventoryViewController::Start() {
  // The preview stays off until the tab is shown.
  SetPreviewActive(false);
}

const InventoryConfig& InventoryViewController::Config() const {
  static const InventoryConfig base;
  return _config ? *_config : base;
}

void InventoryViewController::OnTabSelected(int index) {
  if (index == _tabIndex)
    Show();
  else
    Hide();
}

void InventoryViewController::Show() {
  _visible = true;
  SetPreviewActive(true);
  _view->SetDisplay(pb::DisplayStyle::Flex);
  // The robot lands at most once a minute however often the tab is opened.
  if (SimpleTimer::ExpiredOrNotRunning(_characterCooldownTimer)) {
    _characterCooldownTimer = SimpleTimer::CreateFromSeconds(_characterLandingCooldown);
    if (auto* animator = _characterAnimator.Get()) animator->SetTrigger("Land");
  }
}

void InventoryViewController::Hide() {
  _visible = false;
  SetPreviewActive(false);
  _view->SetDisplay(pb::DisplayStyle::None);
}

void InventoryViewController::SetPreviewActive(bool active) {
  if (auto* camera = _characterCamera.Get()) camera->SetActive(active);
  if (auto* character = _character.Get()) character->SetActive(active);
}

void InventoryViewController::CalculatePlayerStats(int& hp, int& atk, int& pwr) const {
  const InventoryConfig& config = Config();
  hp = config.BaseHp;
  atk = config.BaseAtk;
  auto& state = PlayerStateManager::Instance();
  for (const auto& item : config.Items) {
    std::shared_ptr<const InventoryItemDTO> record;
    if (!item || !state.FindInventoryItem(item->Type, record)) continue;
    hp += item->CalculateHp(record->Level, record->Rank);
    atk += item->CalculateAtk(record->Level, record->Rank);
  }
  pwr = InventoryConfig::CalculatePower(hp, atk);
}

void InventoryViewController::GetNotifications(bool& upgrade, bool& rankUp) const {
  upgrade = false;
  rankUp = false;
  auto& state = PlayerStateManager::Instance();
  int64_t coins = 0, parts = 0, skipAds = 0, powerCores = 0;
  if (!state.FindPlayerBalance(coins, parts, skipAds, powerCores)) return;
  for (const auto& item : Config().Items) {
    std::shared_ptr<const InventoryItemDTO> record;
    int64_t materials = 0;
    if (!item || !state.FindInventoryItem(item->Type, record) || !state.FindMaterials(item->Type, materials))
      continue;
    if (parts >= InventoryItem::GetUpgradeCost(record->Level) &&
        record->Level < InventoryItem::GetMaxLevel(record->Rank))
      upgrade = true;
    if (record->Rank <= 6 && materials >= InventoryItem::GetRankUpCost(record->Rank)) rankUp = true;
  }
}

std::vector<UniqueEffect> InventoryViewController::ListActiveUniqueEffects() const {
  std::vector<UniqueEffect> effects;
  auto& state = PlayerStateManager::Instance();
  for (const auto& item : Config().Items) {
    std::shared_ptr<const InventoryItemDTO> record;
    if (!item || !state.FindInventoryItem(item->Type, record)) continue;
    for (const auto& unlock : item->RarityUnlocks)
      if (record->Rank >= unlock.Rank) effects.push_back(unlock.UniqueEffectId);
  }
  return effects;
}

}  // namespace planetbot
