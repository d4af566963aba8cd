/*
 * Plays the rank-up reveal as a chain of tweens, in which the completion of one icon step starts
 * the next. Reveal starts the chain, the third step sets off the colours, texts, flash, shake and
 * sound, and after the last step an endless loop takes over and RevealComplete becomes true.
 * RankUpViewController reads that flag before it lets the screen close. Reset stops everything and
 * puts the elements back to their look before a reveal. The Update methods take a hidden flag that
 * picks between the looks before and after the reveal moment.
 */
#include "menu/RankUpViewAnimator.h"

#include "foundation/audio/AudioFeedbackEvents.h"
#include "foundation/effects/VisualElementShaker.h"
#include "hud/GlobalColors.h"
#include "menu/RankUpViewElements.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Tweens.h"
#include "rules/catalogue/InventoryItem.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RankUpViewAnimator);

// The flash, the rank label's delay and the icon's starting scale can be set from outside; the
// step table and the breathing loop are not published and change only in code.
void RankUpViewAnimator::Describe(pb::Fields<RankUpViewAnimator>& f) {
  f.Field("_rankLabelStepDuration", &RankUpViewAnimator::_rankLabelStepDuration)
      .Field("_iconScale0", &RankUpViewAnimator::_iconScale0)
      .Field("_screenFlashDurationIn", &RankUpViewAnimator::_screenFlashDurationIn)
      .Field("_screenFlashDurationOut", &RankUpViewAnimator::_screenFlashDurationOut)
      .Field("_screenFlashOpacity", &RankUpViewAnimator::_screenFlashOpacity);
}

void RankUpViewAnimator::Awake() {
  _shaker = GetGameObject().GetComponent<VisualElementShaker>();
  _elements = GetGameObject().GetComponent<RankUpViewElements>();
  _globalColors = GlobalColors::Find(*this);
}

void RankUpViewAnimator::Start() {
  auto* e = _elements.Get();
  if (auto* shaker = _shaker.Get(); shaker && e && e->RootElement) shaker->Element = e->ContentContainer;
}

void RankUpViewAnimator::OnDestroy() {
  // The tweens die with their owner; the endless one is also dropped here.
  _iconTween.Kill();
  pb::Tweens::Kill(this);
}

// Tags the tween with this component as its target, which is what Tweens::Kill(this) goes by. A
// tween started without it would keep running through Reset and go on writing to the elements.
pb::Tween RankUpViewAnimator::Own(pb::Tween tween) {
  tween.SetTarget(this, this);
  return tween;
}

void RankUpViewAnimator::Reset() {
  // Raised before the kills, so a completion callback that still arrives finds a different
  // generation and does nothing.
  ++_generation;
  _iconTween.Kill();
  _iconTween = {};
  pb::Tweens::Kill(this);
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  UpdateTitleLabel(true, false);
  UpdateIcon(true, 0);
  UpdateCloseLabel(true);
  if (_globalColors) e->RankLabel->SetTextColor(_globalColors->CommonColor());
  UpdateProgress(true, 0);
  UpdateStats(true);
  // Close taps are refused again until the next reveal has run to its end.
  RevealComplete = false;
  // Without the class, the bar can be placed at the old rank unanimated; Reveal adds it back
  // before the reveal moment moves the bar.
  e->Progress->RemoveClass(progressAnimatedClass);
  e->ScreenFlashOverlay->SetOpacity(0);
}

// Here hidden means the result is not out yet: the label stays visible and only its wording
// changes.
void RankUpViewAnimator::UpdateTitleLabel(bool hidden, bool unlocked) {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  if (hidden)
    e->TitleLabel->SetText(unlocked ? "UNLOCKING..." : "RANKING UP...");
  else
    e->TitleLabel->SetText(unlocked ? "GEAR UNLOCKED" : "RANK UP SUCCESSFUL");
}

void RankUpViewAnimator::UpdateIcon(bool hidden, int rank) {
  auto* e = _elements.Get();
  if (!e || !e->RootElement || !_globalColors) return;
  if (hidden) {
    e->IconBorder->SetBackgroundImageTint(_globalColors->CommonColor());
    e->Icon->SetBackgroundImageTint(_globalColors->CommonTranslucentColor());
  } else {
    e->IconBorder->SetBackgroundImageTint(_globalColors->GetRarityColor(rank));
    e->Icon->SetBackgroundImageTint(_globalColors->GetTranslucentRarityColor(rank));
  }
}

// Only the opacity changes. What refuses an early tap is RevealComplete, not the label's
// invisibility.
void RankUpViewAnimator::UpdateCloseLabel(bool hidden) {
  if (auto* e = _elements.Get(); e && e->RootElement) e->CloseLabel->SetOpacity(hidden ? 0 : 1);
}

void RankUpViewAnimator::UpdateRankLabel(bool hidden, int rank) {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  if (hidden) {
    e->RankLabel->SetScale(0);
    return;
  }
  e->RankLabel->SetText(InventoryItem::GetRarity(rank, true));
  if (_globalColors) e->RankLabel->SetTextColor(_globalColors->GetRarityColor(rank));
  e->RankLabel->SetScale(1);
}

