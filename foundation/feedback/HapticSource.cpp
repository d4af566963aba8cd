/*
 * Ties a haptic pattern to the haptics setting and to HapticEngine, which makes its pattern
 * player. Start reads the setting, the subscription held from OnEnable to OnDisable follows its
 * changes, and Play needs both the flag and a player.
 */
#include "foundation/feedback/HapticSource.h"

#include "foundation/feedback/HapticEngine.h"
#include "foundation/settings/SettingsManager.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(HapticSource);

void HapticSource::OnEnable() {
  _settingsSubscription = SettingsManager::OnHapticsEnabledChanged.Subscribe(
      [this](bool enabled) { OnHapticsEnabledChanged(enabled); });
}

void HapticSource::OnDisable() {
  _settingsSubscription.Reset();
}

void HapticSource::Start() {
  // Read here because the event reports changes only, not the starting value.
  if (auto* settings = SettingsManager::Instance()) _hapticsEnabled = settings->GetHapticsEnabled();
  HapticEngine* engine = HapticEngine::Instance();
  if (!engine || !engine->DeviceSupportsHaptics() || !_hapticPattern) return;
  _player = engine->CreatePlayer(_hapticPattern);
}

void HapticSource::OnDestroy() {
  if (!_player) return;
  if (HapticEngine* engine = HapticEngine::Instance()) {
    try {
      engine->DestroyPlayer(std::move(_player));
    } catch (const std::exception& e) {
      pb::Log::Error(e.what());
    }
  }
  // Frees the player when no engine is left; after the move above it is already null.
  _player.reset();
}

void HapticSource::Play() {
  if (_hapticsEnabled && _player) _player->Start(0);
}

}  // namespace planetbot
