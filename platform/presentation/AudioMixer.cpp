/*
 * Stores named float parameters; setting creates or overwrites, while reading an unset name
 * returns false and leaves the output argument unchanged.
 */
#include "platform/presentation/AudioMixer.h"

namespace pb {

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  _parameters[name] = value;
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  auto it = _parameters.find(name);
  if (it == _parameters.end()) return false;
  value = it->second;
  return true;
}

}  // namespace pb
