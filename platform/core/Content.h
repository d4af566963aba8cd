#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>

#include "platform/core/Errors.h"
#include "platform/core/Reflection.h"

namespace pb {

/// The content folder: scenes, templates, UI documents, style sheets, configuration data.
/// Paths are relative to it and use "/"; ".json" may be left off.
class Content {
 public:
  static std::filesystem::path Root();
  static void SetRoot(std::filesystem::path root);
  /// Absolute path of a content file (the ".json" ending added when the bare name does not exist).
  static std::filesystem::path Resolve(const std::string& path);
  static bool Exists(const std::string& path);
  /// Reads and parses a JSON content file; a missing or malformed file is a ContentError naming it.
  static Json ReadJson(const std::string& path);
  static std::string ReadText(const std::string& path);
};

/// Configuration assets: JSON files read into described records, cached by path.
///
///   auto cfg = pb::Assets::Load<InventoryConfig>("Config/InventoryConfig");
///
/// Problems with single fields are reported and leave code defaults; a missing file or
/// malformed JSON is a ContentError.
class Assets {
 public:
  template <Described T>
  static std::shared_ptr<const T> Load(const std::string& path) {
    auto key = std::make_pair(std::type_index(typeid(T)), Normalise(path));
    {
      std::lock_guard lock(Mutex());
      auto it = Cache().find(key);
      if (it != Cache().end()) return std::static_pointer_cast<const T>(it->second);
    }
    auto value = std::make_shared<T>();
    ReadFile(path, FieldsOf<T>(), value.get(), nullptr);
    std::lock_guard lock(Mutex());
    Cache()[key] = value;
    return value;
  }

  /// Reads a fresh, uncached copy (for tools and tests that change it).
  template <Described T>
  static T LoadCopy(const std::string& path, std::vector<std::string>* problems = nullptr) {
    T value{};
    ReadFile(path, FieldsOf<T>(), &value, problems);
    return value;
  }

  static void ClearCache();

 private:
  /// Reads a content file into an object with the given fields, references resolved.
  static void ReadFile(const std::string& path, const std::vector<FieldInfo>& fields, void* object,
                       std::vector<std::string>* problems);
  static std::string Normalise(const std::string& path);
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& Cache();
  static std::mutex& Mutex();
};

/// A reference to a configuration asset in content: written as its path.
template <Described T>
struct Codec<std::shared_ptr<const T>> {
  static void Read(const Json& j, std::shared_ptr<const T>& v, ReadContext& ctx) {
    if (detail::IsNull(j)) {
      v.reset();
      return;
    }
    std::string path;
    if (!detail::ReadString(j, path, ctx, "an asset path")) return;
    try {
      v = Assets::Load<T>(path);
    } catch (const ContentError& e) {
      ctx.Report(e.what());
    }
  }
  static void Write(const std::shared_ptr<const T>& v, Json& out, WriteContext& ctx) {
    if (v)
      Codec<T>::Write(*v, out, ctx);
    else
      detail::SetNull(out);
  }
};

}  // namespace pb
