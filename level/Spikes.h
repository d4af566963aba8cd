#pragma once

#include <memory>
#include <vector>

#include "foundation/time/SimpleTimer.h"
#include "level/TrapStats.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"

namespace planetbot {

class Player;

/// A field of spikes that rise and sink on a cycle from the start of play. Fields start a
/// quarter cycle apart in the order they hear the start, counted across levels. The robot is
/// hurt once at the start of each up phase it stands in, and at once when it steps into
/// raised spikes.
class Spikes : public pb::Component {
 public:
  /// Stagger counter shared by every spike field; never reset by a level.
  static inline int Turn = 0;

  pb::EventList<> OnSpikesUp;    ///< listeners assigned in content
  pb::EventList<> OnSpikesDown;  ///< listeners assigned in content

  const SimpleTimer* UpTimer() const { return _upTimer.get(); }
  const SimpleTimer* DownTimer() const { return _downTimer.get(); }
  void AnimateUp();
  void AnimateDown();
  void OnGameStart();

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

  static void Describe(pb::Fields<Spikes>& f) {
    f.Field("_stats", &Spikes::_stats)
        .Field("_spikeUpDuration", &Spikes::_spikeUpDuration)
        .Field("_spikeUpEase", &Spikes::_spikeUpEase)
        .Field("_timeBetweenSpikes", &Spikes::_timeBetweenSpikes)
        .Field("_spikeDownDuration", &Spikes::_spikeDownDuration)
        .Field("_spikeDownEase", &Spikes::_spikeDownEase)
        .Field("_spikeDownOffset", &Spikes::_spikeDownOffset)
        .Field("_spikesRoot", &Spikes::_spikesRoot)
        .Field("OnSpikesUp", &Spikes::OnSpikesUp)
        .Field("OnSpikesDown", &Spikes::OnSpikesDown);
    f.Method("AnimateUp", &Spikes::AnimateUp).Method("AnimateDown", &Spikes::AnimateDown);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  const SpikesStats& Stats() const;
  void TryDealDamage();

  std::shared_ptr<const SpikesStats> _stats;
  float _spikeUpDuration = 0.3f;  ///< seconds one spike takes to rise
  pb::Ease _spikeUpEase = pb::Ease::OutBounce;
  float _timeBetweenSpikes = 0.05f;  ///< seconds of added delay per spike when rising
  float _spikeDownDuration = 0.25f;  ///< seconds to sink
  pb::Ease _spikeDownEase = pb::Ease::InOutSine;
  float _spikeDownOffset = -1.6f;  ///< metres, vertical offset of a sunk spike
  pb::Handle<pb::GameObject> _spikesRoot;

  SimpleTimerRef _upTimer;
  SimpleTimerRef _downTimer;
  pb::Handle<Player> _player;
  bool _dealDamage = false;
  std::vector<pb::Handle<pb::GameObject>> _spikes;
  pb::Subscription _onGameStart;
};

}  // namespace planetbot
