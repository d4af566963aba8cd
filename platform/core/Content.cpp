/*
 * Finds content files under one root folder and reads them as text, JSON or described records.
 * Reads go through Resolve, then ReadText, then ReadJson, and failures surface as ContentError.
 * The asset cache and its mutex are function statics shared by the typed loaders in the header.
 */
#include "platform/core/Content.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace pb {
namespace {
std::filesystem::path& RootRef() {
  static std::filesystem::path root = [] {
    // A non-empty environment variable wins over the source folder. This runs once, so later
    // changes to the variable have no effect; SetRoot does.
    if (const char* env = std::getenv("PLANETBOT_CONTENT"); env && *env) return std::filesystem::path(env);
#ifdef PLANETBOT_SOURCE_DIR
    return std::filesystem::path(PLANETBOT_SOURCE_DIR) / "content";
#else
    return std::filesystem::path("content");
#endif
  }();
  return root;
}
}  // namespace

std::filesystem::path Content::Root() {
  return RootRef();
}
void Content::SetRoot(std::filesystem::path root) {
  RootRef() = std::move(root);
}

std::filesystem::path Content::Resolve(const std::string& path) {
  // Refuses two dots anywhere, so a file name like "a..b" is rejected too.
  if (path.find("..") != std::string::npos) {
    throw ContentError("Content path \"" + path + "\" must not leave the content folder.");
  }
  std::filesystem::path p = Root() / path;
  if (std::filesystem::is_regular_file(p)) return p;
  std::filesystem::path withJson = Root() / (path + ".json");
  if (std::filesystem::is_regular_file(withJson)) return withJson;
  // Neither name exists: the bare path goes back, and the caller's open or existence check fails
  // on it.
  return p;
}

bool Content::Exists(const std::string& path) {
  try {
    return std::filesystem::is_regular_file(Resolve(path));
  } catch (const ContentError&) {
    return false;
  }
}

std::string Content::ReadText(const std::string& path) {
  auto file = Resolve(path);
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw ContentError("Content file \"" + path + "\" was not found (looked for " + file.string() + ").");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

Json Content::ReadJson(const std::string& path) {
  std::string text = ReadText(path);
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw ContentError("Content file " + Resolve(path).string() + " is not valid JSON: " + e.what());
  }
}

void Assets::ReadFile(const std::string& path, const std::vector<FieldInfo>& fields, void* object,
                      std::vector<std::string>* problems) {
  Json j = Content::ReadJson(path);
  ReadContext ctx(Content::Resolve(path).string());
  ReadFields(fields, object, j, ctx);
  // Deferred reference reads hold references to the object's fields and to the context, so they
  // must run before either goes away.
  ctx.RunDeferred();
  if (problems) *problems = ctx.Problems();
}

std::string Assets::Normalise(const std::string& path) {
  std::string p = path;
  // "Config/A.json" and "Config/A" thus share one cache key. A path that is just ".json" stays as
  // it is.
  if (p.size() > 5 && p.ends_with(".json")) p.resize(p.size() - 5);
  return p;
}

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>& Assets::Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
  return cache;
}

std::mutex& Assets::Mutex() {
  static std::mutex m;
  return m;
}

void Assets::ClearCache() {
  std::lock_guard lock(Mutex());
  // Drops the cache's share; assets still held by callers live on, and the next Load reads the
  // file anew.
  Cache().clear();
}

}  // namespace pb
