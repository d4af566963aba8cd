/*
 * Drives the robot's character controller from a state machine. Each Update first lets DetectState
 * choose falling or running, then builds a PlayerContext snapshot, runs the current state's Update
 * and Transition with it, and finally moves the controller by the velocity the state left. State
 * changes go through SwitchState, which pairs Exit with Enter. The flags for death, a reported
 * fall and knockback are kept apart from the state, and decide which requests are still accepted
 * until a respawn clears them.
 */
#include "player/PlayerMovement.h"

#include "backend/analytics/PlayerAnalytics.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "player/IPlayerKnockbackEvents.h"
#include "player/PlayerFallState.h"
#include "player/PlayerFlyState.h"
#include "player/PlayerJets.h"
#include "player/PlayerKnockbackState.h"
#include "player/PlayerLevel.h"
#include "player/PlayerRunState.h"
#include "player/PlayerTakeOffDetector.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerMovement);

// Defined here because the header only forward-declares the state classes, and their unique_ptr
// members need complete types to be destroyed.
PlayerMovement::PlayerMovement() = default;
PlayerMovement::~PlayerMovement() = default;

void PlayerMovement::Awake() {
  // Must come before the states are built, since they are handed these stats; Context and
  // ApplyVelocity also use the pointer without a check.
  if (!_stats) _stats = std::make_shared<const PlayerStats>();
  _characterController = GetComponent<pb::CharacterController>();
  _weapon = GetComponent<PlayerWeapon>();
  _jets = GetComponent<PlayerJets>();
  _fallState = std::make_unique<PlayerFallState>(_fallTime, _gravity, _gravityScale);
  _runState = std::make_unique<PlayerRunState>(_stats, _gravity, _gravityScale);
  _flyState = std::make_unique<PlayerFlyState>(_stats, _gravity, _gravityScale);
}

void PlayerMovement::OnEnable() {
  _onJetpackButton =
      PlayerControls::OnJetpackButton.Subscribe([this](IAttackButton& b) { OnJetpackButton(b); });
  _onPlayerRespawn = PlayerLevel::OnPlayerRespawn.Subscribe([this] { OnPlayerRespawn(); });
  _onObstacleEnter = PlayerLevel::OnPlayerObstacleEnter.Subscribe([this] { OnPlayerObstacleEnter(); });
  _onObstacleExit = PlayerLevel::OnPlayerObstacleExit.Subscribe([this] { OnPlayerObstacleExit(); });
}

void PlayerMovement::OnDisable() {
  _onJetpackButton.Reset();
  _onPlayerRespawn.Reset();
  _onObstacleEnter.Reset();
  _onObstacleExit.Reset();
}

bool PlayerMovement::BelowFallThreshold() const {
  return GetTransform().GetPosition().y < _fallAnimationThreshold;
}

bool PlayerMovement::Running() const {
  return _currentState && _currentState == _runState.get();
}

bool PlayerMovement::Flying() const {
  return _currentState && _currentState == _flyState.get();
}

bool PlayerMovement::FallingState() const {
  return _currentState && _currentState == _fallState.get();
}

PlayerContext PlayerMovement::Context() {
  PlayerContext c;
  c.Player = &GetTransform();
  c.Animator = _animator.Get();
  c.Movement = this;
  c.Weapon = _weapon.Get();
  auto* controller = Controller();
  c.IsGrounded = controller && controller->IsGrounded();
  c.FootstepsAudio = _footstepsAudioSource.Get();
  c.Jets = _jets.Get();
  c.ModelTilt = _modelTilt.Get();
  c.Obstacle = _obstacle;
  c.LandingParticles = _landingParticles.Get();
  // An automatic take-off needs both the setting in the stats and a detector that reports one;
  // without a detector it is false.
  auto* detector = _takeOffDetector.Get();
  c.AutoTakeOff = _stats->AutoTakeOff && detector && detector->TakeOff();
  return c;
}

void PlayerMovement::Update() {
  auto* controller = Controller();
  if (!controller || !controller->IsActiveAndEnabled()) return;
  DetectState();
  PlayerContext context = Context();
  if (_currentState) {
    _currentState->Update(context);
    // Checked again because the state's Update can clear the current state through the movement,
    // for instance by ResetState.
    if (_currentState) _currentState->Transition(context, *this);
  }
  ApplyVelocity();
}

void PlayerMovement::DetectState() {
  if (_dead || _falling) return;
  // Only no state, running or flying can turn into a fall here. A knockback carried over the edge
  // therefore keeps its state until it ends, and the fall is picked up on a later frame.
  if (_currentState && !Running() && !Flying()) return;
  if (BelowFallThreshold()) {
    if (FallingState()) return;
    SwitchState(_fallState.get());
    if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_Falling();
  } else if (!_currentState) {
    SwitchState(_runState.get());
  }
}

// States are compared by address, so asking for the current one neither exits nor re-enters it.
// Exit and Enter share one context taken before the change. The pointer is replaced between them,
// so Running and the like already answer for the new state during Enter.
void PlayerMovement::SwitchState(IPlayerState* state) {
  if (state == _currentState) return;
  PlayerContext context = Context();
  if (_currentState) _currentState->Exit(context);
  _currentState = state;
  if (_currentState) _currentState->Enter(context);
}

