#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"

namespace pbtest {

/// Writes every physics callback its object receives as "enter Other", "exit Other",
/// "hit Other".
class ContactLog : public pb::Component {
 public:
  std::vector<std::string> Lines;
  void OnTriggerEnter(pb::Collider& other) override {
    Lines.push_back("enter " + other.GetGameObject().GetName());
  }
  void OnTriggerExit(pb::Collider& other) override {
    Lines.push_back("exit " + other.GetGameObject().GetName());
  }
  void OnCollisionEnter(const pb::Collision& c) override {
    Lines.push_back("hit " + c.GetGameObject().GetName());
  }
};

struct PhysicsFixture : ::testing::Test {
  pb::Engine engine;

  pb::GameObject* Box(const std::string& name, pb::Vector3 position, pb::Vector3 size, bool trigger = false,
                      const char* layer = nullptr) {
    auto* go = engine.CreateGameObject(name);
    go->GetTransform().SetPosition(position);
    if (layer) go->SetLayer(pb::LayerMask::NameToLayer(layer));
    auto* box = go->AddComponent<pb::BoxCollider>();
    box->Size = size;
    box->IsTrigger = trigger;
    return go;
  }
  /// Runs whole fixed steps (one per frame of exactly the fixed delta).
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(engine.FixedDeltaTime());
  }
};

}  // namespace pbtest
