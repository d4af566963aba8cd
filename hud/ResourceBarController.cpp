/*
 * Feeds the animator with the loadout's balances and, once a view asks for it, the loot of the
 * level. Show binds the bare balances at once; the two Increment calls each switch on one kind of
 * loot and bind again with animation. The include flags link these calls, and only Show clears
 * them. While the component is enabled, a geometry change of the root refreshes the top padding
 * for the safe area.
 */
#include "hud/ResourceBarController.h"

#include <algorithm>
#include <cstdint>

#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "hud/ResourceBarAnimator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIDocument.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ResourceBarController);

void ResourceBarController::Awake() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (!document)
    throw pb::InvalidOperationError("The resource bar needs a UI document on its object or a parent.");
  auto root = document->RootPointer();
  auto find = [&](const char* name) {
    auto element = root->Q(name);
    if (!element)
      throw pb::InvalidOperationError(std::string("The end-of-level document has no element \"") + name +
                                      "\".");
    return element;
  };
  Overlay = find("overlay");
  View = find("resource-bar");
  SkipAds = find("skip-ads");
  _animator = GetComponent<ResourceBarAnimator>();
  // Assigned last, after the lookups that can throw, so OnEnable subscribes only when the elements
  // were found.
  RootElement = root;
}

void ResourceBarController::Start() {
  Hide();
}

void ResourceBarController::OnEnable() {
  if (!RootElement) return;
  _geometryListener =
      RootElement->OnGeometryChanged.Subscribe([this](const pb::GeometryChangedEvent&) { ApplySafeArea(); });
}

void ResourceBarController::OnDisable() {
  _geometryListener.Reset();
}

void ResourceBarController::ApplySafeArea() {
  auto* document = GetGameObject().GetComponentInParent<pb::UIDocument>(true);
  if (document && View) View->SetPaddingTop(pb::StyleLength::Px(document->Panel().SafeAreaTopInset()));
}

void ResourceBarController::Hide() {
  // The bar only turns transparent and keeps its place in the layout, while the overlay is also
  // taken out of it.
  if (View) View->SetOpacity(0);
  if (Overlay) {
    Overlay->SetOpacity(0);
    Overlay->SetDisplay(pb::DisplayStyle::None);
  }
}

void ResourceBarController::Show() {
  // Cleared before binding, so a second Show starts from the bare balances again. With 100 coins
  // and 20 collected, Show gives 100 and IncrementCoins then counts to 120.
  _includeLootCoins = _includeLootParts = false;
  BindData(false);
  if (View) View->SetOpacity(1);
  if (Overlay) {
    Overlay->SetDisplay(pb::DisplayStyle::Flex);
    Overlay->SetOpacity(1);
  }
}

void ResourceBarController::IncrementCoins() {
  // A flag and not a sum, so a repeated call cannot add the same loot twice.
  _includeLootCoins = true;
  BindData(true);
}

void ResourceBarController::IncrementParts() {
  _includeLootParts = true;
  BindData(true);
}

void ResourceBarController::BindData(bool animated) {
  ResourceBarAnimator* animator = _animator.Get();
  if (!animator) return;
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  const PlayerLoot& loot = PlayerLoot::Instance();
  // Sums in 64 bits: a balance near the int limit plus the level's loot must not wrap, and a
  // token count never shows below none.
  const int64_t skipAds = std::max<int64_t>(0, int64_t{loadout.SkipAds} - loot.UsedSkipAds());
  const int64_t coins = int64_t{loadout.Coins} + (_includeLootCoins ? loot.CollectedCoins() : 0);
  const int64_t parts = int64_t{loadout.Parts} + (_includeLootParts ? loot.CollectedParts() : 0);
  animator->BindValues(loadout.SkipAllAds, skipAds, coins, parts, animated);
}

}  // namespace planetbot
