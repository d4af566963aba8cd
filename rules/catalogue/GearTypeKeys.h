#pragma once

#include <array>
#include <string_view>

namespace planetbot {

/// The eight gear type keys. The profile, the commands, the catalogue and the materials all
/// name gear by them, compared exactly.
struct GearTypeKeys {
  static constexpr const char* Armor = "ARMOR";
  static constexpr const char* Blaster = "BLASTER";
  static constexpr const char* Boots = "BOOTS";
  static constexpr const char* Gloves = "GLOVES";
  static constexpr const char* Helmet = "HELMET";
  static constexpr const char* Jetpack = "JETPACK";
  static constexpr const char* KneePads = "KNEE_PADS";
  static constexpr const char* ShoulderPads = "SHOULDER_PADS";

  /// All eight in wire order (the order of the material counters).
  static constexpr std::array<const char*, 8> All{Armor,  Blaster, Boots,    Gloves,
                                                  Helmet, Jetpack, KneePads, ShoulderPads};

  static constexpr bool IsKey(std::string_view key) {
    for (const char* k : All)
      if (key == k) return true;
    return false;
  }
};

}  // namespace planetbot
