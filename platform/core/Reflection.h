#pragma once

// Field registration shared by components, configuration assets and plain records.
//
// A type describes its fields once, in a static member function:
//
//   struct RarityItem {
//     std::string Name;
//     int MaxLevel = 10;  ///< levels, >= 1
//     static void Describe(pb::Fields<RarityItem>& f) {
//       f.Field("Name", &RarityItem::Name).Field("MaxLevel", &RarityItem::MaxLevel);
//     }
//   };
//
// The same description reads the type from content JSON and writes it back out.
// Fields missing from the JSON keep their code defaults; unknown fields and values of
// the wrong type are reported (with the file and field path) and leave the default.
//
// Only the forward declaration of the JSON type comes with this header: the codecs below
// hold JSON values by reference and do all their JSON work through the functions of
// `detail`, so the many headers that describe their fields stay light to compile. A file
// that builds or inspects JSON values itself includes <nlohmann/json.hpp>.
//
// A codec reads with `Read(const Json&, T&, ReadContext&)` and writes into a value it is
// given with `Write(const T&, Json& out, WriteContext&)`.

#include <any>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace pb {

using Json = nlohmann::json;

/// Where a value is being read from, for error messages, and the deferred work that
/// needs the whole file read first (references between objects).
class ReadContext {
 public:
  explicit ReadContext(std::string file) : _file(std::move(file)) {}
  virtual ~ReadContext() = default;

  const std::string& File() const { return _file; }
  /// "Object/Child: Component.Field[2]" style path of the value being read.
  std::string Where() const;
  void Push(std::string segment) { _path.push_back(std::move(segment)); }
  void Pop() { _path.pop_back(); }

  /// Records a problem with the current value; it is logged as an error naming the file.
  void Report(const std::string& problem);
  const std::vector<std::string>& Problems() const { return _problems; }

  /// Work to run after the whole file is read (reference resolution).
  void Defer(std::function<void()> fixup) { _fixups.push_back(std::move(fixup)); }
  void RunDeferred();

  /// Resolves a reference id to an object of the file being read; null when unknown.
  /// Overridden by the scene reader.
  virtual class GameObject* ResolveObject(const std::string& /*id*/) { return nullptr; }

 private:
  std::string _file;
  std::vector<std::string> _path;
  std::vector<std::string> _problems;
  std::vector<std::function<void()>> _fixups;
};

/// How a value is written back out: references become ids of the writer's choosing.
class WriteContext {
 public:
  virtual ~WriteContext() = default;
  /// Id under which an object is written; empty when it is outside what is written.
  virtual std::string IdOf(const class GameObject* /*object*/) { return {}; }
};

template <class T, class Enable = void>
struct Codec;

template <class Owner>
class Fields;

template <class T>
concept Described = requires(Fields<T>& f) {
  T::Describe(f);
};

/// A method that content can bind an event list to: called on a target with the constant
/// arguments written in content (JSON) or, when none are written, the event's own arguments.
struct MethodInfo {
  std::string Name;
  int Arity = 0;
  std::function<void(void* target, const std::vector<Json>& constArgs, const std::vector<std::any>& eventArgs,
                     ReadContext& ctx)>
      Invoke;
};

namespace detail {
/// The number of constant arguments of a binding, and one of them.
size_t Count(const std::vector<Json>& args);
const Json& At(const std::vector<Json>& args, size_t i);

template <class P>
P ArgFromAny(const std::any& a) {
  using D = std::decay_t<P>;
  if constexpr (std::is_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>) {
    return *std::any_cast<D*>(a);
  } else {
    if (auto p = std::any_cast<D>(&a)) return *p;
    if (auto p = std::any_cast<D*>(&a)) return **p;
    if (auto p = std::any_cast<const D*>(&a)) return **p;
    throw std::bad_any_cast();
  }
}
}  // namespace detail

struct FieldInfo {
  std::string Name;
  std::function<void(void*, const Json&, ReadContext&)> Read;
  std::function<void(const void*, Json& out, WriteContext&)> Write;
};

template <class Owner>
class Fields {
 public:
  template <class F>
  Fields& Field(const char* name, F Owner::*member) {
    FieldInfo info;
    info.Name = name;
    info.Read = [member](void* obj, const Json& j, ReadContext& ctx) {
      Codec<F>::Read(j, static_cast<Owner*>(obj)->*member, ctx);
    };
    info.Write = [member](const void* obj, Json& out, WriteContext& ctx) {
      Codec<F>::Write(static_cast<const Owner*>(obj)->*member, out, ctx);
    };
    _list.push_back(std::move(info));
    return *this;
  }

