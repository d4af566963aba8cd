/*
 * Writes one colour property of one material slot and tweens it between two colours when a flag
 * flips. Start checks the slot and keeps the verdict in `_usable`, which Update tests before it
 * touches the material, so no fade runs until Start has succeeded. The material's address is the
 * tween's target, by which the next flip kills the running fade.
 */
#include "enemies/common/EnemyBladeGlow.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

void EnemyBladeGlow::Start(pb::Component& owner, const pb::Handle<pb::Renderer>& renderer, int slot,
                           const pb::Color& rest) {
  _renderer = renderer;
  _slot = slot;
  _active = false;
  auto* r = _renderer.Get();
  _usable = r && slot >= 0 && slot < r->MaterialCount();
  if (!_usable) {
    pb::Log::Error("The blades of " + owner.GetGameObject().GetName() +
                   " have no renderer with material slot " + std::to_string(slot) + ".");
    return;
  }
  r->GetMaterial(slot).SetColor(Property, rest);
}

void EnemyBladeGlow::Update(pb::Component& owner, bool attacking, const pb::Color& attack,
                            const pb::Color& rest, float duration, pb::Ease ease) {
  if (attacking == _active) return;
  // Stored before the renderer is checked, so Active() follows the flag even when no fade can run.
  _active = attacking;
  auto* r = _renderer.Get();
  if (!_usable || !r) return;
  pb::Material* material = &r->GetMaterial(_slot);
  pb::Tweens::Kill(material);
  // The renderer is read through its handle: the tween may outlive the model.
  pb::Handle<pb::Renderer> handle = _renderer;
  const int slot = _slot;
  auto get = [handle, slot]() -> pb::Vector4 {
    auto* rr = handle.Get();
    return rr ? rr->GetMaterial(slot).GetColor(Property) : pb::Vector4(0, 0, 0, 0);
  };
  auto set = [handle, slot](const pb::Vector4& c) {
    if (auto* rr = handle.Get()) rr->GetMaterial(slot).SetColor(Property, c);
  };
  pb::Tweens::To(get, set, attacking ? attack : rest, duration).SetEase(ease).SetTarget(material, &owner);
}

}  // namespace planetbot
