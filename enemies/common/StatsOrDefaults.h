#pragma once

#include <memory>

namespace planetbot {

/// A kind's stats, or its defaults when content gives none. The defaults are made once per
/// stats type and shared by every enemy without content stats.
template <class Stats>
std::shared_ptr<const Stats> StatsOrDefaults(const std::shared_ptr<const Stats>& stats) {
  static const auto defaults = std::make_shared<const Stats>();
  return stats ? stats : defaults;
}

}  // namespace planetbot
