/*
 * Reads template paths and object ids from JSON; the header's handle codecs turn those ids into
 * objects later, in deferred steps.
 */
#include "platform/core/ContentRefs.h"

#include <nlohmann/json.hpp>

namespace pb {

void Codec<Prefab>::Read(const Json& j, Prefab& v, ReadContext& ctx) {
  if (j.is_null()) {
    v.Path.clear();
  } else if (j.is_string()) {
    v.Path = j.get<std::string>();
  } else {
    // The path read earlier, or the default, stays in place.
    detail::ReportType(ctx, "a template path", j);
  }
}

namespace detail {
std::string ReadRefId(const Json& j, ReadContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_string()) return j.get<std::string>();
  if (j.is_object() && j.contains("ref") && j["ref"].is_string()) return j["ref"].get<std::string>();
  ReportType(ctx, "a reference (an object id)", j);
  return {};
}
}  // namespace detail

}  // namespace pb
