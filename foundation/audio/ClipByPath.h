#pragma once

#include <memory>
#include <string>

#include "platform/presentation/AudioClip.h"

namespace planetbot {

/// The clip a catalogue entry names by content path; null for an empty path or a clip that
/// cannot be read (which is logged).
std::shared_ptr<const pb::AudioClip> ClipByPath(const std::string& path);

}  // namespace planetbot
