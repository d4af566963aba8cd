#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace planetbot {

class GlobalColors;

/// What the rank-up popup's elements deliver to the components of their object.
class IRankUpPopupEvents {
 public:
  virtual ~IRankUpPopupEvents() = default;
  virtual void OnCloseClick() = 0;
  virtual void OnRankUpClick() = 0;
  virtual void OnCostInfoClick() = 0;
  virtual void OnContainerTransitionEnd() = 0;
};

/// The rank-up popup's named elements and its unlock rows. While enabled it keeps the sheet
/// clear of the safe area and delivers the buttons' taps and the end of the container's own
/// slide to every `IRankUpPopupEvents` of its object.
class RankUpPopupElements : public ViewElements {
 public:
  static constexpr const char* rowClass = "popup-stats__row";
  static constexpr const char* rarityUnlockedClass = "popup-stats__rarity--unlocked";

  RankUpPopupElements() : ViewElements("rank-up popup") {}

  std::shared_ptr<pb::VisualElement> Container;  ///< "rank-up-popup", slides
  std::shared_ptr<pb::VisualElement> View;       ///< "rank-up-popup-content"
  std::shared_ptr<pb::VisualElement> SafeAreaTop;
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;
  std::shared_ptr<pb::VisualElement> Icon;
  std::shared_ptr<pb::VisualElement> Thumbnail;
  std::shared_ptr<pb::Label> TitleLabel;
  std::shared_ptr<pb::Label> MaxLevelValue1;
  std::shared_ptr<pb::Label> MaxLevelValue2;
  std::shared_ptr<pb::VisualElement> MaxLevelArrow;
  std::shared_ptr<pb::Label> StatValue1;
  std::shared_ptr<pb::Label> StatValue2;
  std::shared_ptr<pb::VisualElement> StatArrow;
  std::shared_ptr<pb::Label> StatLabel;
  std::shared_ptr<pb::Button> CloseButton;
  std::shared_ptr<pb::Button> RankUpButton;
  std::shared_ptr<pb::VisualElement> RankUpButtonFill;
  std::shared_ptr<pb::VisualElement> RankUpButtonOutline;
  std::shared_ptr<pb::VisualElement> RankUpButtonBadge;
  std::shared_ptr<pb::Button> CostButton;           ///< "cost"
  std::shared_ptr<pb::Label> MaterialCostLabel;     ///< "material-label-3"
  std::shared_ptr<pb::Label> MaterialBalanceLabel;  ///< "material-label-1"
  std::shared_ptr<pb::VisualElement> MaterialThumbnail;
  std::shared_ptr<pb::Label> ProgressLabel;
  std::shared_ptr<pb::VisualElement> Progress;
  std::shared_ptr<pb::VisualElement> RarityUnlocks;  ///< holds the unlock rows

  /// Binds the row of unlock `id`: reached when `itemRank` is at `unlockRank` or above.
  void UpdateRarityUnlock(const std::string& id, int unlockRank, int itemRank,
                          const std::string& description);
  pb::VisualElement& FindOrCreateRarityUnlock(const std::string& id);
  void ClearRarityUnlocks();

  static void Describe(pb::Fields<RankUpPopupElements>& f) {
    f.Field("_rarityUnlockTemplate", &RankUpPopupElements::_rarityUnlockTemplate);
  }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const std::function<void(IRankUpPopupEvents&)>& call);

  std::string _rarityUnlockTemplate;  ///< content path of the row document
  GlobalColors* _globalColors = nullptr;
  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
