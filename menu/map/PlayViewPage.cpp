/*
 * Turns a level's progress into what one map page shows. BindPage is the entry for data: it sets
 * the lock first, then passes the stage and power state on to the helpers that colour segments,
 * place labels and choose between the plain and the warning power display. Update separately
 * compares the lock and the externally set IsCurrentPage with the running state, and starts or
 * pauses the two picture tweens made in Start. The page's index is set apart from its data, so a
 * reused page needs both SetIndex and BindPage.
 */
#include "menu/map/PlayViewPage.h"

#include "platform/canvas/CanvasLayoutSystem.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PlayViewPage);

namespace {

void SetActive(pb::Component* component, bool active) {
  if (component) component->GetGameObject().SetActive(active);
}

// Builds an endless swing of the rect's height between its present value and the target; Yoyo runs
// every second loop backwards, so one duration covers half a cycle.
pb::Tween Bob(pb::RectTransform& rect, float to, float duration, pb::Ease ease) {
  // The callbacks hold a handle and test it on each use, because the tween may still be asked for
  // a value after the rect is gone.
  pb::Handle<pb::RectTransform> target(&rect);
  return pb::Tweens::To([target] { return target ? target->AnchoredPosition.y : 0.0f; },
                        [target](const float& y) {
                          if (target) target->AnchoredPosition.y = y;
                        },
                        to, duration)
      .SetEase(ease)
      .SetLoops(-1, pb::LoopType::Yoyo)
      .SetTarget(&rect, &rect);
}

}  // namespace

void PlayViewPage::Awake() {
  _rectTransform = GetComponent<pb::RectTransform>();
}

void PlayViewPage::Start() {
  if (auto* picture = _diorama1.Get())
    if (auto* rect = picture->GetRectTransform()) {
      _diorama1Tween = Bob(*rect, _dioramaOffset, _dioramaDuration, _dioramaEase);
      // Paused to match _animating, which starts out false; Update resumes it once the page is
      // current and unlocked.
      _diorama1Tween.Pause();
    }
  if (auto* picture = _diorama2.Get())
    if (auto* rect = picture->GetRectTransform()) {
      // The base height is set before the tween is built, so with the defaults the picture swings
      // between 4 and 8.
      rect->AnchoredPosition = {0, _diorama2Offset};
      _diorama2Tween = Bob(*rect, _diorama2Offset + _dioramaOffset, _dioramaDuration, _dioramaEase)
                           .SetDelay(_diorama2Delay);
      _diorama2Tween.Pause();
    }
}

void PlayViewPage::Update() {
  const bool animating = IsCurrentPage && !_locked;
  // The tweens are touched on a change of state alone, not on every frame.
  if (animating == _animating) return;
  _animating = animating;
  for (pb::Tween* tween : {&_diorama1Tween, &_diorama2Tween}) {
    if (animating)
      tween->Play();
    else
      tween->Pause();
  }
}

void PlayViewPage::OnDestroy() {
  // The swings loop without end, so they have to be stopped explicitly with the page.
  _diorama1Tween.Kill();
  _diorama2Tween.Kill();
}

void PlayViewPage::SetIndex(int index) {
  if (index == _pageIndex) return;
  _pageIndex = index;
  // The parent layout reads the page's index to find its slot, so a new index needs a new layout
  // pass. The shown data stays that of the old level until BindPage runs.
  if (auto* rect = _rectTransform.Get()) pb::CanvasLayoutSystem::MarkLayoutForRebuild(*rect);
}

void PlayViewPage::OnPowerClick() {
  // The flag is set while the low-power warning is shown; taps at other times raise nothing.
  if (_optimalPowerIcon) OnPowerIconClick.Raise();
}

void PlayViewPage::BindPage(int level, const LevelConfig& levelConfig, int currentLevel, int currentStage,
                            bool comingSoon, int optimalPower, int bossStage, bool battlePassLocked,
                            int hardStage, bool playerPowerLow, bool optimalPowerHidden) {
  ++_bindCount;
  if (levelConfig.Location) {
    if (auto* picture = _diorama1.Get()) picture->Sprite = levelConfig.Location->Diorama1;
    if (auto* picture = _diorama2.Get()) picture->Sprite = levelConfig.Location->Diorama2;
  }
  // Levels count from zero inside and from one on screen.
  if (auto* label = _level.Get()) label->Text = "Level " + pb::Format::D2(level + 1);
  // The current level itself is open; Update reads this flag to keep locked pages still.
  _locked = currentLevel < level;
  SetActive(_lock.Get(), _locked);
  const bool red = currentStage == bossStage || currentStage == hardStage;
  // The power warning concerns the stage about to be played, so it is limited to the current
  // level's page even though red is worked out for every page.
  BindOptimalPower(optimalPower, playerPowerLow, optimalPowerHidden, level == currentLevel && red);
  // Negative progress values leave the segments and the stage text as they were.
  if (currentLevel >= 0 && currentStage >= 0)
    BindStage(level, levelConfig, currentLevel, currentStage, comingSoon, red);

  // A negative stage means that the level has no boss stage; the hard stage below follows the same
  // rule.
  if (bossStage < 0) {
    SetActive(_bossIcon.Get(), false);
    SetActive(_bossText.Get(), false);
  } else {
    SetActive(_bossIcon.Get(), true);
    SetActive(_bossText.Get(), true);
    if (auto* icon = _bossIcon.Get()) PlaceOnSegment(icon->GetGameObject(), bossStage);
    if (auto* label = _bossText.Get()) {
      PlaceOnSegment(label->GetGameObject(), bossStage);
      SetLabelColor(*label, bossStage, currentStage, level, currentLevel);
    }
  }
  if (hardStage < 0) {
    SetActive(_hardText.Get(), false);
  } else {
    SetActive(_hardText.Get(), true);
    if (auto* label = _hardText.Get()) {
      PlaceOnSegment(label->GetGameObject(), hardStage);
      SetLabelColor(*label, hardStage, currentStage, level, currentLevel);
    }
  }
  if (auto* o = _battlePassPlaceholder1.Get()) o->SetActive(!battlePassLocked);
  if (auto* o = _battlePassPlaceholder2.Get()) o->SetActive(!battlePassLocked);
}

