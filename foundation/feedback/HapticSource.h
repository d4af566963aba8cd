#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/Event.h"
#include "platform/presentation/HapticPattern.h"
#include "platform/presentation/HapticPatternPlayer.h"

namespace planetbot {

/// Plays a haptic pattern when the player's haptics setting is on and the device has a
/// pattern engine (it makes its pattern player when it first runs, only then). Follows the
/// setting's changes while enabled.
class HapticSource : public pb::Component {
 public:
  static void Describe(pb::Fields<HapticSource>& f) {
    f.Field("_hapticPattern", &HapticSource::_hapticPattern);
    f.Method("Play", &HapticSource::Play);
  }

  /// Starts the pattern from its beginning; nothing while haptics are off or without a player.
  void Play();
  void OnHapticsEnabledChanged(bool enabled) { _hapticsEnabled = enabled; }

  bool HapticsEnabled() const { return _hapticsEnabled; }
  bool HasPlayer() const { return _player != nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const pb::HapticPattern> _hapticPattern;
  std::unique_ptr<pb::HapticPatternPlayer> _player;
  bool _hapticsEnabled = true;
  pb::Subscription _settingsSubscription;
};

}  // namespace planetbot
