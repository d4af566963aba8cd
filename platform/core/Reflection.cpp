#include "platform/core/Reflection.h"

#include "platform/core/Log.h"

namespace pb {

std::string ReadContext::Where() const {
  std::string out;
  for (auto& s : _path) {
    if (!out.empty() && s.front() != '[' && s.front() != '.' && s.front() != ':') out += '/';
    out += s;
  }
  return out;
}

void ReadContext::Report(const std::string& problem) {
  std::string where = Where();
  std::string line = _file + (where.empty() ? "" : ": " + where) + ": " + problem;
  Log::Error(line);
  _problems.push_back(std::move(line));
}

void ReadContext::RunDeferred() {
  // Fixups may add more fixups; run until none are left.
  while (!_fixups.empty()) {
    auto batch = std::move(_fixups);
    _fixups.clear();
    for (auto& f : batch) f();
  }
}

void ReadFields(const std::vector<FieldInfo>& fields, void* object, const Json& j, ReadContext& ctx) {
  if (!j.is_object()) {
    detail::ReportType(ctx, "an object", j);
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const FieldInfo* field = nullptr;
    for (auto& f : fields) {
      if (f.Name == it.key()) {
        field = &f;
        break;
      }
    }
    ctx.Push("." + it.key());
    if (!field) {
      ctx.Report("unknown field \"" + it.key() + "\"");
    } else {
      field->Read(object, it.value(), ctx);
    }
    ctx.Pop();
  }
}

Json WriteFields(const std::vector<FieldInfo>& fields, const void* object, WriteContext& ctx) {
  Json o = Json::object();
  for (auto& f : fields) o[f.Name] = f.Write(object, ctx);
  return o;
}

namespace detail {
void ReportType(ReadContext& ctx, const char* expected, const Json& j) {
  ctx.Report(std::string("expected ") + expected + ", found " + j.type_name() + " (" + j.dump() + "); the default is kept");
}
}  // namespace detail

}  // namespace pb
