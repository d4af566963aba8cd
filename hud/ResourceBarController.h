#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

class ResourceBarAnimator;

/// The resource bar of the end-of-level views: it shows the balances the player had when
/// the level started, and adds the level's coins or tech parts when a view starts their
/// particle burst. On the object of the end-of-level document, beside its animator.
class ResourceBarController : public pb::Component {
 public:
  std::shared_ptr<pb::VisualElement> RootElement;
  std::shared_ptr<pb::VisualElement> Overlay;  ///< "overlay": the dimming layer behind the views
  std::shared_ptr<pb::VisualElement> View;     ///< "resource-bar"
  std::shared_ptr<pb::VisualElement> SkipAds;  ///< "skip-ads"

  void Show();
  void Hide();
  void IncrementCoins();
  void IncrementParts();
  void BindData(bool animated);

  static void Describe(pb::Fields<ResourceBarController>&) {}

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplySafeArea();

  pb::Handle<ResourceBarAnimator> _animator;
  bool _includeLootCoins = false;
  bool _includeLootParts = false;
  pb::Subscription _geometryListener;
};

}  // namespace planetbot
