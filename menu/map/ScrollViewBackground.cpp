/*
 * Turns the scroll position into a fractional page index each frame, blends the colours of the two
 * levels around it into the image's material and fades the location name by the distance to the
 * nearest page. Player data takes a separate path: BindView shows or hides the two spacers by the
 * stored level. Start fetches the material, and until then Update leaves the colours alone.
 */
#include "menu/map/ScrollViewBackground.h"

#include <cmath>

#include "backend/profile/PlayerStateManager.h"
#include "menu/PlayViewController.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ScrollViewBackground);

void ScrollViewBackground::Awake() {
  _image = GetComponent<pb::CanvasImage>();
}

void ScrollViewBackground::OnEnable() {
  _dataUpdated = PlayerStateManager::OnDataUpdated.Subscribe([this] { BindView(); });
  // The first enable comes before Start, which binds by itself. Later enables bind here, since
  // updates sent while disabled were not heard.
  if (_started) BindView();
}

void ScrollViewBackground::OnDisable() {
  _dataUpdated.Reset();
}

void ScrollViewBackground::Start() {
  // Its own copy, so the gradient's colours are this background's alone.
  if (auto* image = _image.Get()) _material = &image->GetMaterial();
  _started = true;
  BindView();
}

void ScrollViewBackground::BindView() {
  int64_t storedLevel = 0;
  // With no stored level yet, the spacers keep the state they have.
  if (!PlayerStateManager::Instance().FindPlayerLevel(storedLevel)) return;
  static const LockingConfig defaults;
  const LockingConfig& locking = _lockingConfig ? *_lockingConfig : defaults;
  const bool shown = PlayViewController::ToRunValue(storedLevel) >= locking.BattlePassUnlockLevel;
  if (auto* o = _battlePassPlaceholder1.Get()) o->SetActive(shown);
  if (auto* o = _battlePassPlaceholder2.Get()) o->SetActive(shown);
}

void ScrollViewBackground::Update() {
  if (!_storyConfig || _storyConfig->Levels.empty()) return;
  const int n = static_cast<int>(_storyConfig->Levels.size());
  auto* scroll = _scrollRect.Get();
  const float position = scroll ? scroll->HorizontalNormalizedPosition() : 0.0f;
  // A single level has no width between pages: it is always page 0.
  const float x = n > 1 ? position * static_cast<float>(n - 1) : 0.0f;
  // With five levels and position 0.3, x is 1.2: pages 1 and 2, t 0.2 and alpha 0.6. Past either
  // end the clamps make both pages equal, so t is 0.
  const int p1 = pb::Mathf::Clamp(static_cast<int>(std::floor(x)), 0, n - 1);
  const int p2 = pb::Mathf::Clamp(static_cast<int>(std::ceil(x)), 0, n - 1);
  const float t = p1 == p2 ? 0.0f : pb::Mathf::Clamp01((x - p1) / static_cast<float>(p2 - p1));
  const auto& l1 = _storyConfig->Levels[p1];
  const auto& l2 = _storyConfig->Levels[p2];
  if (_material && l1 && l2 && l1->Location && l2->Location) {
    _material->SetColor(ColorStartName,
                        l1->Location->EndColor + t * (l2->Location->EndColor - l1->Location->EndColor));
    _material->SetColor(ColorEndName,
                        l1->Location->StartColor + t * (l2->Location->StartColor - l1->Location->StartColor));
  }
  // Alpha is 1 on a page and 0 halfway, which is where the rounded page changes, so the name is
  // swapped while invisible.
  const float alpha = 2 * std::abs(t - 0.5f);
  if (auto* planet = _planet.Get()) planet->SetAlpha(alpha);
  if (auto* shadow = _shadow.Get()) shadow->SetAlpha(alpha);
  const int rounded = pb::Mathf::Clamp(static_cast<int>(pb::Format::RoundHalfEven(x)), 0, n - 1);
  // The text is written only when the rounded page changes; the initial -1 makes the first pass
  // write it.
  if (rounded == _currentPage) return;
  _currentPage = rounded;
  const auto& level = _storyConfig->Levels[rounded];
  if (auto* planet = _planet.Get(); planet && level && level->Location) planet->Text = level->Location->Name;
}

}  // namespace planetbot
