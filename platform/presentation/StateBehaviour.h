#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/presentation/AnimatorStateInfo.h"

namespace pb {

class Animator;

/// Code attached to a state of an animator controller (by type name in the state's
/// "Behaviours"). Each animator makes its own instance per state. Register a type once, in
/// its source file, inside its namespace:
///
///   PB_REGISTER_STATE_BEHAVIOUR(EnemyAttackBehaviour);
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  /// Each animator update while the state plays.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

/// State behaviour types that controllers can name.
class StateBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<StateBehaviour>()>;

  template <class T>
  static bool Register(const char* name) {
    Add(name, [] { return std::make_unique<T>(); });
    return true;
  }
  /// A new instance of the named type, or null when no such type is registered.
  static std::unique_ptr<StateBehaviour> Create(const std::string& name);

 private:
  static void Add(const std::string& name, Factory factory);
};

#define PB_REGISTER_STATE_BEHAVIOUR(Type)                                            \
  [[maybe_unused]] static const bool PB_STATE_BEHAVIOUR_CONCAT(pbBehaviour_, Type) = \
      ::pb::StateBehaviourRegistry::Register<Type>(#Type)
#define PB_STATE_BEHAVIOUR_CONCAT_INNER(a, b) a##b
#define PB_STATE_BEHAVIOUR_CONCAT(a, b) PB_STATE_BEHAVIOUR_CONCAT_INNER(a, b)

}  // namespace pb
