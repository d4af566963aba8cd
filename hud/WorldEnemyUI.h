#pragma once

#include "hud/WorldEnemyMissile.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"

namespace planetbot {

class Enemy;
class EnemyHealth;

/// One active enemy's marker: a health bar that follows its hit points, the primary-target
/// ring and the missile arrows. The target selector makes it, flags it and removes it.
class WorldEnemyUI : public pb::Component {
 public:
  /// The enemy this marker follows; none once it is gone.
  planetbot::Enemy* Enemy() const;
  planetbot::EnemyHealth* EnemyHealth() const { return _enemyHealth.Get(); }
  /// Whether this marker was made for `enemy` (also while its object is going).
  bool Follows(const planetbot::Enemy& enemy) const { return _enemy.Is(&enemy); }
  /// Once, right after the marker is made.
  void SetEnemy(planetbot::Enemy& enemy, planetbot::EnemyHealth* health);

  bool PrimaryRange() const { return _primaryRange; }
  bool MissileRange() const { return _missileRange; }
  float Health() const { return _health; }
  /// Shows or hides the primary-target ring, growing or shrinking it.
  void SetPrimaryRange(bool primary);
  /// The missile-target flag; the arrows follow it each frame unless the missile reloads.
  void SetMissileRange(bool missile) { _missileRange = missile; }
  /// Stops the marker's animations and destroys it.
  void Remove();

  static void Describe(pb::Fields<WorldEnemyUI>& f) {
    f.Field("_positionOffset", &WorldEnemyUI::_positionOffset)
        .Field("_primaryImage", &WorldEnemyUI::_primaryImage)
        .Field("_missileUI", &WorldEnemyUI::_missileUI)
        .Field("_healthBarImage", &WorldEnemyUI::_healthBarImage)
        .Field("_healthBackgroundImage", &WorldEnemyUI::_healthBackgroundImage)
        .Field("_scaleDuration", &WorldEnemyUI::_scaleDuration)
        .Field("_scaleEase", &WorldEnemyUI::_scaleEase)
        .Field("_fillSpeed", &WorldEnemyUI::_fillSpeed);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetHealth(float fraction);
  void UpdateMissile();

  pb::Handle<planetbot::Enemy> _enemy;
  pb::Handle<planetbot::EnemyHealth> _enemyHealth;
  pb::Vector3 _positionOffset{0, 0.1f, 0};  ///< world units from the enemy's position
  pb::Handle<pb::CanvasImage> _primaryImage;
  pb::Handle<WorldEnemyMissile> _missileUI;
  pb::Handle<pb::CanvasImage> _healthBarImage;
  pb::Handle<pb::CanvasImage> _healthBackgroundImage;
  float _scaleDuration = 0.25f;  ///< seconds of the ring's grow and shrink, >= 0
  pb::Ease _scaleEase = pb::Ease::OutBack;
  float _fillSpeed = 1;  ///< health fill change per second, > 0
  bool _primaryRange = false;
  bool _missileRange = false;
  float _health = 1;
};

}  // namespace planetbot
