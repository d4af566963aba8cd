#pragma once

#include "platform/core/GameObject.h"

namespace pb {
class Material;
class Renderer;
}  // namespace pb

namespace planetbot {

/// Merging of static geometry into one draw batch per root, headless: it records which
/// renderers joined a batch. Only renderers that are drawn (enabled, on an active object)
/// can join, as a hidden one has nothing to merge.
///
/// Kept beside the level until the presentation layer offers static batching itself.
class StaticBatchingUtility {
 public:
  /// Batches every drawn renderer of `root` and its descendants.
  static void Combine(pb::GameObject& root);
  static bool IsPartOfStaticBatch(const pb::Renderer& renderer);
  /// A stable id per shared material (null shares one id), so renderers that share a
  /// material share a batch.
  static int MaterialId(const pb::Material* material);
};

}  // namespace planetbot
