#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/VisualElement.h"
#include "rules/rewards/BattlePassItemColor.h"
#include "rules/rewards/BattlePassTierConfig.h"

namespace planetbot {

/// What the reward track's elements deliver to the components of their object.
class IBatltePassViewEvents {
 public:
  virtual ~IBatltePassViewEvents() = default;
  virtual void OnCloseClick() = 0;
  virtual void OnPurchaseClick() = 0;
  virtual void OnUnlockClick() = 0;
  virtual void OnClaimReward(int tier, bool premium) = 0;
  virtual void OnBonusClick() = 0;
  virtual void OnInfoClick() = 0;
};

/// One card of a tier row: the free card or the premium one.
struct BattlePassCard {
  std::shared_ptr<pb::Button> Button;  ///< "free-item" or "premium-item"
  std::shared_ptr<pb::VisualElement> Icon1, Icon2;
  std::shared_ptr<pb::Label> Text1, Text2;
  std::shared_ptr<pb::VisualElement> Pattern, Badge, Glow;
};

/// The parts of one tier row the view binds.
struct BattlePassRow {
  std::shared_ptr<pb::VisualElement> Row;  ///< "row-{tier}"
  std::shared_ptr<pb::VisualElement> Line;
  std::shared_ptr<pb::Label> TierLabel;
  BattlePassCard Free, Premium;
};

/// The reward track's named elements and its tier rows, one per tier, named "row-" and the
/// tier index. While enabled it keeps the content clear of the safe area and delivers the
/// taps to every `IBatltePassViewEvents` of its object.
class BattlePassViewElements : public ViewElements {
 public:
  static constexpr const char* RowPrefix = "row-";

  BattlePassViewElements() : ViewElements("reward track") {}

  std::shared_ptr<pb::VisualElement> View;       ///< "battle-pass-view"
  std::shared_ptr<pb::VisualElement> Container;  ///< "battle-pass-container"
  std::shared_ptr<pb::VisualElement> Background;
  std::shared_ptr<pb::VisualElement> Header;
  std::shared_ptr<pb::Button> Banner;
  std::shared_ptr<pb::Button> CoreCounter;
  std::shared_ptr<pb::Label> PrevTierLabel;
  std::shared_ptr<pb::Label> NextTierLabel;
  std::shared_ptr<pb::Label> CoreCounterLabel;
  std::shared_ptr<pb::VisualElement> Progress;
  std::shared_ptr<pb::ScrollView> ScrollView;
  std::shared_ptr<pb::VisualElement> RowContainer;
  std::shared_ptr<pb::VisualElement> UnlockRow;
  std::shared_ptr<pb::Button> UnlockButton;
  std::shared_ptr<pb::Button> BonusItem;
  std::shared_ptr<pb::VisualElement> BonusPattern, BonusBadge, BonusGlow;
  std::shared_ptr<pb::Label> BonusDescription;
  std::shared_ptr<pb::VisualElement> Footer;
  std::shared_ptr<pb::VisualElement> FooterMid, FooterRightFree, FooterRightPremium;
  std::shared_ptr<pb::Button> CloseButton;
  std::shared_ptr<pb::VisualElement> ValueBadge;
  std::shared_ptr<pb::Button> PurchaseButton;
  std::shared_ptr<pb::VisualElement> PurchasePattern;  ///< "bg-pattern"
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;
  std::shared_ptr<pb::VisualElement> SafeAreaMid, SafeAreaRightFree, SafeAreaRightPremium;

  /// The rows in tier order, with the per-tier lists the animation walks.
  std::vector<BattlePassRow> Rows;
  std::vector<std::shared_ptr<pb::VisualElement>> FreePatterns, PremiumPatterns;
  std::vector<std::shared_ptr<pb::VisualElement>> FreeBadges, PremiumBadges;
  std::vector<std::shared_ptr<pb::VisualElement>> FreeGlows, PremiumGlows;

  /// Removes every row from the row container but the unlock row.
  void ClearTiers();
  /// Appends the row of tier `index` of a track of `count` tiers.
  void AddTier(const BattlePassTierConfig& tier, int index, int count);
  /// The row named "row-{tier}" in the row container; null when there is none.
  std::shared_ptr<pb::VisualElement> FindRow(int tier) const;
  /// A card's first icon, or its second one (`secondary`); null when the row is missing.
  std::shared_ptr<pb::VisualElement> FindOrigin(int tier, bool premium, bool secondary) const;
  void SetColor(pb::VisualElement& card, BattlePassItemColor color) const;
  void RemoveColor(pb::VisualElement& card) const;

  static void Describe(pb::Fields<BattlePassViewElements>& f) {
    f.Field("_rowTemplate", &BattlePassViewElements::_rowTemplate);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const std::function<void(IBatltePassViewEvents&)>& call);
  void ApplyInsets();
  void OnCardClick(const pb::VisualElement& card);

  std::string _rowTemplate;  ///< content path of the row document
  std::vector<std::string> _colorClasses;
  std::vector<pb::Subscription> _listeners;
  std::vector<pb::Subscription> _rowListeners;  ///< the cards', kept while the rows are
};

}  // namespace planetbot
