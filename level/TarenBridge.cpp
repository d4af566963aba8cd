/*
 * Keeps the animator's flag, the ground object and the stored state in step through one setter.
 * Building and collapsing act only on a change of state, so a repeated event neither logs nor
 * plays feedback again.
 */
#include "level/TarenBridge.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/presentation/Animator.h"

namespace planetbot {

PB_REGISTER_COMPONENT(TarenBridge);

void TarenBridge::Describe(pb::Fields<TarenBridge>& f) {
  f.Field("_animator", &TarenBridge::_animator).Field("_groundCollider", &TarenBridge::_groundCollider);
  f.Method("Build", &TarenBridge::Build).Method("Collapse", &TarenBridge::Collapse);
}

void TarenBridge::Start() {
  // Calls the setter directly, so the level begins without a log line or closing feedback;
  // Collapse would return at once, as the flag already starts true.
  SetDown(true);
}

void TarenBridge::SetDown(bool down) {
  _collapsed = down;
  if (auto* a = _animator.Get()) a->SetBool("Collapsed", down);
  if (auto* ground = _groundCollider.Get()) ground->SetActive(!down);
}

void TarenBridge::Build() {
  if (!_collapsed) return;
  SetDown(false);
  pb::Log::Info("Taren bridge built.");
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TarenBridge_Open();
}

void TarenBridge::Collapse() {
  if (_collapsed) return;
  SetDown(true);
  pb::Log::Info("Taren bridge collapsed.");
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_TarenBridge_Close();
}

}  // namespace planetbot
