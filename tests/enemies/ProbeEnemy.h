#pragma once

// A kind for tests of the framework: its stats, its default state and its states are the
// test's, and its states write what happens to them into a journal.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "enemies/core/Enemy.h"

namespace planetbot {

/// Stats of the probe kind; the tests set them before building a probe.
class ProbeStats : public EnemyStats {
 public:
  planetbot::EnemyType Type = planetbot::EnemyType::Minion;
  planetbot::EnemyType EnemyType() const override { return Type; }
};

/// A state that writes what happens to it into a shared journal.
class JournalState : public IEnemyState {
 public:
  JournalState(std::string name, std::shared_ptr<std::vector<std::string>> journal)
      : Name(std::move(name)), _journal(std::move(journal)) {}
  void Enter(EnemyContext) override { _journal->push_back("Enter " + Name); }
  void Update(EnemyContext c) override {
    _journal->push_back("Update " + Name);
    if (OnUpdate) OnUpdate(c);
  }
  void Exit(EnemyContext) override { _journal->push_back("Exit " + Name); }
  void Transition(EnemyContext c, IEnemyStateManager& m) override {
    _journal->push_back("Transition " + Name + (c.Target ? " target" : ""));
    if (OnTransition) OnTransition(m);
  }
  std::string Name;
  std::function<void(EnemyContext)> OnUpdate;
  std::function<void(IEnemyStateManager&)> OnTransition;

 private:
  std::shared_ptr<std::vector<std::string>> _journal;
};

/// A kind whose default state and stats the test chooses.
class ProbeEnemy : public Enemy {
 public:
  static inline std::shared_ptr<ProbeStats> NextStats;
  std::shared_ptr<ProbeStats> Probe = NextStats ? NextStats : std::make_shared<ProbeStats>();
  EnemyStateRef Default;
  int Destroys = 0;

  const EnemyStats& Stats() const override { return *Probe; }
  std::shared_ptr<const EnemyStats> SharedStats() const override { return Probe; }
  EnemyStateRef DefaultActiveState() const override { return Default; }
  void SetKnockbackCooldown(float seconds) { _knockbackCooldown = seconds; }
  static void Describe(pb::Fields<ProbeEnemy>& f) { DescribeEnemy(f); }

 protected:
  void OnEnemyDestroy() override { ++Destroys; }
};

}  // namespace planetbot
