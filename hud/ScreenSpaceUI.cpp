/*
 * Switches the HUD widgets as the level reports its phases. The public handlers are called from
 * outside, while jetpack and enemy events arrive through subscriptions held only while the
 * component is enabled. Two flags tie the handlers together: _respawning makes jetpack and
 * obstacle events leave the widgets alone, and _inObstacleSection is recorded even then, so that
 * OnRespawnFinish can pick the right panel. The boss handles are filled when a boss activates,
 * read by Update and cleared when that boss is destroyed.
 */
#include "hud/ScreenSpaceUI.h"

#include <algorithm>

#include "backend/run/PlayerLoadout.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "level/Gameplay.h"
#include "level/LevelLoader.h"
#include "level/Section.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "player/PlayerFlyState.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ScreenSpaceUI);

namespace {

/// A widget not set in content is the first of its kind among the HUD's children (the
/// controls come from their own template, whose objects the scene cannot name).
template <class T>
void FindIfUnset(pb::Handle<T>& handle, const pb::GameObject& hud) {
  if (!handle) handle = hud.GetComponentInChildren<T>(true);
}

}  // namespace

// A widget neither set nor found leaves its handle empty. The handlers test each handle before
// use, so the HUD also runs without that widget; a new handler must do the same.
void ScreenSpaceUI::Awake() {
  const pb::GameObject& hud = GetGameObject();
  FindIfUnset(_indicatorUI, hud);
  FindIfUnset(_jetpackUI, hud);
  FindIfUnset(_enemyPointerUI, hud);
  FindIfUnset(_attackUI, hud);
  FindIfUnset(_joystickUI, hud);
  FindIfUnset(_obstacleUI, hud);
  FindIfUnset(_respawnUI, hud);
  FindIfUnset(_arenaUI, hud);
  FindIfUnset(_platesUI, hud);
  FindIfUnset(_bombUI, hud);
  FindIfUnset(_bossUI, hud);
}

void ScreenSpaceUI::OnEnable() {
  // The callbacks capture this, so OnDisable has to drop all four subscriptions.
  _jetpackTakeOff = PlayerFlyState::OnJetpackTakeOff.Subscribe([this] { OnJetpackTakeOff(); });
  _jetpackLand = PlayerFlyState::OnJetpackLand.Subscribe([this] { OnJetpackLand(); });
  _enemyActivated = Enemy::OnActivated.Subscribe([this](Enemy& e) { OnEnemyActivated(e); });
  _enemyDestroyed =
      Enemy::OnDestroyed.Subscribe([this](Enemy& e, const EnemyDamage&) { OnEnemyDestroyed(e); });
}

void ScreenSpaceUI::OnDisable() {
  _jetpackTakeOff.Reset();
  _jetpackLand.Reset();
  _enemyActivated.Reset();
  _enemyDestroyed.Reset();
}

bool ScreenSpaceUI::AutoTakeOff() const {
  // Without a config, take-off counts as manual and the jetpack button is offered.
  return _playerConfig && _playerConfig->AutoTakeOff;
}

Enemy* ScreenSpaceUI::TrackedBoss() const {
  return _boss.Get();
}

void ScreenSpaceUI::ShowAttackPanel(float delay) {
  if (auto* panel = _attackUI.Get()) panel->Show(delay);
}

void ScreenSpaceUI::HideAttackPanel() {
  if (auto* panel = _attackUI.Get()) panel->Hide();
}

void ScreenSpaceUI::ShowJetpackPanel() {
  if (auto* panel = _obstacleUI.Get()) panel->Show();
}

void ScreenSpaceUI::HideJetpackPanel() {
  if (auto* panel = _obstacleUI.Get()) panel->Hide();
}

void ScreenSpaceUI::OnSplashHidden() {
  if (auto* gameplay = Gameplay::Instance()) gameplay->Play();
}

