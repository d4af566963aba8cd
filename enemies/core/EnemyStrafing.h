#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace pb {
class Transform;
}

namespace planetbot {

/// A point the last strafing search tried, for a debug view.
struct StrafPointGizmo {
  pb::Vector3 Position{0, 0, 0};
  bool Valid = false;
};

/// The level's source of side-step firing positions on the navigation mesh: rings of
/// candidates around the line from the enemy to its target, closest ring first, widest angle
/// first, each angle turned clockwise (seen from above) before anticlockwise.
class EnemyStrafing : public pb::Component {
 public:
  static EnemyStrafing* Instance() { return _instance.Get(); }

  bool FindStrafPosition(const pb::Transform& enemy, const pb::Transform& target, float maxDistance,
                         pb::Vector3& position);
  bool TestAngle(const pb::Transform& enemy, const pb::Transform& target, float maxDistance,
                 const pb::Vector3& direction, float angle, pb::Vector3& strafPosition);
  /// Within `maxDistance` of the target on the ground (any distance when it is 0 or less), and
  /// in sight of it.
  static bool IsValidAttackPosition(const pb::Transform& target, const pb::Vector3& position,
                                    float maxDistance);
  static bool LineOfSight(const pb::Vector3& enemyPosition, const pb::Transform& target);

  const std::vector<StrafPointGizmo>& Gizmos() const { return _gizmos; }

  static void Describe(pb::Fields<EnemyStrafing>& f) {
    f.Field("_minStrafAngle", &EnemyStrafing::_minStrafAngle)
        .Field("_maxStrafAngle", &EnemyStrafing::_maxStrafAngle)
        .Field("_strafRadius", &EnemyStrafing::_strafRadius)
        .Field("_strafSteps", &EnemyStrafing::_strafSteps);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline pb::Handle<EnemyStrafing> _instance;

  float _minStrafAngle = 30;              ///< degrees
  float _maxStrafAngle = 70;              ///< degrees, >= the smallest
  float _strafRadius = 3;                 ///< metres between rings
  std::vector<int> _strafSteps{2, 3, 4};  ///< angle steps per ring; negative skips the ring
  std::vector<StrafPointGizmo> _gizmos;
};

}  // namespace planetbot
