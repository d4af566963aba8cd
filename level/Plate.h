#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace pb {
class BoxCollider;
}

namespace planetbot {

class PlateRing;

/// A pressure plate: standing still on it fills its ring and turns it on; it drains and
/// turns off again unless every plate of its section is on, which switches them off for good.
class Plate : public pb::Component {
 public:
  static inline pb::Event<Plate&> OnActivate;
  static inline pb::Event<Plate&> OnDeactivate;
  static inline pb::Event<Plate&> OnSwitchOff;

  /// The ring exists and is active.
  bool Active() const;
  /// The ring's fill, 0..1; 0 without a ring.
  float Progress() const;
  bool Activated() const { return _activated; }
  bool Off() const { return _off; }
  /// Switches the plate off for good, counting as on. Once only.
  void SwitchOff();

  static void Describe(pb::Fields<Plate>& f) {
    f.Field("SecondsToActivate", &Plate::_secondsToActivate)
        .Field("SecondsToDeactivate", &Plate::_secondsToDeactivate)
        .Field("ModelOn", &Plate::_modelOn)
        .Field("ModelOff", &Plate::_modelOff);
  }

  void OnTriggerEnter(pb::Collider& other) override;
  void OnTriggerExit(pb::Collider& other) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowModel(bool on);

  float _secondsToActivate = 2.5f;  ///< seconds of standing still, > 0
  float _secondsToDeactivate = 10;  ///< seconds an active plate stays on, > 0
  pb::Handle<pb::GameObject> _modelOn;
  pb::Handle<pb::GameObject> _modelOff;
  pb::Handle<pb::BoxCollider> _collider;
  bool _proximity = false;
  pb::Handle<PlateRing> _ui;
  bool _activated = false;
  bool _off = false;
  pb::Subscription _onGameStart;
};

}  // namespace planetbot