  /// Makes a method bindable from content event lists.
  template <class R, class... P>
  Fields& Method(const char* name, R (Owner::*fn)(P...)) {
    MethodInfo info;
    info.Name = name;
    info.Arity = sizeof...(P);
    info.Invoke = [fn](void* target, const std::vector<Json>& constArgs,
                       const std::vector<std::any>& eventArgs, ReadContext& ctx) {
      Owner* self = static_cast<Owner*>(target);
      if constexpr (sizeof...(P) == 0) {
        (self->*fn)();
      } else if (detail::Count(constArgs) == sizeof...(P)) {
        CallWithJson<R, P...>(self, fn, constArgs, ctx, std::index_sequence_for<P...>{});
      } else if (eventArgs.size() == sizeof...(P)) {
        CallWithAny<R, P...>(self, fn, eventArgs, std::index_sequence_for<P...>{});
      } else {
        ctx.Report("the method takes " + std::to_string(sizeof...(P)) + " argument(s), the binding gives " +
                   std::to_string(detail::Count(constArgs)) + " and the event " +
                   std::to_string(eventArgs.size()));
      }
    };
    _methods.push_back(std::move(info));
    return *this;
  }

  const std::vector<FieldInfo>& List() const { return _list; }
  const std::vector<MethodInfo>& Methods() const { return _methods; }

 private:
  template <class R, class... P, size_t... I>
  static void CallWithJson(Owner* self, R (Owner::*fn)(P...), const std::vector<Json>& args, ReadContext& ctx,
                           std::index_sequence<I...>) {
    std::tuple<std::decay_t<P>...> values{};
    ((Codec<std::decay_t<P>>::Read(detail::At(args, I), std::get<I>(values), ctx)), ...);
    (self->*fn)(std::get<I>(values)...);
  }
  template <class R, class... P, size_t... I>
  static void CallWithAny(Owner* self, R (Owner::*fn)(P...), const std::vector<std::any>& args,
                          std::index_sequence<I...>) {
    (self->*fn)(detail::ArgFromAny<P>(args[I])...);
  }

  std::vector<FieldInfo> _list;
  std::vector<MethodInfo> _methods;
};

/// The field list of a described type, built once.
template <Described T>
const Fields<T>& DescriptionOf() {
  static const Fields<T> description = [] {
    Fields<T> f;
    T::Describe(f);
    return f;
  }();
  return description;
}

template <Described T>
const std::vector<FieldInfo>& FieldsOf() {
  return DescriptionOf<T>().List();
}

/// Reads the members of a JSON object into any object with the given field list.
void ReadFields(const std::vector<FieldInfo>& fields, void* object, const Json& j, ReadContext& ctx);
/// Makes `out` an object of the fields.
void WriteFields(const std::vector<FieldInfo>& fields, const void* object, Json& out, WriteContext& ctx);
Json WriteFields(const std::vector<FieldInfo>& fields, const void* object, WriteContext& ctx);

template <Described T>
void ReadInto(T& value, const Json& j, ReadContext& ctx) {
  ReadFields(FieldsOf<T>(), &value, j, ctx);
}

// (J only defers the need for the complete JSON type to the callers.)
template <Described T, class J = Json>
J WriteOut(const T& value) {
  J out;
  WriteContext ctx;
  WriteFields(FieldsOf<T>(), &value, out, ctx);
  return out;
}

// ---- codecs of plain values ----

namespace detail {
void ReportType(ReadContext& ctx, const char* expected, const Json& j);

// The JSON work of the codecs. A reader that returns false has reported the problem.
bool IsNull(const Json& j);
bool ReadSigned(const Json& j, int64_t& v, int64_t min, int64_t max, ReadContext& ctx);
bool ReadUnsigned(const Json& j, uint64_t& v, ReadContext& ctx);
bool ReadNumber(const Json& j, float& v, ReadContext& ctx);
bool ReadNumber(const Json& j, double& v, ReadContext& ctx);
bool ReadEnumValue(const Json& j, int64_t& v, ReadContext& ctx);
/// A string; anything else is reported as not being `expected`.
bool ReadString(const Json& j, std::string& v, ReadContext& ctx, const char* expected = "a string");
/// `n` numbers into `v`, all or none.
bool ReadFloats(const Json& j, float* v, int n, ReadContext& ctx);
/// The length of an array.
bool ReadArraySize(const Json& j, size_t& n, ReadContext& ctx);
const Json& Element(const Json& array, size_t i);
/// Calls `each` on every member of an object, in the object's order.
bool ReadMembers(const Json& j, ReadContext& ctx,
                 const std::function<void(const std::string& key, const Json& value)>& each);

void SetNull(Json& out);
void SetSigned(Json& out, int64_t v);
void SetUnsigned(Json& out, uint64_t v);
void SetNumber(Json& out, double v);
void SetString(Json& out, const std::string& v);
void SetFloats(Json& out, const float* v, int n);
void SetArray(Json& out);
/// Appends a null to an array and answers it, to be written.
Json& Append(Json& array);
void SetObject(Json& out);
/// The member `key` of an object (null when new), to be written.
Json& Member(Json& object, const std::string& key);
}  // namespace detail

