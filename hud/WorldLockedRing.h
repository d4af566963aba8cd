#pragma once

#include <string>

#include "hud/WorldWidgetTweens.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Sequence.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

/// What the chest's and the workbench's rings share: a fill while the robot waits next to the
/// object that empties when it leaves, and a locked label that pops in with one shake per
/// approach and fades out. `Ring` is the level's interface of the one or the other.
template <class Ring>
class WorldLockedRing : public Ring {
 public:
  bool Complete() const override { return _progress >= 1; }
  bool Interacting() const override { return _interacting; }
  float Progress() const { return _progress; }
  bool LockedHidden() const { return _lockedHidden; }

  void SetInteracting(bool interacting) override {
    if (interacting == _interacting) return;
    _interacting = interacting;
    if (interacting) PlayLoadingStarted();
  }

  void ShowLocked() override {
    if (!_lockedHidden) return;
    _lockedHidden = false;
    if (auto* group = _lockedUI.Get()) {
      group->GetGameObject().SetActive(true);
      pb::Tweens::Kill(group);
      group->Alpha = 0;
      WorldWidgetTweens::FadeGroup(_lockedUI, 1, _lockedFadeDuration);
    }
    if (auto* rect = _lockedRect.Get()) {
      pb::Tweens::Kill(rect);
      auto shake = pb::Tweens::NewSequence();
      shake.Append(WorldWidgetTweens::AnchorX(_lockedRect, -_lockedMoveDelta, _lockedMoveDuration))
          .Append(WorldWidgetTweens::AnchorX(_lockedRect, _lockedMoveDelta, _lockedMoveDuration))
          .Append(WorldWidgetTweens::AnchorX(_lockedRect, 0, _lockedMoveDuration));
      shake.SetEase(_lockedMoveEase);
      shake.SetTarget(rect, &rect->GetGameObject());
    }
    PlayLocked();
  }

  void HideLocked() override {
    if (_lockedHidden) return;
    _lockedHidden = true;
    auto* group = _lockedUI.Get();
    if (!group) return;
    pb::Tweens::Kill(group);
    pb::Handle<pb::CanvasGroup> label = _lockedUI;
    WorldWidgetTweens::FadeGroup(_lockedUI, 0, _lockedFadeDuration).OnComplete([label] {
      if (auto* g = label.Get()) g->GetGameObject().SetActive(false);
    });
  }

  template <class T>
  static void DescribeRing(pb::Fields<T>& f) {
    f.template Field<pb::Vector3>("_positionOffset", &T::_positionOffset)
        .template Field<pb::Handle<pb::GameObject>>("_loaderUI", &T::_loaderUI)
        .template Field<pb::Handle<pb::CanvasImage>>("_progressImage", &T::_progressImage)
        .template Field<float>("_progressSpeed", &T::_progressSpeed)
        .template Field<pb::Handle<pb::CanvasGroup>>("_lockedUI", &T::_lockedUI)
        .template Field<pb::Handle<pb::RectTransform>>("_lockedRect", &T::_lockedRect)
        .template Field<pb::Handle<pb::CanvasText>>("_lockedText", &T::_lockedText)
        .template Field<float>("_lockedFadeDuration", &T::_lockedFadeDuration)
        .template Field<float>("_lockedMoveDuration", &T::_lockedMoveDuration)
        .template Field<float>("_lockedMoveDelta", &T::_lockedMoveDelta)
        .template Field<pb::Ease>("_lockedMoveEase", &T::_lockedMoveEase);
  }

 protected:
  explicit WorldLockedRing(pb::Vector3 positionOffset) : _positionOffset(positionOffset) {}

  virtual void PlayLoadingStarted() = 0;
  virtual void PlayLocked() = 0;

  void PlaceAt(const pb::Vector3& position) { this->GetTransform().SetPosition(position + _positionOffset); }

  void Start() override { ShowLoader(false); }

  void Update() override {
    if (!_interacting) {
      // The fill keeps its last amount until the next interaction redraws it.
      _progress = 0;
      ShowLoader(false);
      return;
    }
    _progress += _progressSpeed * pb::Time::DeltaTime();
    if (auto* image = _progressImage.Get()) image->SetFillAmount(_progress);
    ShowLoader(true);
  }

  void ShowLoader(bool shown) {
    if (auto* loader = _loaderUI.Get())
      if (loader->ActiveSelf() != shown) loader->SetActive(shown);
  }

  pb::Vector3 _positionOffset;  ///< world units above the object
  pb::Handle<pb::GameObject> _loaderUI;
  pb::Handle<pb::CanvasImage> _progressImage;
  float _progressSpeed = 1.25f;  ///< fill per second, > 0
  pb::Handle<pb::CanvasGroup> _lockedUI;
  pb::Handle<pb::RectTransform> _lockedRect;
  pb::Handle<pb::CanvasText> _lockedText;
  float _lockedFadeDuration = 0.15f;  ///< seconds of the label's fade in and out, >= 0
  float _lockedMoveDuration = 0.15f;  ///< seconds of each of the three shake moves, >= 0
  float _lockedMoveDelta = 0.75f;     ///< canvas units of the shake, either side
  pb::Ease _lockedMoveEase = pb::Ease::OutBounce;
  bool _interacting = false;
  float _progress = 0;
  bool _lockedHidden = true;
};

}  // namespace planetbot
