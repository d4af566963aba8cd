/*
 * Turns content JSON into live object trees, and live trees back into JSON. BuildScene,
 * InstantiateTemplate and Clone each run a SceneBuilder inside Construct, which keeps a handle to
 * every object made so that a failure can remove them. Objects get their header values, components
 * and children first, then deferred work runs, and only after that does Wake activate the roots.
 * Clone is a write followed by a read: TreeWriter produces the JSON and BuildRoot builds from it.
 * Parsed templates stay in one shared cache until ClearTemplateCache.
 */
#include "platform/core/SceneReader.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace pb {
namespace {

std::map<std::string, std::shared_ptr<const Json>>& TemplateCache() {
  static std::map<std::string, std::shared_ptr<const Json>> cache;
  return cache;
}

// A path is cached only after its content passes the shape check, so a failed load is read again
// on the next call. The key is the path as passed, before Content::Resolve, so two spellings of
// one file get two entries.
std::shared_ptr<const Json> LoadTemplate(const std::string& path) {
  auto& cache = TemplateCache();
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  Json j = Content::ReadJson(path);
  if (!j.is_object() || !j.contains("object") || !j["object"].is_object())
    throw ContentError("Template " + Content::Resolve(path).string() + " must hold {\"object\": {...}}.");
  // Callers hold their own shared_ptr while building, so clearing the cache in the meantime does
  // not free the JSON they are walking.
  auto shared = std::make_shared<const Json>(std::move(j));
  cache[path] = shared;
  return shared;
}

}  // namespace

namespace detail {

/// Object ids of one file (a template instance has its own scope).
class SceneBuilder : public ReadContext {
 public:
  SceneBuilder(Engine& engine, std::string file) : ReadContext(std::move(file)), _engine(engine) {}

  static void Wake(GameObject& root) { root.RefreshActivation(); }
  static std::vector<std::unique_ptr<GameObject>>& Roots(Scene& scene) { return scene._roots; }
  // Goes newest first, so children, which are recorded after their parents, are unlinked before
  // them. A handle whose object is already gone yields null and is skipped.
  static void DestroyCreated(std::vector<Handle<GameObject>>& created) {
    for (auto it = created.rbegin(); it != created.rend(); ++it) {
      GameObject* go = it->Get();
      if (!go) continue;
      go->Unlink();
    }
  }

  GameObject* ResolveObject(const std::string& id) override {
    if (!id.empty() && id[0] == '@') {
      // "@slot:generation": an object outside the file (used when copying live objects)
      auto colon = id.find(':');
      if (colon == std::string::npos) return nullptr;
      try {
        // For "@12:3" the colon is at index 3, so slot is 12 and gen is 3. std::stoul throws on
        // text that is not a number or is out of range, and the catch turns that into null.
        uint32_t slot = static_cast<uint32_t>(std::stoul(id.substr(1, colon - 1)));
        uint32_t gen = static_cast<uint32_t>(std::stoul(id.substr(colon + 1)));
        return dynamic_cast<GameObject*>(detail::LookupHandle(slot, gen));
      } catch (...) {
        return nullptr;
      }
    }
    auto it = _ids.find(id);
    return it == _ids.end() ? nullptr : it->second.Get();
  }

