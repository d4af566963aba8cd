#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/presentation/HapticPattern.h"
#include "platform/presentation/HapticPatternPlayer.h"

namespace planetbot {

/// The scene's door to the platform's haptic pattern engine. The latest created is
/// `Instance`. On the devices this game runs on there is no pattern engine: making or
/// freeing a pattern player is refused.
class HapticEngine : public pb::Component {
 public:
  static HapticEngine* Instance() { return _instance.Get(); }

  bool DeviceSupportsHaptics() const;
  std::unique_ptr<pb::HapticPatternPlayer> CreatePlayer(std::shared_ptr<const pb::HapticPattern> pattern);
  void DestroyPlayer(std::unique_ptr<pb::HapticPatternPlayer> player);

 protected:
  void Awake() override { _instance = this; }

 private:
  static inline pb::Handle<HapticEngine> _instance;
};

}  // namespace planetbot