void ScreenSpaceUI::OnGameReady() {
  pb::Log::Info("HUD: ready");
  // The tutorial level (level 0 or below) counts no loot.
  if (PlayerLoadout::Instance().Level > 0)
    if (auto* counters = _indicatorUI.Get()) counters->Show();
  if (auto* pointers = _enemyPointerUI.Get()) pointers->Show();
  ShowAttackPanel(0);
  if (auto* stick = _joystickUI.Get()) stick->Show();
  auto* loader = LevelLoader::Instance();
  if (loader && loader->NeedsBombDefuse())
    if (auto* bomb = _bombUI.Get()) bomb->Show(loader->GetSecondsToExplode());
}

void ScreenSpaceUI::OnGameOver() {
  pb::Log::Info("HUD: over");
  if (auto* counters = _indicatorUI.Get()) counters->Hide();
  if (auto* pointers = _enemyPointerUI.Get()) pointers->Hide();
  HideAttackPanel();
  if (auto* stick = _joystickUI.Get()) stick->Hide();
  if (auto* arena = _arenaUI.Get()) arena->Hide();
  if (auto* plates = _platesUI.Get()) plates->Hide();
  if (auto* bomb = _bombUI.Get()) bomb->Hide();
  // A level that ends in flight or in a boss fight leaves no jetpack button or boss bar.
  HideJetpackPanel();
  if (auto* boss = _bossUI.Get()) boss->Hide();
}

void ScreenSpaceUI::OnObstacleEnter() {
  // Recorded before the early return, because the section can change during a respawn and
  // OnRespawnFinish relies on the latest value.
  _inObstacleSection = true;
  // With automatic take-off the button has no use, so the attack panel stays up through the
  // obstacle and OnObstacleExit has nothing to restore.
  if (_respawning || AutoTakeOff()) return;
  pb::Log::Info("HUD: obstacle");
  HideAttackPanel();
  ShowJetpackPanel();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Jetpack_Selection();
}

void ScreenSpaceUI::OnObstacleExit() {
  _inObstacleSection = false;
  if (_respawning || AutoTakeOff()) return;
  ShowAttackPanel(_obstacleToAttackDelay);
  HideJetpackPanel();
}

void ScreenSpaceUI::OnArenaEnter() {
  pb::Log::Info("HUD: arena");
  if (auto* arena = _arenaUI.Get()) arena->Show();
}

void ScreenSpaceUI::OnArenaExit() {
  if (auto* arena = _arenaUI.Get()) arena->Hide();
}

void ScreenSpaceUI::OnPlatesEnter(Section& section) {
  if (auto* plates = _platesUI.Get()) plates->Show(section);
}

void ScreenSpaceUI::OnPlatesExit(Section& /*section*/) {
  if (auto* plates = _platesUI.Get()) plates->Hide();
}

void ScreenSpaceUI::OnRespawnStart() {
  pb::Log::Info("HUD: respawn");
  // From here until OnRespawnFinish, take-off, landing and obstacle events change no widgets, so
  // they cannot bring back what is hidden below.
  _respawning = true;
  if (auto* counters = _indicatorUI.Get()) counters->Hide();
  if (auto* jetpack = _jetpackUI.Get()) jetpack->Hide();
  if (auto* fade = _respawnUI.Get()) fade->Show();
  HideAttackPanel();
  HideJetpackPanel();
  if (auto* stick = _joystickUI.Get()) stick->Hide();
  if (auto* arena = _arenaUI.Get()) arena->Hide();
  if (auto* plates = _platesUI.Get()) plates->Hide();
}

