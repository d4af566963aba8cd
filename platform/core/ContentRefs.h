#pragma once

// Content codecs for references: to objects and components of the same file (by the id
// the file gives them), and to object templates (by content path).

#include <string>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace pb {

/// An object template in content ("Prefabs/Enemies/ChargeMinion"), instantiated with
/// Engine::Instantiate.
struct Prefab {
  std::string Path;
  bool IsSet() const { return !Path.empty(); }
};

template <>
struct Codec<Prefab> {
  static void Read(const Json& j, Prefab& v, ReadContext& ctx);
  static void Write(const Prefab& v, Json& out, WriteContext&) {
    if (v.Path.empty())
      detail::SetNull(out);
    else
      detail::SetString(out, v.Path);
  }
};

namespace detail {
/// Reads "id" or {"ref": "id"}; empty for null. Reports other shapes.
std::string ReadRefId(const Json& j, ReadContext& ctx);
}  // namespace detail

template <>
struct Codec<Handle<GameObject>> {
  static void Read(const Json& j, Handle<GameObject>& v, ReadContext& ctx) {
    std::string id = detail::ReadRefId(j, ctx);
    if (id.empty()) return;
    std::string where = ctx.Where();
    ctx.Defer([&v, id, where, &ctx] {
      GameObject* o = ctx.ResolveObject(id);
      if (!o) {
        ctx.Push(where);
        ctx.Report("reference to unknown object \"" + id + "\"");
        ctx.Pop();
      }
      v = o;
    });
  }
  static void Write(const Handle<GameObject>& v, Json& out, WriteContext& ctx) {
    if (v)
      detail::SetString(out, ctx.IdOf(v.Get()));
    else
      detail::SetNull(out);
  }
};

template <class T>
struct Codec<Handle<T>, std::enable_if_t<!std::is_same_v<T, GameObject> && std::is_base_of_v<Object, T>>> {
  static void Read(const Json& j, Handle<T>& v, ReadContext& ctx) {
    std::string id = detail::ReadRefId(j, ctx);
    if (id.empty()) return;
    std::string where = ctx.Where();
    ctx.Defer([&v, id, where, &ctx] {
      GameObject* o = ctx.ResolveObject(id);
      T* c = o ? o->GetComponent<T>() : nullptr;
      if (!c) {
        ctx.Push(where);
        ctx.Report(o ? "object \"" + id + "\" has no component of the referenced type"
                     : "reference to unknown object \"" + id + "\"");
        ctx.Pop();
      }
      v = c;
    });
  }
  static void Write(const Handle<T>& v, Json& out, WriteContext& ctx) {
    if (v)
      detail::SetString(out, ctx.IdOf(&v->GetGameObject()));
    else
      detail::SetNull(out);
  }
};

}  // namespace pb
