/*
 * Drives a field of spikes through alternating down and up phases. Awake collects the spikes,
 * Start sinks them, and the game start event sets the first down timer; from then on Update swaps
 * _downTimer and _upTimer, and a set _upTimer is what marks the spikes as raised. Damage needs a
 * robot inside, a running up phase and the _dealDamage flag, which both a new rise and a trigger
 * entry set.
 */
#include "level/Spikes.h"

#include <algorithm>
#include <utility>

#include "level/Gameplay.h"
#include "level/TrapDamage.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"
#include "player/Player.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Spikes);

const SpikesStats& Spikes::Stats() const {
  static const SpikesStats defaults;
  return _stats ? *_stats : defaults;
}

void Spikes::Awake() {
  if (auto* root = _spikesRoot.Get())
    for (auto& child : root->GetChildren()) _spikes.emplace_back(child.get());
}

void Spikes::OnEnable() {
  _onGameStart = Gameplay::OnGameStart.Subscribe([this] { OnGameStart(); });
}

void Spikes::OnDisable() {
  _onGameStart.Reset();
}

void Spikes::Start() {
  for (auto& handle : _spikes)
    if (auto* spike = handle.Get()) {
      pb::Transform& t = spike->GetTransform();
      pb::Vector3 p = t.GetLocalPosition();
      // The offset is negative: with -1.6 a spike placed at height 0 starts at -1.6.
      t.SetLocalPosition(pb::Vector3(p.x, p.y + _spikeDownOffset, p.z));
    }
}

void Spikes::OnGameStart() {
  // The shared counter runs 0, 1, 2, 3 and back to 0, so fields first rise after 0, 1/4, 1/2 or
  // 3/4 of DownTime. With a DownTime of 2 s that is 0, 0.5, 1 or 1.5 s.
  const int turn = Turn;
  Turn = turn >= 3 ? 0 : turn + 1;
  _downTimer = SimpleTimer::CreateFromSeconds(Stats().DownTime * static_cast<float>(turn) * 0.25f);
}

void Spikes::Update() {
  if (_upTimer && SimpleTimer::Expired(_upTimer)) {
    AnimateDown();
    _upTimer.reset();
    _downTimer = SimpleTimer::CreateFromSeconds(Stats().DownTime);
  }
  if (_downTimer && SimpleTimer::Expired(_downTimer)) {
    AnimateUp();
    _downTimer.reset();
    _upTimer = SimpleTimer::CreateFromSeconds(Stats().UpTime);
    // Rearmed on each rise, so a robot that never leaves is hurt once per up phase.
    _dealDamage = true;
  }
  TryDealDamage();
}

void Spikes::TryDealDamage() {
  // Only raised spikes hurt: before play starts no phase runs, so nothing does.
  Player* player = _player.Get();
  if (!player || !_upTimer || _downTimer || !_dealDamage) return;
  _dealDamage = false;
  TrapDamage::Deal(*player, Stats().GetDamagePercent());
}

// Sorting the spikes by a random key shuffles them, and the place in that order sets the delay: at
// 0.05 s per spike the third one starts after 0.1 s.
void Spikes::AnimateUp() {
  std::vector<std::pair<float, pb::GameObject*>> order;
  for (auto& handle : _spikes)
    if (auto* spike = handle.Get()) order.emplace_back(pb::Random::Value(), spike);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t k = 0; k < order.size(); ++k) {
    pb::Transform& t = order[k].second->GetTransform();
    // The target is worked out from the present height, -1.6 - (-1.6) = 0, so rising and sinking
    // must alternate and each move must finish before the next begins, or the spikes drift from
    // their rest heights.
    pb::Tweens::LocalMoveY(t, t.GetLocalPosition().y - _spikeDownOffset, _spikeUpDuration)
        .SetEase(_spikeUpEase)
        .SetDelay(static_cast<float>(k) * _timeBetweenSpikes);
  }
  OnSpikesUp.Invoke();
}

void Spikes::AnimateDown() {
  for (auto& handle : _spikes)
    if (auto* spike = handle.Get()) {
      pb::Transform& t = spike->GetTransform();
      pb::Tweens::LocalMoveY(t, t.GetLocalPosition().y + _spikeDownOffset, _spikeDownDuration)
          .SetEase(_spikeDownEase);
    }
  OnSpikesDown.Invoke();
}

void Spikes::OnTriggerEnter(pb::Collider& other) {
  Player* player = TrapDamage::FindPlayer(other);
  if (!player) return;
  _player = player;
  _dealDamage = true;
  // Tried at once, so stepping into raised spikes hurts without waiting for the next Update; if
  // they are down, the flag stays set for the next rise.
  TryDealDamage();
}

void Spikes::OnTriggerExit(pb::Collider& other) {
  if (TrapDamage::FindPlayer(other)) _player.Reset();
}

}  // namespace planetbot
