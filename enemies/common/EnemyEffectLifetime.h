#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// On a one-off effect the enemies leave behind (explosions): the object removes itself
/// `_lifetime` seconds after its first run, once its particles have run out.
class EnemyEffectLifetime : public pb::Component {
 public:
  static void Describe(pb::Fields<EnemyEffectLifetime>& f) {
    f.Field("_lifetime", &EnemyEffectLifetime::_lifetime);
  }

 protected:
  void Start() override;

 private:
  float _lifetime = 5;  ///< seconds, >= 0
};

}  // namespace planetbot
