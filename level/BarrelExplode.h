#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/EventList.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The debris a barrel leaves: its pieces are thrown apart and a blast effect plays a while.
class BarrelExplode : public pb::Component {
 public:
  pb::EventList<> OnExplode;  ///< listeners assigned in content

  void Play();

  static void Describe(pb::Fields<BarrelExplode>& f) {
    f.Field("OnExplode", &BarrelExplode::OnExplode)
        .Field("_model", &BarrelExplode::_model)
        .Field("_explosionPoint", &BarrelExplode::_explosionPoint)
        .Field("_minForce", &BarrelExplode::_minForce)
        .Field("_maxForce", &BarrelExplode::_maxForce)
        .Field("_radius", &BarrelExplode::_radius)
        .Field("_explosionTemplate", &BarrelExplode::_explosionTemplate);
    f.Method("Play", &BarrelExplode::Play);
  }

 private:
  pb::Handle<pb::GameObject> _model;
  pb::Handle<pb::GameObject> _explosionPoint;
  float _minForce = 250;  ///< explosion force per piece
  float _maxForce = 450;  ///< >= _minForce
  float _radius = 10;     ///< metres
  pb::Prefab _explosionTemplate;
};

}  // namespace planetbot
