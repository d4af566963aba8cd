#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace planetbot {

/// A content folder for fighting enemy kinds: the game's content with the new player's first
/// stage made of the tutorial start, one arena and the tutorial end. The arena (22 x 36 m)
/// has a valve at its entrance, covers off the centre lane and a spawn point per enemy asked
/// for, in rows of five across its far half (the second row in front of the first, so that
/// both are in the blaster's reach from where the scripts stop). Used by the fight tests of
/// every kind and by `tools/arena-content`.
///
/// The folder also holds two level-scope input scripts for the fight: `Input/Arena/StandAndFight`
/// walks the robot through the valve, releases the stick (so the blaster fires) for
/// `StandSeconds` and then walks on to the end, stepping aside now and then (so that a robot
/// pushed behind a cover gets past it); `Input/Arena/Strafe` does the same with side steps
/// between the shots.
struct ArenaContent {
  struct Enemies {
    std::string Kind;  ///< a template "Prefabs/Enemies/<Kind>"; letters and digits only
    int Count = 1;     ///< >= 1
  };
  std::vector<Enemies> Spawns;
  std::optional<int> BaseHp;   ///< the catalogue's base hit points (the tutorial robot's), > 0
  std::optional<int> BaseAtk;  ///< the catalogue's base attack, >= 0
  float StandSeconds = 45;     ///< seconds the scripts stand and fight, > 0

  /// Seconds from the level's first frame until the scripts stop in the arena, about 12 m into
  /// it (10 m beyond its valve, 10 m short of the first row of enemies).
  static constexpr float WalkInSeconds = 6.1f;
  /// Seconds the scripts walk on after the fight, to the end and past it.
  static constexpr float WalkOnSeconds = 40;

  /// The arena section's name, under the first planet's sections.
  static constexpr const char* ArenaName = "FightArena";

  /// Writes the folder `out` (created or overwritten) from the content folder `source`. False,
  /// with the reason in `error`, for an unknown or malformed kind, a bad count or figure, or an
  /// `out` inside `source`.
  bool Write(const std::filesystem::path& source, const std::filesystem::path& out, std::string& error) const;

  /// Reads "<Kind>:<n>" (or "<Kind>", one) into `into`; false for anything else.
  static bool ParseSpawn(const std::string& text, Enemies& into);
};

}  // namespace planetbot