template <>
struct Codec<bool> {
  static void Read(const Json& j, bool& v, ReadContext& ctx);
  static void Write(bool v, Json& out, WriteContext& ctx);
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if constexpr (std::is_unsigned_v<T>) {
      uint64_t x = 0;
      if (detail::ReadUnsigned(j, x, ctx)) v = static_cast<T>(x);
    } else {
      int64_t x = 0;
      if (detail::ReadSigned(j, x, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), ctx))
        v = static_cast<T>(x);
    }
  }
  static void Write(T v, Json& out, WriteContext&) {
    if constexpr (std::is_unsigned_v<T>)
      detail::SetUnsigned(out, v);
    else
      detail::SetSigned(out, v);
  }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    std::conditional_t<std::is_same_v<T, float>, float, double> x = 0;
    if (detail::ReadNumber(j, x, ctx)) v = static_cast<T>(x);
  }
  static void Write(T v, Json& out, WriteContext&) { detail::SetNumber(out, static_cast<double>(v)); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    int64_t x = 0;
    if (detail::ReadEnumValue(j, x, ctx)) v = static_cast<T>(x);
  }
  static void Write(T v, Json& out, WriteContext&) { detail::SetSigned(out, static_cast<int64_t>(v)); }
};

template <>
struct Codec<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& ctx);
  static void Write(const std::string& v, Json& out, WriteContext& ctx);
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(const Json& j, V& v, ReadContext& ctx) {
    float values[N];
    if (!detail::ReadFloats(j, values, N, ctx)) return;
    for (int i = 0; i < N; ++i) v[i] = values[i];
  }
  static void Write(const V& v, Json& out, WriteContext&) {
    float values[N];
    for (int i = 0; i < N; ++i) values[i] = v[i];
    detail::SetFloats(out, values, N);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    size_t n = 0;
    if (!detail::ReadArraySize(j, n, ctx)) return;
    std::vector<T> out(n);
    for (size_t i = 0; i < n; ++i) {
      ctx.Push("[" + std::to_string(i) + "]");
      Codec<T>::Read(detail::Element(j, i), out[i], ctx);
      ctx.Pop();
    }
    v = std::move(out);
  }
  static void Write(const std::vector<T>& v, Json& out, WriteContext& ctx) {
    detail::SetArray(out);
    for (auto& x : v) Codec<T>::Write(x, detail::Append(out), ctx);
  }
};

template <class T>
struct Codec<std::map<std::string, T>> {
  static void Read(const Json& j, std::map<std::string, T>& v, ReadContext& ctx) {
    std::map<std::string, T> out;
    bool isObject = detail::ReadMembers(j, ctx, [&](const std::string& key, const Json& value) {
      ctx.Push("." + key);
      Codec<T>::Read(value, out[key], ctx);
      ctx.Pop();
    });
    if (isObject) v = std::move(out);
  }
  static void Write(const std::map<std::string, T>& v, Json& out, WriteContext& ctx) {
    detail::SetObject(out);
    for (auto& [k, x] : v) Codec<T>::Write(x, detail::Member(out, k), ctx);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Json& j, std::optional<T>& v, ReadContext& ctx) {
    if (detail::IsNull(j)) {
      v.reset();
      return;
    }
    // Read in place: deferred reference fixups keep the address of what they fill.
    if (!v) v.emplace();
    Codec<T>::Read(j, *v, ctx);
  }
  static void Write(const std::optional<T>& v, Json& out, WriteContext& ctx) {
    if (v)
      Codec<T>::Write(*v, out, ctx);
    else
      detail::SetNull(out);
  }
};

template <Described T>
struct Codec<T> {
  static void Read(const Json& j, T& v, ReadContext& ctx) { ReadFields(FieldsOf<T>(), &v, j, ctx); }
  static void Write(const T& v, Json& out, WriteContext& ctx) { WriteFields(FieldsOf<T>(), &v, out, ctx); }
};

}  // namespace pb
