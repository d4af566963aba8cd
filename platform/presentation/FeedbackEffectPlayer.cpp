/*
 * Goes through a list of steps made in content and starts each one's sound, particles or vibration
 * within a single call. The codec for a step's kind is here too, matching names in both
 * directions.
 */
#include "platform/presentation/FeedbackEffectPlayer.h"

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Vibration.h"

namespace pb {

PB_REGISTER_COMPONENT(FeedbackEffectPlayer);

void Codec<FeedbackEffectKind>::Read(const Json& j, FeedbackEffectKind& v, ReadContext& ctx) {
  if (j.is_string()) {
    auto s = j.get<std::string>();
    // Names match exactly, so "sound" is reported and v keeps its value. Numbers are refused too,
    // unlike for eases.
    if (s == "Sound")
      v = FeedbackEffectKind::Sound;
    else if (s == "Particles")
      v = FeedbackEffectKind::Particles;
    else if (s == "Vibration")
      v = FeedbackEffectKind::Vibration;
    else
      detail::ReportType(ctx, "a feedback kind (Sound, Particles or Vibration)", j);
    return;
  }
  detail::ReportType(ctx, "a feedback kind (Sound, Particles or Vibration)", j);
}

void Codec<FeedbackEffectKind>::Write(FeedbackEffectKind v, Json& out, WriteContext&) {
  switch (v) {
    case FeedbackEffectKind::Sound:
      out = "Sound";
      return;
    case FeedbackEffectKind::Particles:
      out = "Particles";
      return;
    case FeedbackEffectKind::Vibration:
      out = "Vibration";
      return;
  }
  // A value outside the enum becomes null, which Read reports as a wrong type.
  out = nullptr;
}

void FeedbackEffectPlayer::PlayFeedbacks() {
  // Counts calls rather than steps, so it rises even when the list is empty or every step is
  // skipped.
  ++_plays;
  for (auto& e : Effects) {
    switch (e.Kind) {
      case FeedbackEffectKind::Sound: {
        AudioSource* source = e.Source.Get();
        // Looked up on each play and not stored, so a change of parent or source takes effect the
        // next time. PlayOneShot itself ignores the request if the source found is inactive or
        // disabled.
        if (!source) source = GetGameObject().GetComponentInParent<AudioSource>();
        if (source && e.Clip) source->PlayOneShot(e.Clip, e.Volume);
        break;
      }
      case FeedbackEffectKind::Particles:
        if (auto* ps = e.Particles.Get()) ps->Play();
        break;
      case FeedbackEffectKind::Vibration:
        if (!e.Preset.empty()) Vibration::Play(e.Preset);
        break;
    }
  }
}

}  // namespace pb
