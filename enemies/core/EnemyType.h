#pragma once

#include <cstdint>

namespace planetbot {

/// What an enemy is, as the confusion, the loot drops and the interface tell kinds apart.
enum class EnemyType : int32_t { Boss = 0, Droid = 1, Minion = 2, Turret = 3 };

}  // namespace planetbot
