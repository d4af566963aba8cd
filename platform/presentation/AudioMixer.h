#pragma once

#include <map>
#include <string>

namespace pb {

/// An audio mixer with named exposed parameters (volumes in decibels). Headless: it keeps
/// the values it is given.
class AudioMixer {
 public:
  /// The game's main mixer.
  static AudioMixer& Main();

  /// Sets an exposed parameter; returns whether it was applied.
  bool SetFloat(const std::string& name, float value);
  /// False, leaving `value` as it was, for a parameter never set.
  bool GetFloat(const std::string& name, float& value) const;

 private:
  std::map<std::string, float> _parameters;
};

}  // namespace pb