  // Creates one object and then its subtree, depth first. Structural errors throw and leave the
  // cleanup to Construct, so a new object must be in created before any later step can fail.
  GameObject* Build(const Json& obj, Scene& scene, GameObject* parent,
                    std::vector<Handle<GameObject>>& created) {
    if (!obj.is_object())
      throw ContentError(File() + ": " + Where() + ": an object entry must be a JSON object.");
    std::string name = obj.value("name", std::string("GameObject"));
    Push(name);
    GameObject* go = nullptr;
    if (obj.contains("prefab")) {
      if (!obj["prefab"].is_string())
        throw ContentError(File() + ": " + Where() + ": \"prefab\" must be a template path.");
      std::string path = obj["prefab"].get<std::string>();
      auto tpl = LoadTemplate(path);
      // A separate builder gives the template its own id scope, so its ids cannot clash with those
      // of the outer file. Sharing the created list lets a later failure in the outer file remove
      // the template's objects too.
      SceneBuilder inner(_engine, Content::Resolve(path).string());
      go = inner.Build((*tpl)["object"], scene, parent, created);
      inner.RunDeferred();
      for (auto& p : inner.Problems()) _innerProblems.push_back(p);
      // name falls back to "GameObject", so without this check an entry lacking a name would
      // overwrite the template's.
      if (obj.contains("name")) go->SetName(name);
    } else {
      go = New(name, scene, parent);
      created.emplace_back(go);
    }
    if (obj.contains("id")) {
      if (!obj["id"].is_string()) throw ContentError(File() + ": " + Where() + ": \"id\" must be a string.");
      // Registered before the outer RunDeferred, so an entry may refer to an object further down
      // the file. For a prefab entry the id names the template's root. A repeated id replaces the
      // earlier one.
      _ids[obj["id"].get<std::string>()] = go;
    }
    ApplyHeader(obj, *go);
    if (obj.contains("components")) {
      const Json& comps = obj["components"];
      if (!comps.is_array())
        throw ContentError(File() + ": " + Where() + ": \"components\" must be an array.");
      for (auto& c : comps) BuildComponent(c, *go, obj.contains("prefab"));
    }
    if (obj.contains("children")) {
      const Json& ch = obj["children"];
      if (!ch.is_array()) throw ContentError(File() + ": " + Where() + ": \"children\" must be an array.");
      for (auto& c : ch) Build(c, scene, go, created);
    }
    Pop();
    return go;
  }

  const std::vector<std::string>& InnerProblems() const { return _innerProblems; }

 private:
  GameObject* New(const std::string& name, Scene& scene, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(name, &scene);
    GameObject* raw = obj.get();
    GameObject::Link(parent, std::move(obj));
    raw->UpdateActiveInHierarchy();
    return raw;
  }

  // Applies only the keys present, so a prefab entry keeps the template's value for each key it
  // omits. A wrong type for tag, layer, active or static is reported and skipped, and the load
  // goes on.
  void ApplyHeader(const Json& obj, GameObject& go) {
    auto vec = [&](const char* key, Vector3& out) {
      if (!obj.contains(key)) return false;
      Push(std::string(":") + key);
      Codec<Vector3>::Read(obj[key], out, *this);
      Pop();
      return true;
    };
    Vector3 v;
    v = go.GetTransform().GetLocalPosition();
    if (vec("position", v)) go.GetTransform().SetLocalPosition(v);
    v = go.GetTransform().GetLocalEulerAngles();
    if (vec("rotation", v)) go.GetTransform().SetLocalEulerAngles(v);
    v = go.GetTransform().GetLocalScale();
    if (vec("scale", v)) go.GetTransform().SetLocalScale(v);
    if (obj.contains("tag")) {
      if (obj["tag"].is_string())
        go.SetTag(obj["tag"].get<std::string>());
      else
        Report("\"tag\" must be a string");
    }
    if (obj.contains("layer")) {
      const Json& l = obj["layer"];
      // A string is looked up by name, an integer is used as is, and anything else becomes -1,
      // which fails the range check. A layer of 2.5 is a number but not an integer, so it is
      // reported as "unknown layer 2.5".
      int layer = l.is_string()           ? LayerMask::NameToLayer(l.get<std::string>())
                  : l.is_number_integer() ? l.get<int>()
                                          : -1;
      if (layer < 0 || layer >= LayerMask::Count)
        Report("unknown layer " + l.dump());
      else
        go.SetLayer(layer);
    }
    if (obj.contains("active")) {
      if (obj["active"].is_boolean()) {
        go._activeSelf = obj["active"].get<bool>();
        go.UpdateActiveInHierarchy();
      } else
        Report("\"active\" must be a boolean");
    }
    if (obj.contains("static")) {
      if (obj["static"].is_boolean())
        go.SetStatic(obj["static"].get<bool>());
      else
        Report("\"static\" must be a boolean");
    }
  }

