/*
 * Decides by the child count at the moment of the call, so children must be moved out first for
 * the object to go.
 */
#include "level/StaticGroup.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(StaticGroup);

void StaticGroup::Remove() {
  if (GetGameObject().ChildCount() > 0 || _doNotDestroy)
    pb::Object::Destroy(this);
  else
    pb::Object::Destroy(&GetGameObject());
}

}  // namespace planetbot
