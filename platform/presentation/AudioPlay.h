#pragma once

#include <string>

namespace pb {

/// One sound started, as the audio system records it.
struct AudioPlay {
  std::string Source;  ///< name of the source's object
  std::string Clip;    ///< the clip's name
  float Volume = 0;    ///< as heard when it started (see AudioSource::EffectiveVolume)
  bool OneShot = false;
  float GameTime = 0;  ///< when it started
};

}  // namespace pb