void ScreenSpaceUI::OnRespawnFinish() {
  _respawning = false;
  if (auto* counters = _indicatorUI.Get()) counters->Show();
  if (auto* fade = _respawnUI.Get()) fade->Hide();
  // Back where the robot now stands: the jetpack button only where it must fly across.
  if (_inObstacleSection && !AutoTakeOff()) {
    HideAttackPanel();
    ShowJetpackPanel();
  } else {
    // If the robot fell in an obstacle section but OnObstacleExit came during the respawn, the
    // flag is false by now and this branch runs. The attack panel then returns with no delay,
    // unlike after a normal exit.
    HideJetpackPanel();
    ShowAttackPanel(0);
  }
  if (auto* stick = _joystickUI.Get()) stick->Show();
  // OnArenaEnter and OnPlatesEnter do not test _respawning, so either may have shown its widget
  // during the respawn; both are hidden again here.
  if (auto* arena = _arenaUI.Get()) arena->Hide();
  if (auto* plates = _platesUI.Get()) plates->Hide();
}

void ScreenSpaceUI::OnDialogShow() {
  pb::Time::SetTimeScale(0);
}

void ScreenSpaceUI::OnDialogHide() {
  pb::Time::SetTimeScale(1);
}

// Shared by win and loss. It includes the jetpack widget, which OnGameOver does not touch; the
// counters, pointers, attack panel and joystick are left to OnGameOver.
void ScreenSpaceUI::HideEndBanners() {
  if (auto* jetpack = _jetpackUI.Get()) jetpack->Hide();
  if (auto* arena = _arenaUI.Get()) arena->Hide();
  if (auto* plates = _platesUI.Get()) plates->Hide();
  if (auto* bomb = _bombUI.Get()) bomb->Hide();
  HideJetpackPanel();
  if (auto* boss = _bossUI.Get()) boss->Hide();
}

void ScreenSpaceUI::OnWin() {
  pb::Log::Info("HUD: win");
  HideEndBanners();
}

void ScreenSpaceUI::OnLose() {
  pb::Log::Info("HUD: lose");
  HideEndBanners();
}

// In flight the counters give way to the jetpack widget, and OnJetpackLand swaps them back. A
// respawn sets both itself, which is why the two handlers stand aside during one.
void ScreenSpaceUI::OnJetpackTakeOff() {
  if (_respawning) return;
  if (auto* counters = _indicatorUI.Get()) counters->Hide();
  if (auto* jetpack = _jetpackUI.Get()) jetpack->Show();
}

void ScreenSpaceUI::OnJetpackLand() {
  if (_respawning) return;
  if (auto* counters = _indicatorUI.Get()) counters->Show();
  if (auto* jetpack = _jetpackUI.Get()) jetpack->Hide();
}

void ScreenSpaceUI::OnEnemyActivated(Enemy& enemy) {
  // The first boss keeps the bar: another that activates while it is tracked is ignored, and is
  // not picked up later when the first one is destroyed.
  if (enemy.EnemyType() != EnemyType::Boss || _boss) return;
  _boss = &enemy;
  _bossHealth = enemy.GetComponent<EnemyHealth>();
  if (auto* bar = _bossUI.Get()) bar->Show();
  if (auto* counters = _indicatorUI.Get()) counters->HideIndicators();
}

void ScreenSpaceUI::OnEnemyDestroyed(Enemy& enemy) {
  // Ordinary enemies and bosses that are not tracked end here, so their destruction leaves the bar
  // and the indicators as they are.
  if (!_boss.Is(&enemy)) return;
  if (auto* bar = _bossUI.Get()) bar->Hide();
  if (auto* counters = _indicatorUI.Get()) counters->ShowIndicators();
  _boss.Reset();
  _bossHealth.Reset();
}

void ScreenSpaceUI::Update() {
  if (!_boss) return;
  auto* health = _bossHealth.Get();
  auto* bar = _bossUI.Get();
  // The bar is given a fraction from 0 to 1 whatever the health reports; -0.2 would arrive as 0. A
  // boss without a health component leaves the bar unchanged.
  if (health && bar) bar->UpdateHealth(std::clamp(health->FractionHP(), 0.0f, 1.0f));
}

}  // namespace planetbot
