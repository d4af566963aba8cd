#pragma once

namespace planetbot {

/// Where a level run stands. `Abandoned`: left from the pause view with skip-ad tokens spent,
/// which are still to be charged; nothing else of the run is kept.
enum class PlayerLootState { Empty = 0, Playing = 1, Victory = 2, Defeat = 3, Abandoned = 4 };

}  // namespace planetbot
