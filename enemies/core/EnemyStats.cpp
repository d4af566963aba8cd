/*
 * Computes the scaled hit points on each call, leaving BaseHP unchanged.
 */
#include "enemies/core/EnemyStats.h"

#include "enemies/core/EnemyScaler.h"

namespace planetbot {

float EnemyStats::GetHP() const {
  return EnemyScaler::Scale(static_cast<float>(BaseHP));
}

}  // namespace planetbot
