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

#include <any>
#include <cstdint>
#include <tuple>
#include <utility>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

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
concept Described = requires(Fields<T>& f) { T::Describe(f); };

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
  std::function<Json(const void*, WriteContext&)> Write;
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
    info.Write = [member](const void* obj, WriteContext& ctx) {
      return Codec<F>::Write(static_cast<const Owner*>(obj)->*member, ctx);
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
    info.Invoke = [fn](void* target, const std::vector<Json>& constArgs, const std::vector<std::any>& eventArgs,
                       ReadContext& ctx) {
      Owner* self = static_cast<Owner*>(target);
      if constexpr (sizeof...(P) == 0) {
        (self->*fn)();
      } else if (constArgs.size() == sizeof...(P)) {
        CallWithJson<R, P...>(self, fn, constArgs, ctx, std::index_sequence_for<P...>{});
      } else if (eventArgs.size() == sizeof...(P)) {
        CallWithAny<R, P...>(self, fn, eventArgs, std::index_sequence_for<P...>{});
      } else {
        ctx.Report("the method takes " + std::to_string(sizeof...(P)) + " argument(s), the binding gives " +
                   std::to_string(constArgs.size()) + " and the event " + std::to_string(eventArgs.size()));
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
    ((Codec<std::decay_t<P>>::Read(args[I], std::get<I>(values), ctx)), ...);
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
Json WriteFields(const std::vector<FieldInfo>& fields, const void* object, WriteContext& ctx);

template <Described T>
void ReadInto(T& value, const Json& j, ReadContext& ctx) {
  ReadFields(FieldsOf<T>(), &value, j, ctx);
}

template <Described T>
Json WriteOut(const T& value) {
  WriteContext ctx;
  return WriteFields(FieldsOf<T>(), &value, ctx);
}

// ---- codecs of plain values ----

namespace detail {
void ReportType(ReadContext& ctx, const char* expected, const Json& j);
}

template <>
struct Codec<bool> {
  static void Read(const Json& j, bool& v, ReadContext& ctx) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<int64_t>() != 0;
    else detail::ReportType(ctx, "a boolean", j);
  }
  static Json Write(bool v, WriteContext&) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (j.is_number_integer()) {
      if constexpr (std::is_unsigned_v<T>) {
        if (j.is_number_unsigned() || j.get<int64_t>() >= 0) {
          v = static_cast<T>(j.get<uint64_t>());
          return;
        }
        detail::ReportType(ctx, "a non-negative integer", j);
      } else {
        int64_t x = j.get<int64_t>();
        if (x < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            x > static_cast<int64_t>(std::numeric_limits<T>::max())) {
          detail::ReportType(ctx, "an integer in range", j);
          return;
        }
        v = static_cast<T>(x);
      }
    } else {
      detail::ReportType(ctx, "an integer", j);
    }
  }
  static Json Write(T v, WriteContext&) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (j.is_number()) v = j.get<T>();
    else detail::ReportType(ctx, "a number", j);
  }
  static Json Write(T v, WriteContext&) { return v; }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(const Json& j, T& v, ReadContext& ctx) {
    if (j.is_number_integer()) v = static_cast<T>(j.get<int64_t>());
    else detail::ReportType(ctx, "an enumeration value (integer)", j);
  }
  static Json Write(T v, WriteContext&) { return static_cast<int64_t>(v); }
};

template <>
struct Codec<std::string> {
  static void Read(const Json& j, std::string& v, ReadContext& ctx) {
    if (j.is_string()) v = j.get<std::string>();
    else detail::ReportType(ctx, "a string", j);
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(const Json& j, V& v, ReadContext& ctx) {
    if (!j.is_array() || j.size() != static_cast<size_t>(N)) {
      detail::ReportType(ctx, N == 2 ? "an array of 2 numbers" : N == 3 ? "an array of 3 numbers" : "an array of 4 numbers", j);
      return;
    }
    V out{};
    for (int i = 0; i < N; ++i) {
      if (!j[i].is_number()) {
        detail::ReportType(ctx, "numbers", j);
        return;
      }
      out[i] = j[i].get<float>();
    }
    v = out;
  }
  static Json Write(const V& v, WriteContext&) {
    Json a = Json::array();
    for (int i = 0; i < N; ++i) a.push_back(v[i]);
    return a;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, ReadContext& ctx) {
    if (!j.is_array()) {
      detail::ReportType(ctx, "an array", j);
      return;
    }
    std::vector<T> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.Push("[" + std::to_string(i) + "]");
      Codec<T>::Read(j[i], out[i], ctx);
      ctx.Pop();
    }
    v = std::move(out);
  }
  static Json Write(const std::vector<T>& v, WriteContext& ctx) {
    Json a = Json::array();
    for (auto& x : v) a.push_back(Codec<T>::Write(x, ctx));
    return a;
  }
};

template <class T>
struct Codec<std::map<std::string, T>> {
  static void Read(const Json& j, std::map<std::string, T>& v, ReadContext& ctx) {
    if (!j.is_object()) {
      detail::ReportType(ctx, "an object", j);
      return;
    }
    std::map<std::string, T> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      ctx.Push("." + it.key());
      Codec<T>::Read(it.value(), out[it.key()], ctx);
      ctx.Pop();
    }
    v = std::move(out);
  }
  static Json Write(const std::map<std::string, T>& v, WriteContext& ctx) {
    Json o = Json::object();
    for (auto& [k, x] : v) o[k] = Codec<T>::Write(x, ctx);
    return o;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Json& j, std::optional<T>& v, ReadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    // Read in place: deferred reference fixups keep the address of what they fill.
    if (!v) v.emplace();
    Codec<T>::Read(j, *v, ctx);
  }
  static Json Write(const std::optional<T>& v, WriteContext& ctx) {
    return v ? Codec<T>::Write(*v, ctx) : Json(nullptr);
  }
};

template <Described T>
struct Codec<T> {
  static void Read(const Json& j, T& v, ReadContext& ctx) { ReadFields(FieldsOf<T>(), &v, j, ctx); }
  static Json Write(const T& v, WriteContext& ctx) { return WriteFields(FieldsOf<T>(), &v, ctx); }
};

}  // namespace pb
