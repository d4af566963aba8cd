#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Material.h"
#include "platform/presentation/Renderer.h"

namespace planetbot {

/// Animates a two-colour gradient: the "_ColorStart" and "_ColorEnd" colours of its own copy
/// of the image's material swing between the start and end pairs, there and back every
/// two `_duration`s of game time.
class AnimateGradient : public pb::Component {
 public:
  static void Describe(pb::Fields<AnimateGradient>& f) {
    f.Field("_startColor1", &AnimateGradient::_startColor1)
        .Field("_startColor2", &AnimateGradient::_startColor2)
        .Field("_endColor1", &AnimateGradient::_endColor1)
        .Field("_endColor2", &AnimateGradient::_endColor2)
        .Field("_duration", &AnimateGradient::_duration);
  }

  /// Its own material (null until it first runs).
  const pb::Material* GetMaterial() const { return _material; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  pb::Color _startColor1{1, 0, 0, 1};
  pb::Color _startColor2{0, 1, 0, 1};
  pb::Color _endColor1{0, 0, 1, 1};
  pb::Color _endColor2{1, 0.92156863f, 0.015686275f, 1};
  float _duration = 2;  ///< seconds from the start colours to the end colours, > 0
  pb::Handle<pb::Renderer> _image;
  pb::Material* _material = nullptr;  // owned by the image
};

}  // namespace planetbot