void PlayViewPage::BindOptimalPower(int optimalPower, bool playerPowerLow, bool hidden,
                                    bool hardOrBossStage) {
  // Cleared before the early return, so that a hidden power display also stops reacting to taps.
  _optimalPowerIcon = false;
  if (hidden) {
    SetActive(_powerLabel.Get(), false);
    SetActive(_powerValue.Get(), false);
    SetActive(_powerIcon.Get(), false);
    SetActive(_powerPadding.Get(), false);
    return;
  }
  SetActive(_powerLabel.Get(), true);
  const bool warning = playerPowerLow && hardOrBossStage;
  _optimalPowerIcon = warning;
  // While warning, the number moves to its own label beside the icon; otherwise it is part of this
  // text and the padding takes the place of both.
  if (auto* label = _powerLabel.Get())
    label->Text = warning ? std::string("Optimal Power:") : "Optimal Power: " + std::to_string(optimalPower);
  if (auto* value = _powerValue.Get()) value->Text = std::to_string(optimalPower);
  SetActive(_powerValue.Get(), warning);
  SetActive(_powerIcon.Get(), warning);
  SetActive(_powerPadding.Get(), !warning);
}

const std::string& PlayViewPage::Picture(SegmentColor color, int index, int count) const {
  const std::string* left = &_greyLeft;
  const std::string* mid = &_greyMid;
  const std::string* right = &_greyRight;
  switch (color) {
    case SegmentColor::Green:
      left = &_greenLeft, mid = &_greenMid, right = &_greenRight;
      break;
    case SegmentColor::Yellow:
      left = &_yellowLeft, mid = &_yellowMid, right = &_yellowRight;
      break;
    case SegmentColor::Red:
      left = &_redLeft, mid = &_redMid, right = &_redRight;
      break;
    case SegmentColor::Grey:
      break;
  }
  // The left end is tested first, so a bar with a single segment gets the left picture.
  if (index == 0) return *left;
  return index == count - 1 ? *right : *mid;
}

void PlayViewPage::BindStage(int level, const LevelConfig& levelConfig, int currentLevel, int currentStage,
                             bool comingSoon, bool red) {
  const int stageCount = static_cast<int>(levelConfig.Stages.size());
  // Segments beyond this level's stages are hidden; the last shown one takes the end picture.
  const int shown = std::min(stageCount, static_cast<int>(_bars.size()));
  for (int i = 0; i < static_cast<int>(_bars.size()); ++i) {
    auto* bar = _bars[i].Get();
    if (!bar) continue;
    bar->GetGameObject().SetActive(i < shown);
    if (i >= shown) continue;
    SegmentColor color = SegmentColor::Grey;
    // On the current level with currentStage = 2 of five stages, segments 0 and 1 are green, 2 is
    // yellow or red, and 3 and 4 are grey. Earlier levels are green throughout and later ones
    // grey, unless comingSoon turns everything green.
    if (level < currentLevel || comingSoon)
      color = SegmentColor::Green;
    else if (level == currentLevel)
      color = i < currentStage    ? SegmentColor::Green
              : i == currentStage ? (red ? SegmentColor::Red : SegmentColor::Yellow)
                                  : SegmentColor::Grey;
    bar->Sprite = Picture(color, i, shown);
  }
  auto* label = _stage.Get();
  if (!label) return;
  const std::string count = std::to_string(stageCount);
  if (level < currentLevel)
    label->Text = "Stage: " + count + "/" + count;
  else if (level > currentLevel)
    label->Text = "Stage: 0/" + count;
  else
    label->Text = "Stage: " + std::to_string(currentStage + 1) + "/" + count;
}

void PlayViewPage::SetLabelColor(pb::CanvasText& label, int labelStage, int currentStage, int labelLevel,
                                 int currentLevel) const {
  // Later levels keep this colour, as their segments are grey.
  pb::Color color = _labelColorOnGray;
  if (labelLevel < currentLevel)
    color = _labelColorOnGreen;
  else if (labelLevel == currentLevel)
    color = labelStage == currentStage  ? _labelColorOnRed
            : labelStage < currentStage ? _labelColorOnGreen
                                        : _labelColorOnGray;
  label.Color = color;
}

void PlayViewPage::PlaceOnSegment(pb::GameObject& object, int stage) const {
  // A stage without a segment leaves the object under its present parent.
  if (stage < 0 || stage >= static_cast<int>(_bars.size())) return;
  if (auto* bar = _bars[stage].Get()) object.SetParent(&bar->GetGameObject(), false);
}

}  // namespace planetbot
