#pragma once

namespace planetbot {

/// Where a level run stands.
enum class PlayerLootState { Empty = 0, Playing = 1, Victory = 2, Defeat = 3 };

}  // namespace planetbot
