/*
 * Flies the robot by rewriting the movement's velocity each frame. Enter starts the jets and
 * timers; Update waits out the delay, kicks the robot upwards, and begins timed flight if the
 * stick is pushed before the take-off window closes. After CutOff, Update adds only gravity until
 * Transition sees the ground and resets the state. Exit cleans up from any phase, and the static
 * events tell listeners how far the flight got.
 */
#include "player/PlayerFlyState.h"

#include <algorithm>

#include "backend/run/PlayerLoadout.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/presentation/ParticleSystem.h"
#include "player/IPlayerMovement.h"
#include "player/IPlayerStateManager.h"
#include "player/PlayerInput.h"
#include "player/PlayerJets.h"
#include "player/PlayerModelTilt.h"
#include "player/PlayerStateTools.h"

namespace planetbot {

void PlayerFlyState::Enter(PlayerContext context) {
  _takeOffDelayTimer = SimpleTimer::CreateFromSeconds(_stats->TakeOffDelay);
  _takeOff = true;
  // Both timers start now, so the delay is added to keep the full window after the kick: a delay
  // of 0.2 s and a window of 0.5 s end 0.7 s after Enter.
  _takeOffTimer = SimpleTimer::CreateFromSeconds(_stats->JetpackTakeOffTime + _stats->TakeOffDelay);
  _jetpack = true;
  _flightTimer.reset();
  _jetpackMotion = pb::Vec3::Zero;
  if (context.Jets) context.Jets->StartJets();
  OnJetpackTakeOff.Raise();
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_Jetpack_TakeOff();
}

// Without stopJets the flames stay lit and OnJetpackStop is not raised; Exit puts the flames out
// later.
void PlayerFlyState::CutOff(PlayerContext& context, bool stopJets) {
  _jetpack = false;
  _flightTimer.reset();
  if (stopJets) {
    if (context.Jets) context.Jets->StopJets();
    OnJetpackStop.Raise();
  }
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_Jetpack_CutOff();
}

void PlayerFlyState::Update(PlayerContext context) {
  bool moving = PlayerInput::Moving();
  pb::Vector3 motion = PlayerInput::Motion();
  float dt = pb::Time::DeltaTime();
  PlayerStateTools::SetBool(context, "Fly", _jetpack);
  if (context.ModelTilt) context.ModelTilt->Tilt = _jetpack && moving;
  if (!context.Movement) return;
  pb::Vector3 v = context.Movement->Velocity();
  v.y += _gravity * _gravityScale * dt;
  if (!_jetpack) {
    context.Movement->SetVelocity(v);
    return;
  }
  if (moving && SimpleTimer::ExpiredOrNotRunning(_takeOffDelayTimer)) {
    float t = std::clamp(_stats->SteeringLerp * dt, 0.0f, 1.0f);
    // Only the heading is smoothed, not the speed: from zero, a full push along x with t = 0.2
    // gives (0.2, 0, 0), which normalizes to (1, 0, 0) and so to full speed at once.
    _jetpackMotion += (motion - _jetpackMotion) * t;
    pb::Vector3 heading =
        pb::Vec3::Magnitude(_jetpackMotion) > 1e-5f ? pb::Vec3::Normalized(_jetpackMotion) : pb::Vec3::Zero;
    v.x = heading.x * _stats->JetpackSpeed;
    v.z = heading.z * _stats->JetpackSpeed;
  }
  // The jets never let the robot sink.
  v.y = std::max(v.y, 0.0f);
  if (_takeOff) {
    if (SimpleTimer::Expired(_takeOffDelayTimer)) {
      // The kick replaces the whole velocity, this frame's steering included. Clearing the timer
      // marks the kick as done, which the next check relies on.
      v = pb::Vector3(0, _stats->TakeOffForce, 0);
      _takeOffDelayTimer.reset();
    }
    if (!_takeOffDelayTimer) {
      // The stick is tested before the window, so a push on the very frame it runs out still
      // starts the flight.
      if (moving) {
        _takeOff = false;
        float seconds = PlayerLoadout::Instance().HasUniqueEffect(UniqueEffect::ReduceJetpackOverheating)
                            ? _stats->IncreasedJetpackFlightTime
                            : _stats->JetpackFlightTime;
        _flightTimer = SimpleTimer::CreateFromSeconds(seconds);
        OnJetpackStart.Raise(seconds);
      } else if (SimpleTimer::Expired(_takeOffTimer)) {
        _takeOff = false;
        // No flight was started: nothing to stop, and the flames burn on until landing.
        CutOff(context, false);
      }
    }
  }
  // Sustained flight, from the frame it starts. A take-off window that ran out has already
  // cut off above and has no flight to stop.
  if (!_takeOff && _jetpack &&
      (SimpleTimer::Expired(_flightTimer) || (!moving && !PlayerInput::JoystickActive()) ||
       !context.Obstacle)) {
    // A centred stick still held by a finger keeps the flight going; a missing context.Obstacle
    // ends it even while steering.
    CutOff(context, true);
  }
  context.Movement->SetVelocity(v);
  if (_jetpack && moving)
    PlayerStateTools::RotateTowards(context, PlayerStateTools::LookAlong(motion),
                                    _stats->JetpackAngularSpeed);
}

void PlayerFlyState::Exit(PlayerContext context) {
  if (_jetpack) {
    _jetpack = false;
    OnJetpackStop.Raise();
  }
  _takeOff = false;
  _flightTimer.reset();
  _takeOffTimer.reset();
  _takeOffDelayTimer.reset();
  if (context.Jets) context.Jets->StopJets();
  PlayerStateTools::SetBool(context, "Fly", false);
  if (context.ModelTilt) context.ModelTilt->Tilt = false;
  OnJetpackLand.Raise();
}

void PlayerFlyState::Transition(PlayerContext context, IPlayerStateManager& stateManager) {
  if (_jetpack || !context.IsGrounded) return;
  stateManager.ResetState();
  // The landing particles use only the context copy, not this state's members, so they do not
  // depend on the state outliving the reset.
  PlayLandingParticles(context);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Player_Jetpack_Landing();
}

void PlayerFlyState::PlayLandingParticles(PlayerContext& context) {
  if (!context.Player || !context.LandingParticles) return;
  pb::Vector3 position = context.Player->GetPosition();
  pb::RaycastHit hit;
  // From 1 unit above and 2 long, the ray finds ground down to 1 unit below the robot's position.
  if (!pb::Physics::Raycast(position + pb::Vector3(0, 1, 0), pb::Vec3::Down, hit, 2,
                            pb::LayerMask::GetMask({"Ground"})))
    return;
  pb::Transform& dust = context.LandingParticles->GetTransform();
  // Riding on the ground that was hit keeps the dust on a moving platform.
  if (hit.HitCollider) context.LandingParticles->GetGameObject().SetParent(&hit.HitCollider->GetGameObject());
  dust.SetPosition(position + pb::Vector3(0, 0.4f, 0));
  context.LandingParticles->Play();
}

}  // namespace planetbot
