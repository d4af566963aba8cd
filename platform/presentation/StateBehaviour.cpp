/*
 * Keeps one factory per type name; adding a name again replaces its factory.
 */
#include "platform/presentation/StateBehaviour.h"

#include <map>

namespace pb {

namespace {
std::map<std::string, StateBehaviourRegistry::Factory>& Factories() {
  // Built on first use, because registrations run during static initialisation, whose order across
  // source files is not fixed.
  static std::map<std::string, StateBehaviourRegistry::Factory> factories;
  return factories;
}
}  // namespace

void StateBehaviourRegistry::Add(const std::string& name, Factory factory) {
  Factories()[name] = std::move(factory);
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(const std::string& name) {
  auto it = Factories().find(name);
  return it == Factories().end() ? nullptr : it->second();
}

}  // namespace pb
