/*
 * Loads the ad settings asset, falling back to default settings on a ContentError; other
 * exceptions reach the caller.
 */
#include "backend/ads/AdSettings.h"

#include "platform/core/Content.h"
#include "platform/core/Log.h"

namespace planetbot {

AdSettings AdSettings::Load() {
  try {
    return *pb::Assets::Load<AdSettings>("Config/AdSettings");
  } catch (const pb::ContentError& e) {
    pb::Log::Error(std::string("Ad settings: ") + e.what());
    return {};
  }
}

}  // namespace planetbot
