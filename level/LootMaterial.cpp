/*
 * Grows a material pickup from nothing to full size with its glow beneath it, and records the
 * pick-up in the run loot before telling listeners.
 */
#include "level/LootMaterial.h"

#include "backend/run/PlayerLoot.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LootMaterial);

void LootMaterial::Start() {
  Loot::Start();
  if (auto* model = Model()) model->GetTransform().SetLocalScale(pb::Vec3::Zero);
  // Must be read before Update first rescales the glow, because every later size is a multiple of
  // this one.
  if (auto* glow = _glowParticles.Get()) _vfxOriginalScale = glow->GetTransform().GetLocalScale();
}

void LootMaterial::Update() {
  Loot::Update();
  _scaleTime += pb::Time::DeltaTime() * _modelScaleSpeed;
  float t = pb::Mathf::Clamp01(_scaleTime);
  // Eases in and out: progress 0.25 gives a scale of 0.156, 0.5 gives 0.5 and 1 gives 1.
  float s = t * t * (3 - 2 * t);
  if (auto* model = Model()) model->GetTransform().SetLocalScale(pb::Vector3(s, s, s));
  auto* glow = _glowParticles.Get();
  if (!glow) return;
  pb::Vector3 position = GetTransform().GetPosition();
  float bottom = position.y;
  // Without a renderer the pickup's own height stands in for the model's bottom.
  if (auto* renderer = _renderer.Get()) bottom = renderer->GetBounds().Min().y;
  glow->GetTransform().SetPosition(pb::Vector3(position.x, bottom + _glowParticlesOffset, position.z));
  glow->GetTransform().SetLocalScale(_vfxOriginalScale * s);
}

void LootMaterial::OnCollected() {
  if (!_item) {
    pb::Log::Error("Material pickup " + GetGameObject().GetName() + " has no item: nothing credited.");
    return;
  }
  PlayerLoot::Instance().CollectMaterial(_item->Type, LootAmount);
  OnMaterialCollected.Raise(*_item, LootAmount);
}

}  // namespace planetbot
