#pragma once

#include <memory>
#include <string>

#include "level/ILevelLayout.h"
#include "rules/campaign/PlanetConfig.h"
#include "rules/campaign/StageConfig.h"

namespace planetbot {

/// The stage's section scenes in the order the stage lists them.
class FixedLayout : public ILevelLayout {
 public:
  FixedLayout(std::shared_ptr<const PlanetConfig> planet, std::shared_ptr<const StageConfig> stage);

  bool HasNext() const;
  bool Next(std::string& sceneName) override;

 private:
  std::shared_ptr<const PlanetConfig> _planet;
  std::shared_ptr<const StageConfig> _stage;
  size_t _sectionIndex = 0;
};

}  // namespace planetbot
