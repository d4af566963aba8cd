#pragma once

#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// What the rank-up reveal's elements deliver to the components of their object.
class IRankUpViewEvents {
 public:
  virtual ~IRankUpViewEvents() = default;
  virtual void OnCloseClick() = 0;
};

/// The rank-up reveal's named elements. While enabled it keeps the content clear of the safe
/// area and delivers taps on the content to every `IRankUpViewEvents` of its object.
class RankUpViewElements : public ViewElements {
 public:
  RankUpViewElements() : ViewElements("rank-up reveal") {}

  std::shared_ptr<pb::VisualElement> View;       ///< "rank-up-confirm-view"
  std::shared_ptr<pb::VisualElement> Container;  ///< "rank-up-container", tap to close
  std::shared_ptr<pb::VisualElement> SafeAreaTop;
  std::shared_ptr<pb::VisualElement> SafeAreaBottom;
  std::shared_ptr<pb::Label> TitleLabel;
  std::shared_ptr<pb::Label> CloseLabel;
  std::shared_ptr<pb::VisualElement> Icon;
  std::shared_ptr<pb::VisualElement> IconBorder;
  std::shared_ptr<pb::VisualElement> Thumbnail;
  std::shared_ptr<pb::Label> RankLabel;
  std::shared_ptr<pb::Label> RankTitle;
  std::shared_ptr<pb::VisualElement> Progress;
  std::shared_ptr<pb::VisualElement> ContentContainer;  ///< shaken at the reveal
  std::shared_ptr<pb::VisualElement> Stats;             ///< slides in
  std::shared_ptr<pb::VisualElement> Stat1;
  std::shared_ptr<pb::Label> Stat1Text;
  std::shared_ptr<pb::VisualElement> Stat2;
  std::shared_ptr<pb::Label> Stat2Text;
  std::shared_ptr<pb::VisualElement> ScreenFlashOverlay;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
