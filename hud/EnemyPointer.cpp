/*
 * Aims the base pointer at an enemy's transform and, after each base step, picks the sprite that
 * matches whether that enemy is chasing.
 */
#include "hud/EnemyPointer.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(EnemyPointer);

pb::Transform* EnemyPointer::Target() const {
  auto* enemy = TargetEnemy.Get();
  return enemy ? &enemy->GetTransform() : nullptr;
}

void EnemyPointer::FrameStep() {
  Pointer::FrameStep();
  auto* enemy = TargetEnemy.Get();
  auto* image = _image.Get();
  if (enemy && image) image->Sprite = enemy->IsChasing() ? _redPointer : _greyPointer;
}

}  // namespace planetbot
