#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/catalogue/InventoryConfig.h"

namespace planetbot {

class EndOfLevelViewAnimator;
class EndOfLevelViewElements;
class GlobalColors;
class ParticlesController;
class ResourceBarController;

/// What the victory and defeat views' controllers share: finding the view's parts, showing
/// and hiding the view with the resource bar, and the coin and tech-part bursts that fly
/// into the bar once their timers run out (the coins first, the parts `_particlesDelay2`
/// later).
class EndOfLevelViewController : public pb::Component {
 public:
  bool Hidden() const { return _hidden; }

 protected:
  template <class D>
  static void DescribeShared(pb::Fields<D>& f) {
    using C = EndOfLevelViewController;
    f.Field("_inventoryConfig",
            static_cast<std::shared_ptr<const InventoryConfig> D::*>(&C::_inventoryConfig))
        .Field("_particlesDelay1", static_cast<float D::*>(&C::_particlesDelay1))
        .Field("_particlesDelay2", static_cast<float D::*>(&C::_particlesDelay2));
  }

  explicit EndOfLevelViewController(float particlesDelay1) : _particlesDelay1(particlesDelay1) {}

  /// Takes the view's elements and animator (both on this object; `view` names the view in
  /// the error when one is missing), the resource bar and particles above it, and the palette.
  void FindParts(EndOfLevelViewElements* elements, EndOfLevelViewAnimator* animator, const char* view);
  void Start() override;
  void Update() override;

  /// Hides and resets the view; false when it was hidden already.
  bool HideView();
  /// Shows the view and the resource bar; false when it was shown already.
  bool ShowView();
  /// Starts the burst timers for what the run collected, counting from now.
  void StartBursts(int coins, int parts);

  EndOfLevelViewElements* Elements() const;
  EndOfLevelViewAnimator* Animator() const;
  GlobalColors* Colors() const;

  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  float _particlesDelay1;          ///< seconds until the coin burst
  float _particlesDelay2 = 1.25f;  ///< extra seconds of the tech-part burst after a coin burst

 private:
  bool _hidden = false;
  pb::Handle<ResourceBarController> _resourceBarController;
  pb::Handle<ParticlesController> _particlesController;
  pb::Handle<GlobalColors> _colors;
  pb::Handle<EndOfLevelViewElements> _elements;
  pb::Handle<EndOfLevelViewAnimator> _viewAnimator;
  SimpleTimerRef _particlesTimer1, _particlesTimer2;
};

}  // namespace planetbot