  void BuildComponent(const Json& c, GameObject& go, bool overrideTemplate) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      throw ContentError(File() + ": " + Where() + ": a component entry needs a \"type\".");
    std::string type = c["type"].get<std::string>();
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(type);
    if (!entry)
      throw ContentError(File() + ": object \"" + Where() + "\": unknown component type \"" + type + "\".");
    // Only prefab entries look for an existing component. A plain object listing a type twice gets
    // two components, while a prefab entry listing it twice changes the same one both times.
    Component* comp = overrideTemplate ? go.GetComponentByTypeName(type) : nullptr;
    if (!comp) comp = go.AddComponent(entry->Create());
    if (c.contains("enabled")) {
      if (c["enabled"].is_boolean())
        comp->_enabled = c["enabled"].get<bool>();
      else
        Report("\"enabled\" must be a boolean");
    }
    if (c.contains("fields")) {
      Push(":" + type);
      if (entry->Fields)
        ReadFields(*entry->Fields, comp, c["fields"], *this);
      else if (!c["fields"].empty())
        Report("component type \"" + type + "\" has no fields");
      Pop();
    }
  }

  Engine& _engine;
  std::map<std::string, Handle<GameObject>> _ids;
  std::vector<std::string> _innerProblems;
};

}  // namespace detail

namespace {

class TreeWriter : public WriteContext {
 public:
  // Numbers the whole tree before anything is written, so a reference to an object further along
  // already finds its id.
  explicit TreeWriter(const GameObject& root) { Number(root); }
  // An object in the tree gets its local id, so the reference in a copy points to the copied
  // object. One outside gets "@slot:generation", which ResolveObject turns back into the same live
  // object.
  std::string IdOf(const GameObject* o) override {
    if (!o) return {};
    auto it = _ids.find(o);
    if (it != _ids.end()) return it->second;
    return "@" + std::to_string(o->HandleSlot()) + ":" + std::to_string(o->HandleGeneration());
  }
  Json Write(const GameObject& go) {
    Json j;
    j["id"] = _ids[&go];
    j["name"] = go.GetName();
    j["tag"] = go.GetTag();
    j["layer"] = go.GetLayer();
    j["active"] = go.ActiveSelf();
    j["static"] = go.IsStatic();
    Codec<Vector3>::Write(go.GetTransform().GetLocalPosition(), j["position"], *this);
    Codec<Vector3>::Write(go.GetTransform().GetLocalEulerAngles(), j["rotation"], *this);
    Codec<Vector3>::Write(go.GetTransform().GetLocalScale(), j["scale"], *this);
    Json comps = Json::array();
    for (auto& c : go.GetComponentList()) {
      if (c->IsDestroyRequested()) continue;
      auto e = ComponentRegistry::Find(*c);
      if (!e) {
        Log::Warning("Object \"" + go.GetName() +
                     "\" has a component of an unregistered type; the copy leaves it out.");
        continue;
      }
      Json cj;
      cj["type"] = e->Name;
      cj["enabled"] = c->GetEnabled();
      if (e->Fields) cj["fields"] = WriteFields(*e->Fields, c.get(), *this);
      comps.push_back(std::move(cj));
    }
    j["components"] = std::move(comps);
    Json children = Json::array();
    // Children awaiting destruction are left out although Number gave them ids, so a reference to
    // one resolves to null in the copy.
    for (auto& ch : go.GetChildren())
      if (!ch->IsDestroyRequested()) children.push_back(Write(*ch));
    j["children"] = std::move(children);
    return j;
  }

