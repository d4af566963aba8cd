#include "player/AttackPress.h"

#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "player/PlayerControls.h"

namespace planetbot {

bool AnswerAttackPress(IAttackButton& button, float reloadTime, const std::function<bool()>& shoot) {
  bool fired = false;
  try {
    fired = shoot();
  } catch (const pb::InvalidOperationError& e) {
    // The run is over: the attack went off but is not counted.
    pb::Log::Warning(e.what());
    return false;
  }
  if (!fired) {
    button.CancelAttack();
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Attack_Canceled();
    return false;
  }
  button.ConfirmAttack(reloadTime);
  return true;
}

}  // namespace planetbot
