/*
 * `Remove` destroys this marker component, not the game object carrying it.
 */
#include "level/DynamicObject.h"

#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(DynamicObject);

void DynamicObject::Remove() {
  pb::Object::Destroy(this);
}

}  // namespace planetbot
