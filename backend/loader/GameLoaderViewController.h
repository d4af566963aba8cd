#pragma once

#include <memory>

#include "foundation/time/SimpleTimer.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/ui/VisualElement.h"

namespace planetbot {

/// The cover of the level scene: shown while the level assembles, faded out by `Hide` once
/// the player exists, and then out of the layout. `OnSplashHidden` is raised once, when the
/// fade-out time is over; the scene content starts play from it.
class GameLoaderViewController : public pb::Component {
 public:
  pb::EventList<> OnSplashHidden;  ///< listeners assigned in content

  /// The cover's "loader-view" element; null when the document has none.
  std::shared_ptr<pb::VisualElement> View;

  void Hide();
  bool Hidden() const { return _splashHidden; }

  static void Describe(pb::Fields<GameLoaderViewController>& f) {
    f.Field("_fadeOutTime", &GameLoaderViewController::_fadeOutTime)
        .Field("OnSplashHidden", &GameLoaderViewController::OnSplashHidden);
    f.Method("Hide", &GameLoaderViewController::Hide);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _fadeOutTime = 0.25f;  ///< seconds, >= 0; from `Hide` to `OnSplashHidden`
  SimpleTimerRef _fadeOutTimer;
  bool _hiding = false;
  bool _splashHidden = false;
  pb::Subscription _transitionListener;
};

}  // namespace planetbot