void RankUpViewAnimator::UpdateProgress(bool hidden, int rank) {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  if (hidden) {
    if (_globalColors) e->Progress->SetBackgroundColor(_globalColors->CommonColor());
    e->Progress->SetScale(pb::Vector2{0, 1});
    return;
  }
  if (_globalColors) e->Progress->SetBackgroundColor(_globalColors->GetRarityColor(rank));
  // The bar fills by horizontal scale. The cast keeps the division in floating point: if MaxRank
  // were 5, rank 2 would give 0.4, where integers would give 0.
  e->Progress->SetScale(pb::Vector2{static_cast<float>(rank) / InventoryItem::MaxRank, 1});
}

void RankUpViewAnimator::UpdateStats(bool hidden) {
  // Hidden stats sit one full height of their own above their place and return to 0 at the reveal
  // moment.
  if (auto* e = _elements.Get(); e && e->RootElement) e->Stats->SetTranslatePercent(0, hidden ? -100 : 0);
}

void RankUpViewAnimator::UpdateIconScale() {
  if (auto* e = _elements.Get(); e && e->RootElement) e->Icon->SetScale(_iconScale);
}

void RankUpViewAnimator::Reveal(int rank) {
  auto* e = _elements.Get();
  if (!e || !e->RootElement) return;
  // The starting scale is written to the icon before the first tween, so no frame shows the scale
  // left over from an earlier run.
  _iconScale = _iconScale0;
  UpdateTitleLabel(true, rank == 1);
  UpdateIconScale();
  e->Progress->AddClass(progressAnimatedClass);
  RunStep(0, rank);
}

// One icon tween runs at a time, starting from whatever _iconScale holds. Indices 0 to 8 play the
// nine steps, whose durations add up to 2.8; index 9 equals the table's size and starts the loop,
// which swings between the last step's 1.0 and 0.95.
void RankUpViewAnimator::RunStep(int index, int rank) {
  const int generation = _generation;
  if (index == static_cast<int>(_steps.size())) {
    // Settled: the icon keeps breathing until the screen is closed.
    _iconTween = Own(pb::Tweens::To([this] { return _iconScale; },
                                    [this](const float& v) {
                                      _iconScale = v;
                                      UpdateIconScale();
                                    },
                                    _loop.Scale, _loop.Duration))
                     .SetEase(_loop.Ease)
                     .SetLoops(-1, pb::LoopType::Yoyo);
    RevealComplete = true;
    UpdateCloseLabel(false);
    return;
  }
  // Index 2 is reached when the first two steps are done, 0.3 + 0.3 = 0.6 into the sequence. The
  // icon is then at its smallest, 0.35, so the new colours appear just as it springs back to 1.2.
  if (index == 2) RevealMoment(rank);
  const Step& step = _steps[static_cast<size_t>(index)];
  Own(pb::Tweens::To([this] { return _iconScale; },
                     [this](const float& v) {
                       _iconScale = v;
                       UpdateIconScale();
                     },
                     step.Scale, step.Duration))
      .SetEase(step.Ease)
      .OnComplete([this, generation, index, rank] {
        // The generation was captured when the step began. If that was 4 and Reset has since made
        // it 5, the chain ends here instead of running on into a closed screen.
        if (generation == _generation) RunStep(index + 1, rank);
      });
}

void RankUpViewAnimator::RevealMoment(int rank) {
  const int generation = _generation;
  UpdateTitleLabel(false, rank == 1);
  UpdateIcon(false, rank);
  UpdateRankLabel(true, rank);
  // A tween used as a timer: its setter does nothing and only its duration counts. Going through
  // Own means Reset cancels the wait along with the rest.
  Own(pb::Tweens::To([] { return 0.0f; }, [](const float&) {}, 1, _rankLabelStepDuration))
      .SetEase(pb::Ease::Linear)
      .OnComplete([this, generation, rank] {
        if (generation == _generation) UpdateRankLabel(false, rank);
      });
  UpdateProgress(false, rank);
  UpdateStats(false);
  ScreenFlash();
  if (auto* shaker = _shaker.Get()) shaker->Shake();
  if (auto* audio = AudioFeedbackEvents::Instance()) audio->OnRankUpRarity(rank);
}

void RankUpViewAnimator::ScreenFlash() {
  const int generation = _generation;
  // The tween reads its start value from this field, so clearing it makes the flash rise from
  // zero.
  _overlayOpacity = 0;
  auto apply = [this](const float& v) {
    _overlayOpacity = v;
    if (auto* e = _elements.Get(); e && e->RootElement) e->ScreenFlashOverlay->SetOpacity(v);
  };
  Own(pb::Tweens::To([this] { return _overlayOpacity; }, apply, _screenFlashOpacity, _screenFlashDurationIn))
      .OnComplete([this, generation, apply] {
        // The fade-out begins only once the fade-in is complete. With the default values the
        // overlay rises to 0.5 in 0.1 and falls back to 0 in 0.3. The callback holds its own copy
        // of apply, because ScreenFlash has long returned by then.
        if (generation != _generation) return;
        Own(pb::Tweens::To([this] { return _overlayOpacity; }, apply, 0, _screenFlashDurationOut));
      });
}

}  // namespace planetbot