 private:
  void Number(const GameObject& o) {
    // The size is taken before the new key is inserted, so ids start at "o0". A root with children
    // A and B, where A has a child C, gives root o0, A o1, C o2 and B o3.
    _ids[&o] = "o" + std::to_string(_ids.size());
    for (auto& ch : o.GetChildren()) Number(*ch);
  }
  std::map<const GameObject*, std::string> _ids;
};

/// Builds with waking held back until the whole file is read and its references resolved;
/// on an error removes everything made so far and rethrows.
template <class BuildFn>
void Construct(Engine& engine, detail::SceneBuilder& reader, std::vector<Handle<GameObject>>& created,
               BuildFn build) {
  engine.BeginConstruction();
  try {
    build();
    reader.RunDeferred();
  } catch (...) {
    // The error path must end construction as well, or waking would stay held back.
    engine.EndConstruction();
    detail::SceneBuilder::DestroyCreated(created);
    throw;
  }
  engine.EndConstruction();
}

GameObject* BuildRoot(Engine& engine, const Json& object, const std::string& file, GameObject* parent,
                      const Vector3* position, const Quaternion* rotation) {
  Scene* scene = parent ? parent->GetScene() : engine.Scenes().GetActiveScene();
  if (!scene) scene = engine.Scenes().CreateScene("Untitled");
  detail::SceneBuilder reader(engine, file);
  std::vector<Handle<GameObject>> created;
  GameObject* root = nullptr;
  Construct(engine, reader, created, [&] {
    root = reader.Build(object, *scene, parent, created);
    // Set after the header's values and before waking, so the caller's placement wins and is in
    // place when components wake. Null keeps what the JSON gave.
    if (position) root->GetTransform().SetPosition(*position);
    if (rotation) root->GetTransform().SetRotation(*rotation);
  });
  // Waking can run component code that destroys the root. With the handle taken first, the call
  // then returns null instead of a dangling pointer.
  Handle<GameObject> h(root);
  detail::SceneBuilder::Wake(*root);
  return h.Get();
}

}  // namespace

std::vector<std::string> SceneReader::BuildScene(Engine& engine, const Json& data, const std::string& file,
                                                 Scene& scene) {
  if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array())
    throw ContentError("Scene " + file + " must hold {\"objects\": [...]}.");
  detail::SceneBuilder reader(engine, file);
  std::vector<Handle<GameObject>> created;
  std::vector<GameObject*> roots;
  Construct(engine, reader, created, [&] {
    for (auto& obj : data["objects"]) roots.push_back(reader.Build(obj, scene, nullptr, created));
  });
  // All handles are taken before the first Wake, since waking one root may destroy another, which
  // the loop then skips.
  std::vector<Handle<GameObject>> handles(roots.begin(), roots.end());
  for (auto& h : handles)
    if (h) detail::SceneBuilder::Wake(*h);
  std::vector<std::string> problems = reader.Problems();
  problems.insert(problems.end(), reader.InnerProblems().begin(), reader.InnerProblems().end());
  return problems;
}

GameObject* SceneReader::InstantiateTemplate(Engine& engine, const std::string& path, GameObject* parent,
                                             const Vector3* position, const Quaternion* rotation) {
  if (path.empty()) throw ArgumentError("Cannot instantiate an empty template reference.");
  auto tpl = LoadTemplate(path);
  return BuildRoot(engine, (*tpl)["object"], Content::Resolve(path).string(), parent, position, rotation);
}

// Only what WriteObject emits carries over; component state outside the registered fields starts
// as in a new component. Scale comes from the original's local scale, while the arguments replace
// position and rotation.
GameObject* SceneReader::Clone(Engine& engine, const GameObject& original, GameObject* parent,
                               const Vector3& position, const Quaternion& rotation) {
  Json j = WriteObject(original);
  return BuildRoot(engine, j, "copy of " + original.GetName(), parent, &position, &rotation);
}

Json SceneReader::WriteObject(const GameObject& object) {
  TreeWriter w(object);
  return w.Write(object);
}

void SceneReader::ClearTemplateCache() {
  TemplateCache().clear();
}

}  // namespace pb