void PlayerMovement::ApplyVelocity() {
  auto* controller = Controller();
  // A state may have switched the controller off (a death) during this frame.
  if (!controller || !controller->IsActiveAndEnabled()) return;
  pb::Vector3 carry{0, 0, 0};
  if (auto* platform = _platform.Get(); platform && controller->IsGrounded()) {
    pb::Vector3 now = platform->GetTransform().GetPosition();
    // The carry is a distance, not a speed, so it is not multiplied by the frame time: a platform
    // going from x 2.0 to 2.1 adds 0.1. The first grounded frame on a platform only records its
    // position.
    if (_prevPlatformPosition) carry = now - *_prevPlatformPosition;
    _prevPlatformPosition = now;
  }
  float vy = _velocity.y;
  // At the height limit only the upward part of this frame's move is dropped; `_velocity` is
  // unchanged and descent still works.
  if (vy > 0 && GetTransform().GetPosition().y >= _stats->JetpackMaxHeight) vy = 0;
  float dt = pb::Time::DeltaTime();
  controller->Move(carry + pb::Vector3(_velocity.x * dt, vy * dt, _velocity.z * dt));
}

void PlayerMovement::SetIgnoreCollisions(bool ignore) {
  if (ignore == _ignoreCollisions) return;
  _ignoreCollisions = ignore;
  if (auto* controller = Controller())
    controller->ExcludeLayers = ignore ? pb::LayerMask::GetMask({"Ground"}) : 0u;
}

void PlayerMovement::Knockback(const pb::Vector3& direction) {
  if (_dead || _falling || FallingState()) return;
  // A direction too short to normalise becomes zero, which avoids dividing by a length near 0; (0,
  // 0, 4) becomes (0, 0, 1).
  pb::Vector3 d = pb::Vec3::Magnitude(direction) > 1e-5f ? pb::Vec3::Normalized(direction) : pb::Vec3::Zero;
  auto state = std::make_unique<PlayerKnockbackState>(_stats, d);
  SwitchState(state.get());
  // The previous knockback has exited above; it may go now.
  _knockbackState = std::move(state);
  _knockback = true;
  GetGameObject().SendMessage<IPlayerKnockbackEvents>(
      [](IPlayerKnockbackEvents& e) { e.OnPlayerKnocbackStart(); });
}

void PlayerMovement::ResetState() {
  SwitchState(nullptr);
  if (!_knockback) return;
  // Cleared before the message, so receivers already see KnockedBack as false, and a repeated
  // ResetState sends no second end.
  _knockback = false;
  GetGameObject().SendMessage<IPlayerKnockbackEvents>(
      [](IPlayerKnockbackEvents& e) { e.OnPlayerKnocbackEnd(); });
}

void PlayerMovement::Fall() {
  if (_dead || _falling) return;
  // Set before the event so that handlers asking for a knockback or another Fall are refused, and
  // OnFall is invoked once until a respawn.
  _falling = true;
  OnFall.Invoke();
}

void PlayerMovement::Fly() {
  PlayerAnalytics::Instance().JetpackUsed();
  SwitchState(_flyState.get());
}

// Accepted on foot or before any state is chosen; a press while flying, falling or knocked back is
// cancelled.
void PlayerMovement::OnJetpackButton(IAttackButton& button) {
  // A dead robot stays where it fell; taking off would announce a flight that never comes.
  bool ready = !_dead && !_falling && (!_currentState || Running());
  if (!ready) {
    button.CancelAttack();
    return;
  }
  button.ConfirmAttack(-1);
  button.SetAnimateTutorial(false);
  Fly();
}

// An obstacle death keeps the controller on and uses the fall state, so the body goes on moving;
// `_dead` then makes Fall ignore that drop. Other deaths clear the state and switch the controller
// off, which stops Update entirely.
void PlayerMovement::OnPlayerDead(PlayerDamageSource source) {
  if (source != PlayerDamageSource::Obstacle) {
    SwitchState(nullptr);
    _dead = true;
    if (auto* controller = Controller()) controller->SetEnabled(false);
    return;
  }
  // Dropped through the ground and never reported again: the death is already decided.
  SwitchState(_fallState.get());
  _dead = true;
}

void PlayerMovement::OnPlayerRespawn() {
  // A knockback cut short by the respawn still ends for the blaster.
  ResetState();
  _falling = false;
  _dead = false;
}

void PlayerMovement::RespawnToPoint(const pb::Vector3& position, const pb::Quaternion& rotation) {
  auto* controller = Controller();
  bool wasEnabled = controller && controller->GetEnabled();
  if (controller) controller->SetEnabled(false);
  GetTransform().SetPositionAndRotation(position, rotation);
  // Only a controller that was on is switched back on, so one disabled by a death stays off here.
  if (controller && wasEnabled) controller->SetEnabled(true);
  // The speed of the fall that brought the robot here does not come along.
  _velocity = pb::Vector3(0, -1, 0);
}

void PlayerMovement::OnTriggerEnter(pb::Collider& other) {
  if (!other.GetGameObject().CompareTag("Platform")) return;
  // Forgets the last platform's position; otherwise the first carry would be the distance between
  // the two platforms.
  _prevPlatformPosition.reset();
  _platform = &other.GetGameObject();
}

void PlayerMovement::OnTriggerExit(pb::Collider& other) {
  if (!other.GetGameObject().CompareTag("Platform")) return;
  _platform.Reset();
}

}  // namespace planetbot
