#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/core/StepList.h"
#include "rules/campaign/PlanetName.h"

namespace pb {
class AsyncOperation;
struct NavMeshSettings;
}  // namespace pb

namespace planetbot {

class ILevelLayout;
class Section;
struct LevelConfig;
struct PlanetConfig;
struct StageConfig;
struct StoryConfig;

/// Assembles the run's level: loads the planet's environment and the stage's sections one
/// after another, joins each to the previous one, batches its static geometry, builds the
/// navigation mesh and raises `OnLevelLoaded`. Afterwards it answers which section holds a
/// position and the stage's flags.
class LevelLoader : public pb::Component {
 public:
  static LevelLoader* Instance() { return _instance.Get(); }

  pb::EventList<> OnLevelLoaded;  ///< listeners assigned in content (the level controller)

  int PlayerLevel() const { return _playerLevel; }
  PlanetName CurrentPlanet() const { return _currentLevel ? _planetName : PlanetName::Frio; }
  /// The loaded sections in play order.
  std::vector<Section*> Sections() const;
  /// The section whose stretch along z holds the position; a position on a shared link
  /// belongs to the earlier section.
  bool WorldToSection(const pb::Vector3& position, Section*& result);
  bool NeedsArenaMusic() const;
  bool NeedsBombDefuse() const;
  float GetSecondsToExplode() const;
  bool NeedsRewardedChest() const;
  /// The level is assembled and `OnLevelLoaded` has been raised.
  bool Assembled() const { return _assembled; }
  /// Assembly stopped on bad content (the log says why).
  bool Failed() const { return _failed; }

  void OnSectionLoaded(Section& section);

  static void Describe(pb::Fields<LevelLoader>& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

 private:
  void LoadNext();
  void Fail(const std::string& message);
  void CheckLinks(const Section& section) const;
  pb::StepList LoadEnvironment(std::string scenePath);

  static inline pb::Handle<LevelLoader> _instance;

  std::shared_ptr<const StoryConfig> _story;
  /// How the level's navigation mesh is built (which layers are walked on); none: the
  /// platform's content defaults.
  std::shared_ptr<const pb::NavMeshSettings> _navMeshSettings;
  int _playerLevel = -1;
  pb::Handle<Section> _prevSection;
  std::vector<pb::Handle<Section>> _sections;
  std::shared_ptr<const PlanetConfig> _currentPlanet;
  PlanetName _planetName = PlanetName::Frio;
  std::shared_ptr<const LevelConfig> _currentLevel;
  std::shared_ptr<const StageConfig> _currentStage;
  std::unique_ptr<ILevelLayout> _levelLayout;
  pb::Handle<Section> _lastFoundSection;

  std::string _loadingScene;
  std::shared_ptr<pb::AsyncOperation> _loadingOperation;
  int _framesSinceLoaded = 0;
  bool _assembled = false;
  bool _failed = false;
  pb::Subscription _onSectionLoaded;
};

}  // namespace planetbot
