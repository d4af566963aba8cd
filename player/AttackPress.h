#pragma once

#include <functional>

namespace planetbot {

class IAttackButton;

/// Answers a release of an attack button by firing with `shoot`. A weapon that fired confirms
/// the press with `reloadTime` seconds and the call returns true, for the caller to record
/// the use; one that refused cancels the press with the canceled feedback. A weapon that
/// fired after the run ended (the loot refuses the use) is neither confirmed nor recorded:
/// the refusal is logged as a warning and nothing escapes.
bool AnswerAttackPress(IAttackButton& button, float reloadTime, const std::function<bool()>& shoot);

}  // namespace planetbot
