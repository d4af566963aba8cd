/*
 * Shows the run's loot totals and refits the plates behind them whenever the loot reports a
 * change. The subscription lasts while the widget is enabled. Two fades run independently: the
 * inherited one for the whole widget, and `_indicatorsFade` for the counter group.
 */
#include "hud/IndicatorUI.h"

#include <algorithm>

#include "backend/run/PlayerLoot.h"
#include "hud/CanvasGroupFade.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"

namespace planetbot {

PB_REGISTER_COMPONENT(IndicatorUI);

void IndicatorUI::Awake() {
  HudBanner::Awake();
  _instance = this;
}

void IndicatorUI::OnDestroy() {
  // Cleared only while it still names this widget, so destroying an old one cannot unregister its
  // successor.
  if (_instance.Is(this)) _instance.Reset();
}

void IndicatorUI::OnEnable() {
  _lootUpdated = PlayerLoot::OnLootUpdated.Subscribe([this] { Refresh(); });
}

void IndicatorUI::OnDisable() {
  _lootUpdated.Reset();
}

void IndicatorUI::Start() {
  HudBanner::Start();
  // Totals from before the subscription are read here, without waiting for the next change.
  Refresh();
}

void IndicatorUI::Refresh() {
  const PlayerLoot& loot = PlayerLoot::Instance();
  auto* gold = _goldAmount.Get();
  auto* scrap = _scrapAmount.Get();
  auto* cores = _powerCoreAmount.Get();
  if (scrap) scrap->Text = pb::Format::N0(static_cast<int64_t>(loot.CollectedParts()));
  if (gold) gold->Text = pb::Format::N0(static_cast<int64_t>(loot.CollectedCoins()));
  if (cores) cores->Text = pb::Format::N0(static_cast<int64_t>(loot.CollectedPowerCores()));
  // The coins and parts plates stand one above the other and keep one width.
  float w = std::max(gold ? gold->PreferredWidth() : 0.0f, scrap ? scrap->PreferredWidth() : 0.0f);
  // With texts 40 and 65 wide and both offsets at 120, the two plates become 185 wide; a missing
  // text counts as 0.
  if (auto* plate = _goldBackground.Get()) plate->SizeDelta.x = w + _goldWidthOffset;
  if (auto* plate = _scrapBackground.Get()) plate->SizeDelta.x = w + _scrapWidthOffset;
  if (auto* plate = _powerCoreBackground.Get())
    plate->SizeDelta.x = (cores ? cores->PreferredWidth() : 0.0f) + _powerCoreWidthOffset;
}

void IndicatorUI::SetGate(bool on) {
  if (auto* g = _canvasGroup.Get()) {
    g->Alpha = on ? 1.0f : 0.0f;
    g->Interactable = on;
    g->BlocksRaycasts = on;
  }
}

void IndicatorUI::Show() {
  if (!BeginShow()) return;
  // Attached to the fade `BeginShow` has just created; the early return keeps a repeated call from
  // adding the callback again.
  _fade.OnComplete([this] { SetGate(true); });
}

void IndicatorUI::Hide() {
  if (!BeginHide()) return;
  _fade.OnComplete([this] { SetGate(false); });
}

void IndicatorUI::ShowIndicators() {
  // The flag starts true, so this does nothing until `HideIndicators` has run.
  if (_indicatorsVisible) return;
  _indicatorsVisible = true;
  _indicatorsFade.Kill();
  _indicatorsFade = CanvasGroupFade::To(_indicators, 1, _fadeInDuration);
}

void IndicatorUI::HideIndicators() {
  if (!_indicatorsVisible) return;
  _indicatorsVisible = false;
  _indicatorsFade.Kill();
  _indicatorsFade = CanvasGroupFade::To(_indicators, 0, _fadeOutDuration);
}

}  // namespace planetbot
