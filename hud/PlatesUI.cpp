/*
 * Builds and shows a row of plate locks for one section. `Show` recreates the locks from a
 * template, binds each to its plate and then starts the banner's show; `Hide` unbinds them and
 * starts the hide. Both do nothing when `_visible` already has the wanted state, so changing
 * section takes a `Hide` before the next `Show`.
 */
#include "hud/PlatesUI.h"

#include "level/Plate.h"
#include "level/Section.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlatesUI);

void PlatesUI::Show(Section& section) {
  if (_visible) return;
  Rebuild(section);
  BeginShow();
}

void PlatesUI::Hide() {
  if (!_visible) return;
  // An unbound lock skips its update, so the locks keep their last look while the row fades out.
  for (auto& handle : _locks)
    if (auto* lock = handle.Get()) lock->ReleasePlate();
  BeginHide();
}

std::vector<PlateLockUI*> PlatesUI::Locks() const {
  std::vector<PlateLockUI*> locks;
  for (auto& handle : _locks)
    if (auto* lock = handle.Get()) locks.push_back(lock);
  return locks;
}

void PlatesUI::Rebuild(Section& section) {
  // Only the locks made here go: whatever else the row holds (its frame, the template if
  // content put it there) stays.
  for (auto& handle : _locks)
    if (auto* lock = handle.Get()) pb::Object::Destroy(&lock->GetGameObject());
  _locks.clear();
  auto* row = _backgroundRect.Get();
  auto* lockTemplate = _lockTemplate.Get();
  if (!row) return;
  if (!lockTemplate) pb::Log::Error("The plate row has no lock template; its locks are not shown.");
  std::vector<Plate*> plates = section.Plates();
  if (lockTemplate) {
    pb::Engine& engine = pb::Engine::Current();
    const pb::GameObject& original = lockTemplate->GetGameObject();
    for (Plate* plate : plates) {
      pb::GameObject* copy = engine.Instantiate(original, original.GetTransform().GetPosition(),
                                                original.GetTransform().GetRotation(), &row->GetGameObject());
      auto* lock = copy ? copy->GetComponent<PlateLockUI>() : nullptr;
      if (!lock) continue;
      // Side by side from the row's left edge, in plate order.
      if (auto* rect = copy->GetComponent<pb::RectTransform>()) {
        rect->AnchorMin = rect->AnchorMax = {0, 0.5f};
        // With the default padding 12 and width 108, the first three locks land at x = 60, 168 and
        // 276. The index is the number of locks made so far, not of plates, so a skipped plate
        // leaves no gap.
        rect->AnchoredPosition = {_lockPadding / 2 + _lockWidth * (static_cast<float>(_locks.size()) + 0.5f),
                                  0};
      }
      copy->SetActive(true);
      lock->BindPlate(*plate);
      _locks.emplace_back(lock);
    }
  }
  // Three locks give 12 + 3 * 108 = 336. With no locks the row shrinks to its padding alone.
  row->SizeDelta.x = _lockPadding + _lockWidth * static_cast<float>(_locks.size());
}

}  // namespace planetbot
