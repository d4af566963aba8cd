#pragma once

#include "enemies/core/EnemyDamage.h"

namespace planetbot {

/// One hit as the enemy's own components hear it.
struct EnemyDamageData {
  EnemyDamage Damage;  ///< as received, before modifiers
  bool Dead = false;   ///< no hit points left after the hit
};

struct EnemyConfuseData {
  float Duration = 0;  ///< seconds
};

/// Handlers the hit points deliver to the components of their own object, in component order.
class IEnemyDamageEvents {
 public:
  virtual ~IEnemyDamageEvents() = default;
  virtual void OnEnemyDamage(const EnemyDamageData& data) = 0;
};

class IEnemyChillEvents {
 public:
  virtual ~IEnemyChillEvents() = default;
  virtual void OnChillStarted() = 0;
  virtual void OnChillRecovered() = 0;
};

class IEnemyConfuseEvents {
 public:
  virtual ~IEnemyConfuseEvents() = default;
  virtual void OnEnemyConfused(const EnemyConfuseData& data) = 0;
};

}  // namespace planetbot
