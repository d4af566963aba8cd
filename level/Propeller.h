#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A propeller spinning steadily about its model's local z; its collider, tagged
/// "Propeller", catches the robot.
class Propeller : public pb::Component {
 public:
  void Play();

  static void Describe(pb::Fields<Propeller>& f) {
    f.Field("_model", &Propeller::_model).Field("_speed", &Propeller::_speed);
    f.Method("Play", &Propeller::Play);
  }

 protected:
  void Start() override { Play(); }

 private:
  pb::Handle<pb::GameObject> _model;
  float _speed = 15;  ///< degrees per second, > 0
  bool _playing = false;
};

}  // namespace planetbot
