/*
 * Loads a clip so that callers can treat a missing or unreadable sound with one null check.
 */
#include "foundation/audio/ClipByPath.h"

#include "platform/core/Content.h"
#include "platform/core/Log.h"

namespace planetbot {

std::shared_ptr<const pb::AudioClip> ClipByPath(const std::string& path) {
  if (path.empty()) return nullptr;
  // Only pb::ContentError is absorbed here; an exception of another type still reaches the caller.
  try {
    return pb::Assets::Load<pb::AudioClip>(path);
  } catch (const pb::ContentError& e) {
    pb::Log::Error(e.what());
    return nullptr;
  }
}

}  // namespace planetbot
