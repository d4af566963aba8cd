/*
 * Puts the dot at the robot's x and z and fades it when the hidden state changes.
 */
#include "hud/WorldJetpackDot.h"

#include "hud/WorldWidgetTweens.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorldJetpackDot);

void WorldJetpackDot::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void WorldJetpackDot::Start() {
  if (auto* group = _canvasGroup.Get()) {
    // Matches the initial _hidden = true: SetHidden ignores repeated values, so a first
    // SetHidden(true) would not fade out a visible dot.
    group->Alpha = 0;
    group->Interactable = false;
    group->BlocksRaycasts = false;
  }
}

void WorldJetpackDot::SetPlayerPosition(const pb::Vector3& position) {
  GetTransform().SetPosition(pb::Vector3(position.x, _positionY, position.z));
}

void WorldJetpackDot::SetHidden(bool hidden) {
  if (hidden == _hidden) return;
  _hidden = hidden;
  auto* group = _canvasGroup.Get();
  if (!group) return;
  // A change during a fade replaces it, so two fades never compete for the alpha.
  pb::Tweens::Kill(group);
  WorldWidgetTweens::FadeGroup(_canvasGroup, hidden ? 0.0f : 1.0f, _fadeDuration);
}

}  // namespace planetbot
