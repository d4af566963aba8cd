#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/StoryConfig.h"

namespace planetbot {

/// The level's difficulty: scales enemy hit points and damages with the player level and
/// with gear below the optimal power, and turns the aggressive variants on for a player below
/// optimal power on a hard or boss stage. Its flags are set when it is created, before any
/// enemy of the level exists, and do not change during the level.
class EnemyScaler : public pb::Component {
 public:
  static inline float PerPlayerLevelScaler = 0.1f;  ///< growth per player level above 4

  static EnemyScaler* Instance() { return _instance.Get(); }

  /// `value` grown by the player level, and by the below-optimal-power factor.
  float ScaleFloat(float value) const;
  /// `ScaleFloat` of the level's scaler; without one (a content fault) the value unscaled,
  /// reported once.
  static float Scale(float value);
  /// The optimal gear power of a player level; the gear catalogue's own formula.
  static int CalculateOptimalPower(int playerLevel, int baseOptimalPower);

  bool Aggro() const { return _belowOptimalPower && (_hardStage || _bossStage); }
  /// `Aggro` of the level's scaler; false without one.
  static bool AggroNow();
  bool HardStage() const { return _hardStage; }
  bool BossStage() const { return _bossStage; }
  bool BelowOptimalPower() const { return _belowOptimalPower; }

  static void Describe(pb::Fields<EnemyScaler>& f) {
    f.Field("_disableInEditor", &EnemyScaler::_disableInEditor)
        .Field("_storyConfig", &EnemyScaler::_storyConfig)
        .Field("_belowOptimalPowerModifier", &EnemyScaler::_belowOptimalPowerModifier);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline pb::Handle<EnemyScaler> _instance;
  static inline bool _missingReported = false;

  bool _disableInEditor = false;  ///< no scaling inside the editing environment (there is none here)
  std::shared_ptr<const StoryConfig> _storyConfig;
  float _belowOptimalPowerModifier = 1.5f;
  bool _hardStage = false;
  bool _bossStage = false;
  bool _belowOptimalPower = false;
};

}  // namespace planetbot
