/*
 * Moves values between JSON and C++ objects through tables of FieldInfo, and collects problems
 * instead of stopping at the first. ReadFields finds the field for each JSON key and hands over to
 * its Read, while ReadContext keeps the path that Report puts in front of a message. The detail
 * functions wrap the JSON library's calls; the Read functions among them return false after
 * reporting and leave their target alone. Work put off during reading runs when RunDeferred is
 * called.
 */
#include "platform/core/Reflection.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace pb {

std::string ReadContext::Where() const {
  std::string out;
  for (auto& s : _path) {
    // Segments that start with '[', '.' or ':' attach directly and others get a slash: "bodies",
    // "[2]", ".mass" become "bodies[2].mass", and "a", "b" become "a/b".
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
    // Taking the batch out first lets a fixup add to _fixups without disturbing the loop over the
    // vector being run; additions wait for the next round. A fixup that keeps adding another would
    // keep this from ending.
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
  // The walk follows the JSON keys, not the fields, so a field absent from the JSON keeps the
  // value the object already had.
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

void WriteFields(const std::vector<FieldInfo>& fields, const void* object, Json& out, WriteContext& ctx) {
  out = Json::object();
  for (auto& f : fields) f.Write(object, out[f.Name], ctx);
}

Json WriteFields(const std::vector<FieldInfo>& fields, const void* object, WriteContext& ctx) {
  Json o;
  WriteFields(fields, object, o, ctx);
  return o;
}

// Integers count as booleans too: 0 reads as false and 2 as true, but 1.0 or "true" is reported
// and v stays as it was.
void Codec<bool>::Read(const Json& j, bool& v, ReadContext& ctx) {
  if (j.is_boolean())
    v = j.get<bool>();
  else if (j.is_number_integer())
    v = j.get<int64_t>() != 0;
  else
    detail::ReportType(ctx, "a boolean", j);
}

void Codec<bool>::Write(bool v, Json& out, WriteContext&) {
  out = v;
}

void Codec<std::string>::Read(const Json& j, std::string& v, ReadContext& ctx) {
  detail::ReadString(j, v, ctx);
}

void Codec<std::string>::Write(const std::string& v, Json& out, WriteContext&) {
  out = v;
}

namespace detail {
void ReportType(ReadContext& ctx, const char* expected, const Json& j) {
  ctx.Report(std::string("expected ") + expected + ", found " + j.type_name() + " (" + j.dump() +
             "); the default is kept");
}

size_t Count(const std::vector<Json>& args) {
  return args.size();
}

const Json& At(const std::vector<Json>& args, size_t i) {
  return args[i];
}

bool IsNull(const Json& j) {
  return j.is_null();
}

bool ReadSigned(const Json& j, int64_t& v, int64_t min, int64_t max, ReadContext& ctx) {
  if (!j.is_number_integer()) {
    ReportType(ctx, "an integer", j);
    return false;
  }
  int64_t x = j.get<int64_t>();
  if (x < min || x > max) {
    ReportType(ctx, "an integer in range", j);
    return false;
  }
  // Written only once the range holds: with limits -128 and 127, a 200 is reported and v keeps its
  // old value.
  v = x;
  return true;
}

bool ReadUnsigned(const Json& j, uint64_t& v, ReadContext& ctx) {
  if (!j.is_number_integer()) {
    ReportType(ctx, "an integer", j);
    return false;
  }
  // A non-negative integer may also be stored as signed, so the value decides: a signed 5 passes
  // and -1 is reported.
  if (!j.is_number_unsigned() && j.get<int64_t>() < 0) {
    ReportType(ctx, "a non-negative integer", j);
    return false;
  }
  v = j.get<uint64_t>();
  return true;
}

bool ReadNumber(const Json& j, float& v, ReadContext& ctx) {
  if (!j.is_number()) {
    ReportType(ctx, "a number", j);
    return false;
  }
  v = j.get<float>();
  return true;
}

bool ReadNumber(const Json& j, double& v, ReadContext& ctx) {
  if (!j.is_number()) {
    ReportType(ctx, "a number", j);
    return false;
  }
  v = j.get<double>();
  return true;
}

bool ReadEnumValue(const Json& j, int64_t& v, ReadContext& ctx) {
  if (!j.is_number_integer()) {
    ReportType(ctx, "an enumeration value (integer)", j);
    return false;
  }
  v = j.get<int64_t>();
  return true;
}

bool ReadString(const Json& j, std::string& v, ReadContext& ctx, const char* expected) {
  if (!j.is_string()) {
    ReportType(ctx, expected, j);
    return false;
  }
  v = j.get<std::string>();
  return true;
}

bool ReadFloats(const Json& j, float* v, int n, ReadContext& ctx) {
  if (!j.is_array() || j.size() != static_cast<size_t>(n)) {
    ReportType(ctx,
               n == 2   ? "an array of 2 numbers"
               : n == 3 ? "an array of 3 numbers"
                        : "an array of 4 numbers",
               j);
    return false;
  }
  // All elements are checked before the first is stored, so [1, "a", 3] leaves v untouched rather
  // than half filled.
  for (int i = 0; i < n; ++i) {
    if (!j[i].is_number()) {
      ReportType(ctx, "numbers", j);
      return false;
    }
  }
  for (int i = 0; i < n; ++i) v[i] = j[i].get<float>();
  return true;
}

bool ReadArraySize(const Json& j, size_t& n, ReadContext& ctx) {
  if (!j.is_array()) {
    ReportType(ctx, "an array", j);
    return false;
  }
  n = j.size();
  return true;
}

const Json& Element(const Json& array, size_t i) {
  return array[i];
}

bool ReadMembers(const Json& j, ReadContext& ctx,
                 const std::function<void(const std::string& key, const Json& value)>& each) {
  if (!j.is_object()) {
    ReportType(ctx, "an object", j);
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) each(it.key(), it.value());
  return true;
}

void SetNull(Json& out) {
  out = nullptr;
}

void SetSigned(Json& out, int64_t v) {
  out = v;
}

void SetUnsigned(Json& out, uint64_t v) {
  out = v;
}

void SetNumber(Json& out, double v) {
  out = v;
}

void SetString(Json& out, const std::string& v) {
  out = v;
}

void SetFloats(Json& out, const float* v, int n) {
  out = Json::array();
  for (int i = 0; i < n; ++i) out.push_back(v[i]);
}

void SetArray(Json& out) {
  out = Json::array();
}

// The reference holds until the array grows again, so fill the new element before the next Append.
Json& Append(Json& array) {
  array.push_back(nullptr);
  return array.back();
}

void SetObject(Json& out) {
  out = Json::object();
}

// A missing key is added as null; an existing member is returned with its present content.
Json& Member(Json& object, const std::string& key) {
  return object[key];
}
}  // namespace detail

}  // namespace pb
