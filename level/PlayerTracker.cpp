/*
 * Places this object in `LateUpdate` at the robot's position plus a look-ahead offset, at y 0.
 * Inside a section x is clamped around the line between two guide points, and z is capped before
 * the exit of an uncleared shooting section. Without a robot or during a respawn the object stays
 * put, while the obstacle flag lifts just the section limits. A spawn or a finished respawn sets
 * `_warped`, so the next placement is reported to the follow camera as a jump.
 */
#include "level/PlayerTracker.h"

#include <algorithm>

#include "level/LevelLoader.h"
#include "level/Section.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/VirtualCamera.h"
#include "player/MoveStick.h"
#include "player/Player.h"
#include "player/PlayerTargets.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayerTracker);

namespace {
constexpr float MinDirection = 0.00001f;
}

void PlayerTracker::OnEnable() {
  _onPlayerSpawned = Player::OnPlayerSpawned.Subscribe([this](Player& p) {
    _player = &p.GetGameObject();
    _warped = true;
  });
  _onPlayerDead = Player::OnPlayerDead.Subscribe([this](Player&) { _player.Reset(); });
}

void PlayerTracker::OnDisable() {
  _onPlayerSpawned.Reset();
  _onPlayerDead.Reset();
}

// The moving stick wins over a primary target, and a target over the robot's facing. Height is
// dropped from the direction to a target, so a target above or below does not shorten the offset
// on the ground.
pb::Vector3 PlayerTracker::GetOffsetVector() const {
  auto* player = _player.Get();
  if (!player) return pb::Vec3::Zero;
  pb::Vector3 direction{0, 0, 0};
  auto* targets = PlayerTargets::Current();
  pb::GameObject* target = targets && targets->HasPrimaryTarget() ? targets->PrimaryTarget() : nullptr;
  if (MoveStick::Moving()) {
    direction = MoveStick::Motion();
  } else if (target) {
    direction = target->GetTransform().GetPosition() - player->GetTransform().GetPosition();
    direction.y = 0;
  } else {
    direction = player->GetTransform().Forward();
  }
  if (pb::Vec3::Magnitude(direction) <= MinDirection) return pb::Vec3::Zero;
  return pb::Vec3::Normalized(direction) * _cameraOffset;
}

float PlayerTracker::GetCenterOffset(const Section& section) const {
  auto* player = _player.Get();
  pb::Vector3 position = player ? player->GetTransform().GetPosition() : pb::Vec3::Zero;
  pb::Vector3 p, n;
  section.GetCameraGuides(position, p, n);
  // Share of the way between the guides, held to 0..1. With guides at z 10 and 30 and the robot at
  // z 15, t is 0.25; guide x of 0 and 4 then give 1. Guides at equal z would divide by zero, so t
  // stays 0.
  float t = 0;
  if (p.z != n.z) t = (position.z - p.z) / (n.z - p.z);
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  return p.x + t * (n.x - p.x);
}

float PlayerTracker::GetCameraBounds(const Section& section) const {
  float bounds = 0;
  return section.GetCameraBounds(bounds) ? bounds : _cameraBounds;
}

bool PlayerTracker::GetTopMargin(const Section& section, float& topMargin) const {
  if (section.PlayType() == SectionPlayType::Shooting && !section.IsClear()) {
    // An exit link at z 40 with the default margin of 5 stops the point at z 35.
    topMargin = section.NextSectionLink().z - _cameraTopMargin;
    return true;
  }
  topMargin = 0;
  return false;
}

void PlayerTracker::LateUpdate() {
  auto* player = _player.Get();
  if (!player || _respawn) return;
  pb::Vector3 position = player->GetTransform().GetPosition();
  pb::Vector3 offset = GetOffsetVector();
  float x = position.x + offset.x;
  float z = position.z + offset.z;
  Section* section = nullptr;
  auto* loader = _levelLoader.Get() ? _levelLoader.Get() : LevelLoader::Instance();
  if (!_obstacle && loader && loader->WorldToSection(position, section)) {
    float c = GetCenterOffset(*section);
    float w = GetCameraBounds(*section);
    // `std::clamp` needs its low bound not above the high one, so w must not be negative.
    x = std::clamp(x, c - w, c + w);
    float margin = 0;
    if (GetTopMargin(*section, margin)) z = std::min(z, margin);
  }
  pb::Vector3 old = GetTransform().GetPosition();
  pb::Vector3 placed{x, 0, z};
  GetTransform().SetPosition(placed);
  if (_warped) {
    _warped = false;
    if (auto* camera = _followCamera.Get()) camera->OnTargetObjectWarped(GetGameObject(), placed - old);
  }
}

}  // namespace planetbot
