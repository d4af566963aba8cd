#pragma once

#include <memory>

#include "hud/BadgeClockAnimator.h"
#include "menu/PlayViewElements.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/StoryConfig.h"

namespace planetbot {

/// The play tab's motion while it is shown: the scrolling patterns, the play button's look
/// following the map between pages (colours, outline, title size and fade, icons and text),
/// and the offer badges bobbing with the menu's badge clock.
class PlayViewAnimator : public BadgeClockAnimator {
 public:
  PlayViewAnimator() : BadgeClockAnimator(10) {}

  int CurrentLevel = 1;  ///< the current level's page, written by the play tab
  bool ComingSoon = false;

  /// The look of the play button at a fractional page `x`, for a current level `c`.
  struct ButtonLook {
    float PatternOpacity = 0;
    pb::Color Background{0, 0, 0, 0};
    float OutlineOpacity = 0;
    pb::Color Outline{0, 0, 0, 0};
    float TitleAlpha = 1;
    pb::Color Title{0, 0, 0, 0};
    float TitleSize = 0;
    int RoundedPage = 0;
  };
  ButtonLook ComputeLook(float normalizedPosition, int pageCount) const;
  /// The title text of a rounded page.
  std::string TitleText(int page) const;

  static void Describe(pb::Fields<PlayViewAnimator>& f) {
    f.Field("_storyConfig", &PlayViewAnimator::_storyConfig)
        .Field("_scrollRect", &PlayViewAnimator::_scrollRect)
        .Field("_playButtonTextureSpeed", &PlayViewAnimator::_playButtonTextureSpeed)
        .Field("_playButtonBackgroundYellow", &PlayViewAnimator::_playButtonBackgroundYellow)
        .Field("_playButtonBackgroundGreen", &PlayViewAnimator::_playButtonBackgroundGreen)
        .Field("_playButtonBackgroundGrey", &PlayViewAnimator::_playButtonBackgroundGrey)
        .Field("_playButtonOutlineYellow", &PlayViewAnimator::_playButtonOutlineYellow)
        .Field("_playButtonOutlineGreen", &PlayViewAnimator::_playButtonOutlineGreen)
        .Field("_playButtonTitleWhite", &PlayViewAnimator::_playButtonTitleWhite)
        .Field("_playButtonTitleGrey80", &PlayViewAnimator::_playButtonTitleGrey80)
        .Field("_playButtonTitleGrey70", &PlayViewAnimator::_playButtonTitleGrey70)
        .Field("_playButtonTitleLarge", &PlayViewAnimator::_playButtonTitleLarge)
        .Field("_playButtonTitleSmall", &PlayViewAnimator::_playButtonTitleSmall)
        .Field<float>("_packBadgeOffset", &PlayViewAnimator::_badgeOffset);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void AnimatePatterns();
  void AnimatePlayButton();
  void AnimateBadges();
  void SetCurrentPage(int page);

  std::shared_ptr<const StoryConfig> _storyConfig;
  pb::Handle<pb::CanvasScrollRect> _scrollRect;  ///< the level map's scroll view
  float _playButtonTextureSpeed = -160;          ///< pixels per second
  pb::Color _playButtonBackgroundYellow{1, 1, 1, 1};
  pb::Color _playButtonBackgroundGreen{1, 1, 1, 1};
  pb::Color _playButtonBackgroundGrey{1, 1, 1, 1};
  pb::Color _playButtonOutlineYellow{1, 1, 1, 1};
  pb::Color _playButtonOutlineGreen{1, 1, 1, 1};
  pb::Color _playButtonTitleWhite{1, 1, 1, 1};
  pb::Color _playButtonTitleGrey80{1, 1, 1, 1};
  pb::Color _playButtonTitleGrey70{1, 1, 1, 1};
  float _playButtonTitleLarge = 84;  ///< font size on the current level's page
  float _playButtonTitleSmall = 54;  ///< font size on the others

  pb::Handle<PlayViewElements> _elements;
  float _playButtonTextureOffset = 0;
  int _currentPage = -1;
};

}  // namespace planetbot
