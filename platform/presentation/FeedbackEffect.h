#pragma once

#include <memory>
#include <string>

#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/presentation/AudioClip.h"
#include "platform/presentation/AudioSource.h"
#include "platform/presentation/ParticleSystem.h"

namespace pb {

enum class FeedbackEffectKind { Sound = 0, Particles = 1, Vibration = 2 };

/// One step of a feedback effect, as content:
///   {"Kind": "Sound", "Clip": "Audio/Hit", "Volume": 0.8}
///   {"Kind": "Particles", "Particles": "sparks"}
///   {"Kind": "Vibration", "Preset": "Heavy"}
struct FeedbackEffect {
  FeedbackEffectKind Kind = FeedbackEffectKind::Sound;
  std::shared_ptr<const AudioClip> Clip;  ///< Sound: the clip
  float Volume = 1;                       ///< Sound: one-shot volume scale, 0..1
  Handle<AudioSource> Source;             ///< Sound: none: the nearest source on the object or above
  Handle<ParticleSystem> Particles;       ///< Particles: the system to play
  std::string Preset;                     ///< Vibration: the preset name

  static void Describe(Fields<FeedbackEffect>& f) {
    f.Field("Kind", &FeedbackEffect::Kind)
        .Field("Clip", &FeedbackEffect::Clip)
        .Field("Volume", &FeedbackEffect::Volume)
        .Field("Source", &FeedbackEffect::Source)
        .Field("Particles", &FeedbackEffect::Particles)
        .Field("Preset", &FeedbackEffect::Preset);
  }
};

/// Content writes the kind by name: "Sound", "Particles" or "Vibration".
template <>
struct Codec<FeedbackEffectKind> {
  static void Read(const Json& j, FeedbackEffectKind& v, ReadContext& ctx);
  static void Write(FeedbackEffectKind v, Json& out, WriteContext& ctx);
};

}  // namespace pb
