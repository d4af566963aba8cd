#pragma once

#include <memory>

#include "level/Loot.h"
#include "platform/core/Event.h"
#include "platform/presentation/ParticleSystem.h"
#include "platform/presentation/Renderer.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

/// A gear material that the robot picks up in a level: it grows from nothing when it
/// appears, with its glow kept on the floor under the model.
class LootMaterial : public Loot {
 public:
  /// Raised after a pick-up has been recorded in the run loot: the material's catalogue item
  /// and the amount picked up.
  static inline pb::Event<const InventoryItem&, int> OnMaterialCollected;

  int LootAmount = 1;  ///< material quantity carried, >= 1

  static void Describe(pb::Fields<LootMaterial>& f) {
    DescribeLoot(f);
    f.Field("LootAmount", &LootMaterial::LootAmount)
        .Field("_item", &LootMaterial::_item)
        .Field("_renderer", &LootMaterial::_renderer)
        .Field("_modelScaleSpeed", &LootMaterial::_modelScaleSpeed)
        .Field("_glowParticles", &LootMaterial::_glowParticles)
        .Field("_glowParticlesOffset", &LootMaterial::_glowParticlesOffset);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnCollected() override;

 private:
  std::shared_ptr<const InventoryItem> _item;
  pb::Handle<pb::Renderer> _renderer;
  float _modelScaleSpeed = 5;  ///< growth progress per second; 5 grows in 0.2 s
  pb::Handle<pb::ParticleSystem> _glowParticles;
  float _glowParticlesOffset = 0.1f;  ///< metres above the model's bottom
  float _scaleTime = 0;
  pb::Vector3 _vfxOriginalScale{1, 1, 1};
};

}  // namespace planetbot
