/*
 * Supplies two small components for engine tests: one journals its lifecycle callbacks and exposes
 * described fields, event lists and methods, the other counts update ticks. The journal is shared
 * by the whole process, so entries pile up across tests until a caller clears them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/EventList.h"

namespace coretest {

/// Records every lifecycle callback into a shared journal.
inline std::vector<std::string>& Journal() {
  // Since the function is inline, this static is one object across all translation units, and test
  // code sees the entries that components wrote.
  static std::vector<std::string> j;
  return j;
}

class Recorder : public pb::Component {
 public:
  std::string Label = "r";
  int Value = 0;
  pb::Handle<pb::GameObject> Other;
  pb::Handle<Recorder> Peer;
  pb::EventList<> OnFired;
  pb::EventList<int> OnNumber;
  int Hits = 0;
  int LastNumber = 0;

  void Hit() { ++Hits; }
  void Number(int n) { LastNumber = n; }
  void Fire() { OnFired.Invoke(); }

  static void Describe(pb::Fields<Recorder>& f) {
    f.Field("Label", &Recorder::Label)
        .Field("Value", &Recorder::Value)
        .Field("Other", &Recorder::Other)
        .Field("Peer", &Recorder::Peer)
        .Field("OnFired", &Recorder::OnFired)
        .Field("OnNumber", &Recorder::OnNumber);
    f.Method("Hit", &Recorder::Hit).Method("Number", &Recorder::Number);
  }

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start:" + std::to_string(Value)); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  // With the defaults, Start is journalled as "r.Start:0"; distinct labels keep several recorders
  // apart.
  void Log(const std::string& what) { Journal().push_back(Label + "." + what); }
};

class FixedCounter : public pb::Component {
 public:
  int Fixed = 0;
  int Updates = 0;

 protected:
  void FixedUpdate() override { ++Fixed; }
  void Update() override { ++Updates; }
};

}  // namespace coretest
