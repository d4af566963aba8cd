#pragma once

#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "player/PlayerJetpackDot.h"

namespace planetbot {

/// A dot on the ground under the robot while it flies over ground; drawn at a fixed world
/// height whatever the robot stands or flies over.
class WorldJetpackDot : public PlayerJetpackDot {
 public:
  bool Hidden() const { return _hidden; }
  void SetPlayerPosition(const pb::Vector3& position) override;
  void SetHidden(bool hidden) override;

  static void Describe(pb::Fields<WorldJetpackDot>& f) {
    f.Field("_positionY", &WorldJetpackDot::_positionY)
        .Field("_fadeDuration", &WorldJetpackDot::_fadeDuration);
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  float _positionY = 0.1f;     ///< world height of the dot
  float _fadeDuration = 0.1f;  ///< seconds, >= 0
  bool _hidden = true;
  pb::Handle<pb::CanvasGroup> _canvasGroup;
};

}  // namespace planetbot
