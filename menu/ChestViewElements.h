#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// What the chest screen's elements deliver to the components of their object.
class IChestViewEvents {
 public:
  virtual ~IChestViewEvents() = default;
  virtual void OnClaimClick() = 0;
  virtual void OnScreenClick() = 0;
  /// 0 for the first offer, 1 for the second.
  virtual void OnLootClick(int index) = 0;
};

/// The named parts of one material offer.
struct ChestLoot {
  std::shared_ptr<pb::Button> Button;
  std::shared_ptr<pb::VisualElement> Icon;
  std::shared_ptr<pb::Label> Title;
  std::shared_ptr<pb::VisualElement> Thumbnail;
  std::shared_ptr<pb::VisualElement> Badge;  ///< the rank-up badge
};

/// The chest screen's named elements. While enabled it keeps the tap area clear of the safe
/// area and delivers the taps on it, on the claim button and on the two offers to every
/// `IChestViewEvents` of its object.
class ChestViewElements : public ViewElements {
 public:
  ChestViewElements() : ViewElements("chest view") {}

  std::shared_ptr<pb::VisualElement> View;       ///< "chest-view"
  std::shared_ptr<pb::VisualElement> Container;  ///< "chest-view-container": the tap that opens
  std::shared_ptr<pb::VisualElement> LootContainer;
  std::array<ChestLoot, 2> Loot;  ///< "btn-loot-1", "btn-loot-2"
  std::shared_ptr<pb::Label> TitleLabel;
  std::shared_ptr<pb::Label> RevealLabel;
  std::shared_ptr<pb::Button> ClaimButton;
  std::shared_ptr<pb::VisualElement> OrContainer;
  std::shared_ptr<pb::VisualElement> ScreenFlashOverlay;
  std::shared_ptr<pb::VisualElement> ChestLight;

  /// The offer a tap belongs to: 0 for "btn-loot-1", 1 for any other button; -1 for a tap
  /// whose target is not a button.
  static int LootIndexOf(const pb::VisualElement* target);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const std::function<void(IChestViewEvents&)>& call);
  void ApplyInsets();

  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
