#pragma once

#include <string>

namespace pb {
class GameObject;
}

namespace planetbot {

/// "Scene/Root/Child/Object": the scene's name, then the names from the root down to the
/// object. Used in warning messages.
std::string GetPathInHierarchy(const pb::GameObject& object);

}  // namespace planetbot
