/*
 * Keeps one on/off flag for the whole process, which starts as on.
 */
#include "platform/presentation/Haptics.h"

namespace pb {

namespace {
bool& EnabledFlag() {
  static bool enabled = true;
  return enabled;
}
}  // namespace

void Haptics::SetEnabled(bool enabled) {
  EnabledFlag() = enabled;
}
bool Haptics::Enabled() {
  return EnabledFlag();
}

}  // namespace pb
