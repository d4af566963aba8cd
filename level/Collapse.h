#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Debris of a broken object (a shattered snow bridge): its pieces tumble with a random spin
/// and the whole goes a few seconds later.
class Collapse : public pb::Component {
 public:
  void Play();

  static void Describe(pb::Fields<Collapse>& f) {
    f.Field("_minForce", &Collapse::_minForce)
        .Field("_maxForce", &Collapse::_maxForce)
        .Field("_destroyAfter", &Collapse::_destroyAfter);
    f.Method("Play", &Collapse::Play);
  }

 private:
  float _minForce = 3;      ///< spin impulse magnitude, lower end
  float _maxForce = 5;      ///< upper end, >= _minForce
  float _destroyAfter = 5;  ///< seconds of game time until the debris is removed
};

}  // namespace planetbot
