/*
 * Declares a bridge that content can open by method name and code can query; opening is one-way,
 * as nothing here clears the flag.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A bridge whose two halves swing open once.
class MechanicalBridge : public pb::Component {
 public:
  void Open();
  // True from the start of the swing, so the halves may still be moving.
  bool IsOpen() const { return _open; }

  static void Describe(pb::Fields<MechanicalBridge>& f) {
    f.Field("_bridgePart1", &MechanicalBridge::_bridgePart1)
        .Field("_bridgePart2", &MechanicalBridge::_bridgePart2);
    f.Method("Open", &MechanicalBridge::Open);
  }

 private:
  pb::Handle<pb::GameObject> _bridgePart1;
  pb::Handle<pb::GameObject> _bridgePart2;
  bool _open = false;
};

}  // namespace planetbot
