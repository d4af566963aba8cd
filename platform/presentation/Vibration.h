#pragma once

#include <string>
#include <vector>

namespace pb {

/// Short vibrations by preset name ("Light", "Heavy"), obeying the haptics library's global
/// switch (`Haptics::Enabled`). Headless: the vibrations that would have been felt are
/// recorded, for the whole process.
class Vibration {
 public:
  /// Vibrates unless haptics are switched off; returns whether it did.
  static bool Play(const std::string& preset);
  static const std::vector<std::string>& Played();
  static void ClearPlayed();
};

}  // namespace pb
