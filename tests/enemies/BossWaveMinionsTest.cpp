// The bosses that change their attack while a boss wave's minions live: which announced ids
// hold them in the single throws, and which do not.

#include <functional>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "enemies/ChemistBoss/ChemistBoss.h"
#include "enemies/MissileBoss/MissileBoss.h"
#include "level/BossWave.h"

namespace enemiestest {
namespace {

using namespace planetbot;

// Raises BossWave::OnSpawned with the ids of objects in various conditions and checks whether the
// boss then reports LightAttack(). A table of cases runs against both bosses, in a world rebuilt
// for each pairing. The boss is built and activated before the case runs, so it already exists
// when the wave is announced. The answer is read two frames later, once deaths and removals have
// had time to take effect.
class BossWaveMinionsTest : public EnemyTest {
 protected:
  Enemy* Boss(const std::string& kind) {
    auto* go =
        engine->Instantiate(pb::Prefab{"Prefabs/Enemies/" + kind}, {0, 0, 10}, pb::Quat::Euler(0, 180, 0));
    auto* boss = go->GetComponent<Enemy>();
    Frame();
    boss->Activate();
    Sensor(*boss).DetectPlayer(robot->GetTransform(), false);
    Frame();
    return boss;
  }
  // Enemy itself is not asked, so the boss is cast to its own type. The second cast is to a
  // reference: a third kind of boss would throw std::bad_cast there rather than dereference null.
  static bool LightAttack(Enemy& boss) {
    if (auto* chemist = dynamic_cast<ChemistBoss*>(&boss)) return chemist->LightAttack();
    return dynamic_cast<MissileBoss&>(boss).LightAttack();
  }
};

TEST_F(BossWaveMinionsTest, OnlyLivingMinionsOfAnnouncedWavesHoldTheSingleThrows) {
  struct Case {
    const char* name;
    // Announces a wave and does to its minions what the case names; answers whether a minion
    // should still hold the boss.
    std::function<bool()> run;
  };
  const Case cases[] = {
      {"a living minion",
       [this] {
         BossWave::OnSpawned.Raise({Droid({-6, 0, 12})->GetGameObject().GetInstanceID()});
         return true;
       }},
      {"an id no object has",
       [this] {
         // The id is taken while the droid lives; the frame after Destroy lets the removal finish
         // before the stale id is announced.
         pb::InstanceId gone = Droid({-6, 0, 12})->GetGameObject().GetInstanceID();
         engine->FindObjectsOfType<TrainingDroid>().back()->GetGameObject().Destroy();
         Frame();
         BossWave::OnSpawned.Raise({gone});
         return false;
       }},
      {"a minion removed without a death",
       [this] {
         TrainingDroid* droid = Droid({-6, 0, 12});
         BossWave::OnSpawned.Raise({droid->GetGameObject().GetInstanceID()});
         droid->GetGameObject().Destroy();
         return false;
       }},
      {"an object that is no enemy",
       [this] {
         BossWave::OnSpawned.Raise({engine->CreateGameObject("Crate")->GetInstanceID()});
         return false;
       }},
      {"the death of an enemy of no wave",
       [this] {
         TrainingDroid* minion = Droid({-6, 0, 12});
         TrainingDroid* other = Droid({6, 0, 12});
         BossWave::OnSpawned.Raise({minion->GetGameObject().GetInstanceID()});
         // The damage is far above what a droid can take. This droid's id was never announced, so
         // its death must not be counted against the wave.
         Health(*other).TakeDamage(EnemyDamage(1e6f, {0, 0, 1}, EnemyDamageSource::Primary, 0));
         return true;
       }},
      {"two waves, the first's minion killed",
       [this] {
         TrainingDroid* first = Droid({-6, 0, 12});
         BossWave::OnSpawned.Raise({first->GetGameObject().GetInstanceID()});
         // The second announcement has to add to the first. With one id from each wave, killing
         // the first minion leaves one alive, so the boss stays held.
         BossWave::OnSpawned.Raise({Droid({6, 0, 12})->GetGameObject().GetInstanceID()});
         Health(*first).TakeDamage(EnemyDamage(1e6f, {0, 0, 1}, EnemyDamageSource::Primary, 0));
         return true;
       }},
  };
  for (const char* kind : {"ChemistBoss", "MissileBoss"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind) + ": " + c.name);
      // The framework has already set up a world before the test body, so each round tears one
      // down first. The last world is left to the framework's own TearDown.
      TearDown();
      SetUp();
      BuildArena();
      Enemy* boss = Boss(kind);
      bool holds = c.run();
      Frames(2);
      EXPECT_EQ(LightAttack(*boss), holds);
    }
  }
}

}  // namespace
}  // namespace enemiestest
