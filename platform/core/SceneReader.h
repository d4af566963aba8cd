#pragma once

// Builds objects from content JSON.
//
// A scene file ("Game/Scenes/Game.json") holds {"objects": [ <object>, ... ]}; a template
// file ("Prefabs/Coin.json") holds {"object": <object>}. An object is
//
//   { "id": "gameplay",                 // optional: how other entries of the file refer to it
//     "name": "Gameplay", "tag": "Player", "layer": "Players", "active": true, "static": false,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],   // local; rotation in Euler
//     degrees "prefab": "Prefabs/Robot",        // optional: start from a template, then apply what follows
//     "components": [ { "type": "Gameplay", "enabled": true, "fields": { "RespawnDelay": 1.5,
//                       "Player": "robot", "OnWin": [ {"target": "hud", "component": "ScreenSpaceUI",
//                       "method": "OnWin"} ] } } ],
//     "children": [ <object>, ... ] }
//
// With "prefab", each component entry changes the fields of the template's first component
// of that type (or adds one). References name ids of the same file; ids inside a template
// are its own.
//
// A missing file, malformed JSON or an unknown component type fails the whole load cleanly
// (ContentError naming the file and object; nothing is left behind). A dangling reference,
// an unknown field or a value of the wrong type is logged as an error naming the file,
// object and field, and leaves the field at its default.

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {

class Engine;
class GameObject;
class Scene;

class SceneReader {
 public:
  /// Builds every object of a parsed scene file into `scene` and wakes them.
  /// Returns the problems reported (empty when clean).
  static std::vector<std::string> BuildScene(Engine& engine, const Json& data, const std::string& file,
                                             Scene& scene);
  static GameObject* InstantiateTemplate(Engine& engine, const std::string& path, GameObject* parent,
                                         const Vector3* position, const Quaternion* rotation);
  static GameObject* Clone(Engine& engine, const GameObject& original, GameObject* parent,
                           const Vector3& position, const Quaternion& rotation);
  /// Writes an object tree in the content format (ids are given to objects of the tree).
  static Json WriteObject(const GameObject& object);
  static void ClearTemplateCache();
};

}  // namespace pb
