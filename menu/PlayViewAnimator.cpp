/*
 * Moves the play tab's patterns and badges and blends the play button's look while the level map
 * scrolls. In each Update, ComputeLook turns the scroll position into colours, opacities and a
 * title size, and AnimatePlayButton writes them to the elements. Icons and title text cannot be
 * blended, so SetCurrentPage switches them when the nearest page changes. CurrentLevel and
 * ComingSoon are inputs that PlayViewController writes when it binds the profile.
 */
#include "menu/PlayViewAnimator.h"

#include <array>
#include <cmath>

#include "menu/PlayViewElements.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayViewAnimator);

namespace {

enum class PageKind { Completed, Current, Upcoming };

PageKind KindOf(int page, int current) {
  return page < current ? PageKind::Completed : page == current ? PageKind::Current : PageKind::Upcoming;
}

}  // namespace

void PlayViewAnimator::Awake() {
  BadgeClockAnimator::Awake();
  _elements = GetComponent<PlayViewElements>();
}

void PlayViewAnimator::Update() {
  auto* elements = _elements.Get();
  // The Animate methods dereference _elements and its parts without further tests, so they may run
  // only after this check.
  if (!AnimateView || !elements || !elements->RootElement) return;
  AnimatePatterns();
  AnimatePlayButton();
  AnimateBadges();
}

void PlayViewAnimator::AnimatePatterns() {
  PlayViewElements& e = *_elements;
  // Scaling by the frame time keeps the speed independent of the frame rate: at -160 a frame of
  // 0.05 seconds moves the pattern by -8 pixels.
  _playButtonTextureOffset += _playButtonTextureSpeed * pb::Time::DeltaTime();
  e.PlayButtonPattern->SetBackgroundPositionX(pb::StyleLength::Px(_playButtonTextureOffset));
  // A hidden pass pattern is skipped, but it shares the button's offset and so is in step again as
  // soon as it is displayed.
  if (e.BattlePassPattern->Resolved().Display != pb::DisplayStyle::None)
    e.BattlePassPattern->SetBackgroundPositionX(pb::StyleLength::Px(_playButtonTextureOffset));
}

// Blends the looks of the two pages around the scroll position. With 5 pages and a position of
// 0.3, x is 1.2, so p1 is 1, p2 is 2 and t is 0.2. If page 1 is the current level, the pattern
// opacity is 0.8 and the title size, going from 84 to 54, is 78.
PlayViewAnimator::ButtonLook PlayViewAnimator::ComputeLook(float normalizedPosition, int pageCount) const {
  const int n = std::max(pageCount, 1);
  const int c = CurrentLevel;
  // One page has no width to divide by: it is always page 0.
  const float x = n > 1 ? normalizedPosition * static_cast<float>(n - 1) : 0.0f;
  // The clamps keep both pages valid when the position leaves 0 to 1: with 5 pages, 1.1 gives x =
  // 4.4, and both pages become 4. Equal pages take t = 0, which also avoids dividing by zero.
  const int p1 = pb::Mathf::Clamp(static_cast<int>(std::floor(x)), 0, n - 1);
  const int p2 = pb::Mathf::Clamp(static_cast<int>(std::ceil(x)), 0, n - 1);
  const float t = p1 == p2 ? 0.0f : pb::Mathf::Clamp01((x - p1) / static_cast<float>(p2 - p1));
  auto lerp = [t](float a, float b) { return a + t * (b - a); };
  auto lerpColor = [t](const pb::Color& a, const pb::Color& b) { return a + t * (b - a); };
  auto background = [&](int p) {
    switch (KindOf(p, c)) {
      case PageKind::Current:
        return _playButtonBackgroundYellow;
      case PageKind::Completed:
        return _playButtonBackgroundGreen;
      default:
        return _playButtonBackgroundGrey;
    }
  };
  auto outline = [&](int p) { return p < c ? _playButtonOutlineGreen : _playButtonOutlineYellow; };
  auto size = [&](int p) { return p == c ? _playButtonTitleLarge : _playButtonTitleSmall; };

  ButtonLook look;
  look.RoundedPage = static_cast<int>(pb::Format::RoundHalfEven(x));
  look.PatternOpacity = lerp(p1 == c ? 1.0f : 0.0f, p2 == c ? 1.0f : 0.0f);
  look.Background = lerpColor(background(p1), background(p2));
  // The outline is opaque up to the current level's page and fades out towards the first upcoming
  // one.
  look.OutlineOpacity = lerp(p1 > c ? 0.0f : 1.0f, p2 > c ? 0.0f : 1.0f);
  look.Outline = lerpColor(outline(p1), outline(p2));
  // Between pages of different kinds the title fades to 0 at the midpoint, where its text changes:
  // t = 0.4 gives 0.5, and t = 0.3 or less gives 1. Pages of the same kind share their text, so no
  // fade is needed.
  look.TitleAlpha = KindOf(p1, c) == KindOf(p2, c) ? 1.0f : pb::Mathf::Clamp01(5 * std::abs(t - 0.5f));
  pb::Color title = KindOf(look.RoundedPage, c) == PageKind::Current     ? _playButtonTitleGrey80
                    : KindOf(look.RoundedPage, c) == PageKind::Completed ? _playButtonTitleWhite
                                                                         : _playButtonTitleGrey70;
  title.w = look.TitleAlpha;
  look.Title = title;
  look.TitleSize = lerp(size(p1), size(p2));
  return look;
}

