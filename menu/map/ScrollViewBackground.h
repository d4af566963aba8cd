#pragma once

#include <memory>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/canvas/CanvasText.h"
#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

/// The level map's background: a two-colour gradient blending the colours of the two levels
/// nearest the scroll position, the location's name (fading out halfway between two pages)
/// and the reward-track spacers.
class ScrollViewBackground : public pb::Component {
 public:
  static constexpr const char* ColorStartName = "_ColorStart";
  static constexpr const char* ColorEndName = "_ColorEnd";

  void BindView();

  static void Describe(pb::Fields<ScrollViewBackground>& f) {
    f.Field("_storyConfig", &ScrollViewBackground::_storyConfig)
        .Field("_lockingConfig", &ScrollViewBackground::_lockingConfig)
        .Field("_scrollRect", &ScrollViewBackground::_scrollRect)
        .Field("_planet", &ScrollViewBackground::_planet)
        .Field("_shadow", &ScrollViewBackground::_shadow)
        .Field("_battlePassPlaceholder1", &ScrollViewBackground::_battlePassPlaceholder1)
        .Field("_battlePassPlaceholder2", &ScrollViewBackground::_battlePassPlaceholder2);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<const StoryConfig> _storyConfig;
  std::shared_ptr<const LockingConfig> _lockingConfig;
  pb::Handle<pb::CanvasScrollRect> _scrollRect;
  pb::Handle<pb::CanvasText> _planet;
  pb::Handle<pb::CanvasImage> _shadow;
  pb::Handle<pb::GameObject> _battlePassPlaceholder1, _battlePassPlaceholder2;
  pb::Handle<pb::CanvasImage> _image;
  pb::Material* _material = nullptr;  // the image's own copy, which lives as long as the image
  int _currentPage = -1;
  bool _started = false;
  pb::Subscription _dataUpdated;
};

}  // namespace planetbot
