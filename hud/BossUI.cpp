/*
 * Holds a target fill and moves the shown bar toward it by a limited step per frame while the
 * banner is visible.
 */
#include "hud/BossUI.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(BossUI);

void BossUI::Show() {
  if (_visible) return;
  if (auto* fill = _health.Get()) fill->SetFillAmount(1);
  _healthValue = 1;
  BeginShow();
}

void BossUI::Hide() {
  BeginHide();
}

void BossUI::UpdateHealth(float percentage) {
  _healthValue = std::clamp(percentage, 0.0f, 1.0f);
}

void BossUI::Update() {
  auto* fill = _health.Get();
  if (!_visible || !fill) return;
  float step = _healthSpeed * pb::Time::DeltaTime();
  float gap = _healthValue - fill->FillAmount;
  // Landing on the target within one step avoids overshoot: at speed 0.5 and a 0.1 s frame the
  // step is 0.05, so 0.52 heading for 0.5 becomes 0.5.
  if (std::fabs(gap) <= step)
    fill->SetFillAmount(_healthValue);
  else
    fill->SetFillAmount(fill->FillAmount + (gap > 0 ? step : -step));
}

}  // namespace planetbot
