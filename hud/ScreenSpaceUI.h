#pragma once

#include <memory>

#include "enemies/core/Enemy.h"
#include "enemies/core/EnemyHealth.h"
#include "hud/ArenaUI.h"
#include "hud/AttackUI.h"
#include "hud/BombUI.h"
#include "hud/BossUI.h"
#include "hud/IndicatorUI.h"
#include "hud/JetpackUI.h"
#include "hud/JoystickUI.h"
#include "hud/ObstacleUI.h"
#include "hud/PlatesUI.h"
#include "hud/PointerUI.h"
#include "hud/RespawnUI.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "player/PlayerStats.h"

namespace planetbot {

class Section;

/// The level's screen HUD: it holds the HUD widgets and shows or hides them as the level
/// passes through its phases (the level controller's event lists are bound to the handlers of
/// the same names in the Game scene). It also starts play once the level cover is gone, runs
/// the boss bar for the first boss that wakes, and is the one place where dialogs stop and
/// restart game time. Widgets not set in content are looked up among its children.
class ScreenSpaceUI : public pb::Component {
 public:
  void OnSplashHidden();
  void OnGameReady();
  void OnGameOver();
  void OnObstacleEnter();
  void OnObstacleExit();
  void OnArenaEnter();
  void OnArenaExit();
  void OnPlatesEnter(Section& section);
  void OnPlatesExit(Section& section);
  void OnRespawnStart();
  void OnRespawnFinish();
  /// A dialog opened: game time stands still.
  void OnDialogShow();
  /// A dialog closed: game time runs at its normal speed.
  void OnDialogHide();
  void OnWin();
  void OnLose();

  bool Respawning() const { return _respawning; }
  /// The boss whose bar is shown, or none.
  Enemy* TrackedBoss() const;

  static void Describe(pb::Fields<ScreenSpaceUI>& f) {
    f.Field("_playerConfig", &ScreenSpaceUI::_playerConfig)
        .Field("_indicatorUI", &ScreenSpaceUI::_indicatorUI)
        .Field("_jetpackUI", &ScreenSpaceUI::_jetpackUI)
        .Field("_enemyPointerUI", &ScreenSpaceUI::_enemyPointerUI)
        .Field("_attackUI", &ScreenSpaceUI::_attackUI)
        .Field("_joystickUI", &ScreenSpaceUI::_joystickUI)
        .Field("_obstacleUI", &ScreenSpaceUI::_obstacleUI)
        .Field("_respawnUI", &ScreenSpaceUI::_respawnUI)
        .Field("_arenaUI", &ScreenSpaceUI::_arenaUI)
        .Field("_platesUI", &ScreenSpaceUI::_platesUI)
        .Field("_bombUI", &ScreenSpaceUI::_bombUI)
        .Field("_bossUI", &ScreenSpaceUI::_bossUI)
        .Field("_obstacleToAttackDelay", &ScreenSpaceUI::_obstacleToAttackDelay);
    f.Method("OnSplashHidden", &ScreenSpaceUI::OnSplashHidden)
        .Method("OnGameReady", &ScreenSpaceUI::OnGameReady)
        .Method("OnGameOver", &ScreenSpaceUI::OnGameOver)
        .Method("OnObstacleEnter", &ScreenSpaceUI::OnObstacleEnter)
        .Method("OnObstacleExit", &ScreenSpaceUI::OnObstacleExit)
        .Method("OnArenaEnter", &ScreenSpaceUI::OnArenaEnter)
        .Method("OnArenaExit", &ScreenSpaceUI::OnArenaExit)
        .Method("OnPlatesEnter", &ScreenSpaceUI::OnPlatesEnter)
        .Method("OnPlatesExit", &ScreenSpaceUI::OnPlatesExit)
        .Method("OnRespawnStart", &ScreenSpaceUI::OnRespawnStart)
        .Method("OnRespawnFinish", &ScreenSpaceUI::OnRespawnFinish)
        .Method("OnDialogShow", &ScreenSpaceUI::OnDialogShow)
        .Method("OnDialogHide", &ScreenSpaceUI::OnDialogHide)
        .Method("OnWin", &ScreenSpaceUI::OnWin)
        .Method("OnLose", &ScreenSpaceUI::OnLose);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool AutoTakeOff() const;
  void ShowAttackPanel(float delay);
  void HideAttackPanel();
  void ShowJetpackPanel();
  void HideJetpackPanel();
  void HideEndBanners();
  void OnJetpackTakeOff();
  void OnJetpackLand();
  void OnEnemyActivated(Enemy& enemy);
  void OnEnemyDestroyed(Enemy& enemy);

  std::shared_ptr<const PlayerStats> _playerConfig;
  pb::Handle<IndicatorUI> _indicatorUI;
  pb::Handle<JetpackUI> _jetpackUI;
  pb::Handle<PointerUI> _enemyPointerUI;
  pb::Handle<AttackUI> _attackUI;
  pb::Handle<JoystickUI> _joystickUI;
  pb::Handle<ObstacleUI> _obstacleUI;
  pb::Handle<RespawnUI> _respawnUI;
  pb::Handle<ArenaUI> _arenaUI;
  pb::Handle<PlatesUI> _platesUI;
  pb::Handle<BombUI> _bombUI;
  pb::Handle<BossUI> _bossUI;
  float _obstacleToAttackDelay = 0.15f;  ///< seconds of game time before the attack panel fades back in, >= 0
  bool _respawning = false;
  bool _inObstacleSection = false;  // the robot's section, as the level last reported it
  pb::Handle<Enemy> _boss;
  pb::Handle<EnemyHealth> _bossHealth;
  pb::Subscription _jetpackTakeOff, _jetpackLand, _enemyActivated, _enemyDestroyed;
};

}  // namespace planetbot
