/*
 * Folds the settings of the enabled groups from an object up to its topmost ancestor into one
 * value, which stays fully opaque, interactable or hittable when there are none.
 */
#include "platform/canvas/CanvasGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace pb {

PB_REGISTER_COMPONENT(CanvasGroup);

namespace {
template <class F>
void ForEachGroup(const GameObject& object, F&& f) {
  for (const GameObject* o = &object; o; o = o->GetParent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->GetEnabled()) f(*g);
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1;
  // Each alpha is clamped before multiplying, so a group at 1.5 counts as 1 and cannot brighten
  // one at 0.5.
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= Mathf::Clamp01(g.Alpha); });
  return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.Interactable; });
  return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
  bool on = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.BlocksRaycasts; });
  return on;
}

}  // namespace pb
