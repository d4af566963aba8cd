/*
 * Appends each preset to a process-wide list while haptics are enabled, repeats included; Played
 * returns that live list, not a copy.
 */
#include "platform/presentation/Vibration.h"

#include "platform/presentation/Haptics.h"

namespace pb {

namespace {
std::vector<std::string>& Record() {
  static std::vector<std::string> played;
  return played;
}
}  // namespace

bool Vibration::Play(const std::string& preset) {
  if (!Haptics::Enabled()) return false;
  Record().push_back(preset);
  return true;
}

const std::vector<std::string>& Vibration::Played() {
  return Record();
}
void Vibration::ClearPlayed() {
  Record().clear();
}

}  // namespace pb