std::string PlayViewAnimator::TitleText(int page) const {
  if (page == CurrentLevel) return ComingSoon ? "COMING SOON" : "PLAY";
  if (page < CurrentLevel) return "COMPLETED";
  // Pages count from 0 and the title from 1, hence the added 1. It names the current level, which
  // has to be cleared first, and not the page being viewed.
  return "CLEAR LEVEL " + pb::Format::D2(CurrentLevel + 1);
}

void PlayViewAnimator::AnimatePlayButton() {
  PlayViewElements& e = *_elements;
  // Without a story there is one page, and without a scroll view the position is 0; either way the
  // button takes the look of page 0.
  const int n = _storyConfig ? static_cast<int>(_storyConfig->Levels.size()) : 1;
  auto* scroll = _scrollRect.Get();
  const ButtonLook look = ComputeLook(scroll ? scroll->HorizontalNormalizedPosition() : 0.0f, n);
  e.PlayButtonPattern->SetOpacity(look.PatternOpacity);
  e.PlayButtonMask->SetBackgroundImageTint(look.Background);
  e.PlayButtonOutline->SetOpacity(look.OutlineOpacity);
  e.PlayButtonOutline->SetBackgroundImageTint(look.Outline);
  e.PlayButtonTitle->SetTextColor(look.Title);
  e.PlayButtonTitle->SetFontSize(look.TitleSize);
  e.PlayButtonIconArrow->SetOpacity(look.TitleAlpha);
  e.PlayButtonIconCheck->SetOpacity(look.TitleAlpha);
  SetCurrentPage(look.RoundedPage);
}

void PlayViewAnimator::SetCurrentPage(int page) {
  // Text and display modes are written only when the page changes. _currentPage starts at -1, so
  // arriving at page 0 in the first frame counts as a change.
  if (page == _currentPage) return;
  _currentPage = page;
  PlayViewElements& e = *_elements;
  e.PlayButtonIconArrow->SetDisplay(page > CurrentLevel ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
  e.PlayButtonIconCheck->SetDisplay(page < CurrentLevel ? pb::DisplayStyle::Flex : pb::DisplayStyle::None);
  e.PlayButtonTitle->SetText(TitleText(page));
}

void PlayViewAnimator::AnimateBadges() {
  PlayViewElements& e = *_elements;
  BounceBadges(std::array{e.StarterPackBadge.get(), e.FrioPackBadge.get(), e.TarenPackBadge.get(),
                          e.BattlePassBadge.get(), e.NoAdsBadge.get(), e.TasksBadge.get()});
}

}  // namespace planetbot
