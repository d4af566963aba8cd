#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Developer tool: while the mouse button is held, moves its object along its own x and z
/// by how far the pointer is from where it went down (in viewport units), every frame.
class CameraDrag : public pb::Component {
 public:
  float DragSpeed = 2;  ///< metres per frame per viewport width of pointer offset

  static void Describe(pb::Fields<CameraDrag>& f) { f.Field("DragSpeed", &CameraDrag::DragSpeed); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  pb::Vector3 _dragOrigin{0, 0, 0};
  pb::Vector2 _mouse{0, 0};
  bool _wasDown = false;
  pb::Subscription _pointer;
};

}  // namespace planetbot
