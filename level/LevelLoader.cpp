/*
 * Chains additive scene loads into one level. Start looks up the stage for the player's level,
 * sets the environment loading and makes the layout, then LoadNext requests the first section
 * scene. Each section that reports through Section::OnSectionLoaded is linked to its predecessor
 * and triggers the next LoadNext, so one section scene loads at a time. When the layout runs out,
 * the navigation mesh is built and OnLevelLoaded is raised. Update watches the pending load and
 * stops the chain if it fails or brings no section.
 */
#include "level/LevelLoader.h"

#include "backend/loader/LoadImageManager.h"
#include "backend/run/PlayerLoadout.h"
#include "level/FixedLayout.h"
#include "level/LevelNavigation.h"
#include "level/Section.h"
#include "level/StaticBatch.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshSettings.h"
#include "rules/campaign/StoryConfig.h"

namespace planetbot {

PB_REGISTER_COMPONENT(LevelLoader);

namespace {
// A loaded section scene whose section has not reported itself after this many frames holds
// no section (its first run comes the frame after the scene activates).
constexpr int FramesToReport = 3;
}  // namespace

void LevelLoader::Describe(pb::Fields<LevelLoader>& f) {
  f.Field("Story", &LevelLoader::_story)
      .Field("NavMeshSettings", &LevelLoader::_navMeshSettings)
      .Field("OnLevelLoaded", &LevelLoader::OnLevelLoaded);
}

void LevelLoader::Awake() {
  _instance = this;
}

void LevelLoader::OnEnable() {
  // Sections announce themselves through a static event, so while this component is disabled their
  // reports go unheard and the chain does not advance.
  _onSectionLoaded = Section::OnSectionLoaded.Subscribe([this](Section& s) { OnSectionLoaded(s); });
}

void LevelLoader::OnDisable() {
  _onSectionLoaded.Reset();
}

void LevelLoader::OnDestroy() {
  // Clears the registration only if it is still this loader's, so a loader that has since taken
  // over stays registered.
  if (_instance.Is(this)) _instance.Reset();
}

void LevelLoader::Start() {
  _playerLevel = PlayerLoadout::Instance().Level;
  if (!_story) {
    Fail("The level loader has no story; the level is not assembled.");
    return;
  }
  if (!_story->FindCurrentLevel(_playerLevel, _currentLevel, _currentStage)) {
    _failed = true;
    pb::Log::Error("Current stage and level not found.");
    return;
  }
  _planetName = _currentLevel->Planet;
  const PlanetConfig& planet = _story->GetPlanet(_currentLevel->Planet);
  // The story owns its planets for the whole process; share without copying.
  _currentPlanet = std::shared_ptr<const PlanetConfig>(_story, &planet);
  pb::Log::Info("Assembling level " + std::to_string(_playerLevel) + " on " + planet.Name + " (" +
                std::to_string(_currentStage->Sections.size()) + " sections).");
  // The way out of the level shows this level's loading picture.
  LoadImageManager::Instance().SetLoaderImageName(planet, *_currentLevel);
  // Runs alongside the section loads and nothing waits for it: OnLevelLoaded can be raised before
  // the environment is there, and a failed environment does not set _failed.
  StartCoroutine(LoadEnvironment(planet.Root + planet.Environment));
  _levelLayout = std::make_unique<FixedLayout>(_currentPlanet, _currentStage);
  LoadNext();
}

// The path is taken by value because the coroutine keeps using it after Start's temporary string
// is gone.
pb::StepList LevelLoader::LoadEnvironment(std::string scenePath) {
  auto& scenes = pb::Engine::Current().Scenes();
  auto operation = scenes.LoadSceneAsync(scenePath, pb::LoadSceneMode::Additive);
  // Polled rather than awaited with a condition: nothing with a destructor may live in a
  // co_await expression (the compiler mishandles such temporaries).
  while (!operation->IsDone()) co_await pb::NextFrame();
  if (operation->Failed() || !operation->GetScene()) {
    pb::Log::Error("Environment scene \"" + scenePath +
                   "\" could not be loaded; the level has no environment.");
    co_return;
  }
  // New objects (the robot, enemy containers) go to the environment, whose lighting applies.
  scenes.SetActiveScene(operation->GetScene());
}

// Either starts the next section load or, once the layout has no more scenes, finishes the level.
// A stage without sections would go straight to the finish.
void LevelLoader::LoadNext() {
  std::string sceneName;
  if (_levelLayout && _levelLayout->Next(sceneName)) {
    _loadingScene = sceneName;
    _framesSinceLoaded = 0;
    _loadingOperation = pb::Engine::Current().Scenes().LoadSceneAsync(sceneName, pb::LoadSceneMode::Additive);
    return;
  }
  _loadingOperation.reset();
  _loadingScene.clear();
  // Built after the last section has been linked and has its covers, so the mesh is made over the
  // final arrangement.
  std::string navigation = LevelNavigation::Build(_navMeshSettings.get());
  // Set before the event so that listeners already see Assembled() as true; from here on, further
  // section reports are ignored.
  _assembled = true;
  pb::Log::Info("Level " + std::to_string(_playerLevel) + " loaded: " + std::to_string(_sections.size()) +
                " sections; " + navigation + ".");
  OnLevelLoaded.Invoke();
}

// Ends the assembly for good: Update and OnSectionLoaded both return early once _failed is set.
// Sections that joined earlier stay in the list.
void LevelLoader::Fail(const std::string& message) {
  _failed = true;
  _loadingOperation.reset();
  pb::Log::Error(message);
}

void LevelLoader::Update() {
  if (!_loadingOperation || _failed) return;
  if (!_loadingOperation->IsDone()) return;
  if (_loadingOperation->Failed()) {
    Fail("Section scene \"" + _loadingScene + "\" of level " + std::to_string(_playerLevel) +
         " could not be loaded; the level is not assembled.");
    return;
  }
  // Counts updates after the load is done: the first three pass, the fourth fails. A section that
  // reports in time resets the operation, which ends the count.
  if (++_framesSinceLoaded > FramesToReport)
    Fail("Section scene \"" + _loadingScene + "\" holds no Section; the level is not assembled.");
}

// Only logs; a section lacking a link still joins the level.
void LevelLoader::CheckLinks(const Section& section) const {
  const pb::Scene* scene = section.GetGameObject().GetScene();
  std::string file = scene ? scene->GetPath() : section.GetName();
  if (!section.HasPrevSectionLink())
    pb::Log::Error("Section scene \"" + file +
                   "\" has no PrevSectionLink; it counts as at the world origin.");
  if (!section.HasNextSectionLink())
    pb::Log::Error("Section scene \"" + file +
                   "\" has no NextSectionLink; it counts as at the world origin.");
}

void LevelLoader::OnSectionLoaded(Section& section) {
  if (_assembled || _failed) return;
  // Only the section of the scene being loaded joins the level: a second section in one
  // scene would start a second chain of loads.
  const pb::Scene* scene = section.GetGameObject().GetScene();
  // After the first section of a scene is accepted, LoadNext has moved _loadingScene on, so a
  // second one from the same scene no longer matches.
  if (!_loadingOperation || !scene || scene->GetPath() != _loadingScene) {
    pb::Log::Error("Section \"" + section.GetName() + "\" of scene \"" +
                   (scene ? scene->GetPath() : std::string()) +
                   "\" is not the section being loaded; it is left out of the level.");
    return;
  }
  CheckLinks(section);
  section.CheckWaves(scene->GetPath());
  // The first section has no predecessor and is not linked.
  if (auto* prev = _prevSection.Get()) section.Link(*prev);
  section.SpawnCovers();
  _sections.emplace_back(&section);
  _prevSection = &section;
  // Must come before LoadNext, which stores the next operation in the same member; resetting
  // afterwards would drop it.
  _loadingOperation.reset();
  LoadNext();
}

std::vector<Section*> LevelLoader::Sections() const {
  std::vector<Section*> out;
  out.reserve(_sections.size());
  // Handles that no longer resolve are skipped, so the result can be shorter than the number of
  // sections loaded.
  for (auto& h : _sections)
    if (auto* s = h.Get()) out.push_back(s);
  return out;
}

bool LevelLoader::WorldToSection(const pb::Vector3& position, Section*& result) {
  float z = position.z;
  if (auto* cached = _lastFoundSection.Get()) {
    // Strict bounds here, inclusive ones in the search below. With sections over 0..10 and 10..20
    // and the second cached, z = 10 fails this test and the search in play order returns the
    // first.
    if (z > cached->PrevSectionLink().z && z < cached->NextSectionLink().z) {
      result = cached;
      return true;
    }
  }
  for (auto& h : _sections) {
    auto* s = h.Get();
    if (s && s->PrevSectionLink().z <= z && s->NextSectionLink().z >= z) {
      _lastFoundSection = s;
      result = s;
      return true;
    }
  }
  result = nullptr;
  return false;
}

bool LevelLoader::NeedsArenaMusic() const {
  return _currentStage && _currentStage->ArenaMusic;
}
bool LevelLoader::NeedsBombDefuse() const {
  return _currentStage && _currentStage->BombDefuse;
}
float LevelLoader::GetSecondsToExplode() const {
  // Falls back to 60 seconds while no stage has been found.
  return _currentStage ? _currentStage->SecondsToExplode : 60;
}
bool LevelLoader::NeedsRewardedChest() const {
  return _story && _story->SpawnRewardedChest(_playerLevel);
}

}  // namespace planetbot
