/*
 * Turns profiles and player commands into JSON and back. The public functions at the end start a
 * `Reader` or a `Writer`, and both walk the same `Members` overloads, so the two directions cannot
 * disagree on a profile record's member names. `Record` and `Records` call back into `Decode` or
 * `Encode`, which is how nested records are followed. Commands have their own hand-written pair,
 * `EncodeCommand` and `DecodeCommandAt`, which must be changed together. The decoders pass a
 * `Path` down with each value, and format errors leave through `Fail`, except for text that does
 * not parse.
 */
#include "rules/profile/ProfileJson.h"

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace planetbot {

namespace {

using Json = nlohmann::json;

// Where a value sits in the document. Built on the stack as the decoder descends and
// rendered only when something is wrong, so a good profile pays nothing for messages.
struct Path {
  // Points at the caller's `Path`, often a temporary, so a `Path` must not be kept after the call
  // it was built for.
  const Path* Parent = nullptr;
  const char* Name = nullptr;  // member name; null for a list element or the root
  int64_t Index = -1;          // list position, or -1
  const char* Document = "";   // set on the root only

  // Collects the links from this one up to the root, then writes them root first. The root adds
  // nothing, a list element adds its index in brackets, and a member adds its name, with a dot
  // before it unless it comes first. `Param1` of the fourth command in a list gives "[3].Param1".
  std::string Render() const {
    std::vector<const Path*> chain;
    for (const Path* p = this; p; p = p->Parent) chain.push_back(p);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      const Path* p = *it;
      if (p->Name) {
        if (!out.empty()) out += '.';
        out += p->Name;
      } else if (p->Index >= 0) {
        out += '[' + std::to_string(p->Index) + ']';
      }
    }
    return out;
  }
  const char* Doc() const {
    const Path* p = this;
    while (p->Parent) p = p->Parent;
    return p->Document;
  }
};

// An empty path means that the document itself is at fault, as in "Cannot decode the profile: it
// must be an object, not an array."
[[noreturn]] void Fail(const Path& at, const std::string& problem) {
  std::string where = at.Render();
  if (where.empty())
    throw ProfileDecodeError(std::string("Cannot decode ") + at.Doc() + ": it " + problem + ".");
  throw ProfileDecodeError(std::string("Cannot decode ") + at.Doc() + ": member \"" + where + "\" " +
                           problem + ".");
}

// Wording for error messages only; signed and unsigned integers both fall to the default.
const char* Kind(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "a text";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_float:
      return "a fractional number";
    default:
      return "a number";
  }
}

// A member that is present but null is returned like any other, and the caller decides whether
// null is allowed. Check with `RequireObject` first: on a value that is not an object `find` finds
// nothing, and the error would wrongly speak of a missing member. The result refers into `object`.
const Json& Member(const Json& object, const char* name, const Path& at) {
  auto it = object.find(name);
  if (it == object.end()) Fail(Path{&at, name}, "is missing");
  return *it;
}

int64_t AsLong(const Json& v, const Path& at) {
  // `is_number_integer` is true for unsigned values as well, so they must be handled first: above
  // 9223372036854775807 a plain `get<int64_t>` would turn them negative without an error.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      Fail(at, "is out of the 64-bit integer range");
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  // A floating-point value is refused even when it is whole, so 5.0 fails where 5 passes. The
  // parser also stores integers too large for 64 bits as floating point, so those end here too.
  Fail(at, std::string("must be an integer, not ") + Kind(v));
}

int64_t ReadLong(const Json& object, const char* name, const Path& at) {
  return AsLong(Member(object, name, at), Path{&at, name});
}

// Checks the range, both ends included, while the value still has 64 bits. Narrowing first would
// let 4294967301 pass as 5.
int32_t ReadIntIn(const Json& object, const char* name, const Path& at, int64_t min, int64_t max) {
  Path here{&at, name};
  int64_t x = AsLong(Member(object, name, at), here);
  if (x < min || x > max) {
    // The full 32-bit range is what `ReadInt` passes, so the message names the type's limit; a
    // narrower range is spelled out, as in "is 71, outside 0 to 70".
    if (min == std::numeric_limits<int32_t>::min() && max == std::numeric_limits<int32_t>::max())
      Fail(here, "is out of the 32-bit integer range");
    Fail(here, "is " + std::to_string(x) + ", outside " + std::to_string(min) + " to " + std::to_string(max));
  }
  return static_cast<int32_t>(x);
}

int32_t ReadInt(const Json& object, const char* name, const Path& at) {
  return ReadIntIn(object, name, at, std::numeric_limits<int32_t>::min(),
                   std::numeric_limits<int32_t>::max());
}

bool ReadBool(const Json& object, const char* name, const Path& at) {
  const Json& v = Member(object, name, at);
  // Numbers do not stand in for booleans: 0 and 1 are refused.
  if (!v.is_boolean()) Fail(Path{&at, name}, std::string("must be a boolean, not ") + Kind(v));
  return v.get<bool>();
}

std::string ReadText(const Json& object, const char* name, const Path& at) {
  const Json& v = Member(object, name, at);
  // `Text` writes an empty string as null, so this completes the round trip. A member that is
  // absent has already failed in `Member`.
  if (v.is_null()) return {};
  if (!v.is_string()) Fail(Path{&at, name}, std::string("must be a text or null, not ") + Kind(v));
  return v.get<std::string>();
}

// Hands the value back so that the check can sit inside an argument, as in `Fill`.
const Json& RequireObject(const Json& v, const Path& at) {
  if (!v.is_object()) Fail(at, std::string("must be an object, not ") + Kind(v));
  return v;
}

const Json& ReadArray(const Json& object, const char* name, const Path& at) {
  const Json& v = Member(object, name, at);
  if (!v.is_array()) Fail(Path{&at, name}, std::string("must be an array, not ") + Kind(v));
  return v;
}

Json Text(const std::string& s) {
  return s.empty() ? Json(nullptr) : Json(s);
}

// ---- records ----
//
// Each record's members are listed once, in its `Members`, which the decoder (`Reader`) and
// the encoder (`Writer`) both walk. The decoder reads them in the listed order, so the first
// bad member in that order is the one reported.

template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// `auto&` with `RecordOf` accepts the record as const from `Writer` and as mutable from `Reader`,
// and ties each overload to exactly one type, so no conversion can select another record's list.
template <class Io>
void Members(Io& io, RecordOf<TaskProgressDTO> auto& p) {
  io.Int("Kill", p.Kill);
  io.Int("Missile", p.Missile);
  io.Int("Shotgun", p.Shotgun);
  io.Bool("Workbench", p.Workbench);
  io.Bool("Hard", p.Hard);
  io.Bool("Boss", p.Boss);
}

template <class Io>
void Members(Io& io, RecordOf<BalanceDTO2> auto& b) {
  io.Long("Coins", b.Coins);
  io.Long("Parts", b.Parts);
  io.Long("PowerCores", b.PowerCores);
  io.Long("SkipAds", b.SkipAds);
}

template <class Io>
void Members(Io& io, RecordOf<MaterialsDTO> auto& m) {
  io.Long("ArmorMaterials", m.ArmorMaterials);
  io.Long("BlasterMaterials", m.BlasterMaterials);
  io.Long("BootsMaterials", m.BootsMaterials);
  io.Long("GlovesMaterials", m.GlovesMaterials);
  io.Long("HelmetMaterials", m.HelmetMaterials);
  io.Long("JetpackMaterials", m.JetpackMaterials);
  io.Long("KneePadsMaterials", m.KneePadsMaterials);
  io.Long("ShoulderPadsMaterials", m.ShoulderPadsMaterials);
}

template <class Io>
void Members(Io& io, RecordOf<InventoryItemDTO> auto& item) {
  io.Text("Type", item.Type);
  // No rank allows a level above 70; a level outside 0..70 is a corrupt record, and would
  // make the upgrade rules loop over costs that never add up or overflow.
  io.IntIn("Level", item.Level, 0, 70);
  io.IntIn("Rank", item.Rank, 0, 7);
}

template <class Io>
void Members(Io& io, RecordOf<AdCurrencyItemDTO> auto& item) {
  io.Int("Quantity", item.Quantity);
  io.Bool("Claimed", item.Claimed);
}

template <class Io>
void Members(Io& io, RecordOf<AdMaterialItemDTO> auto& item) {
  io.Text("Type", item.Type);
  io.Int("Quantity", item.Quantity);
  io.Bool("Claimed", item.Claimed);
}

template <class Io>
void Members(Io& io, RecordOf<DailyMaterialItemDTO> auto& item) {
  io.Text("Type", item.Type);
  io.Int("Quantity", item.Quantity);
  io.Int("Cost", item.Cost);
  io.Bool("Claimed", item.Claimed);
}

template <class Io>
void Members(Io& io, RecordOf<DailyShopDTO> auto& shop) {
  io.Record("Coins", shop.Coins);
  io.Record("Parts", shop.Parts);
  io.Record("Materials", shop.Materials);
  // An empty list is accepted; a null list or a null element is refused.
  io.Records("Items", shop.Items);
  io.Long("SecondsToRotate", shop.SecondsToRotate);
  io.Int("Rotation", shop.Rotation);
}

template <class Io>
void Members(Io& io, RecordOf<StarterPackDTO> auto& pack) {
  io.Bool("Available", pack.Available);
  io.Long("SecondsToExpire", pack.SecondsToExpire);
}

template <class Io>
void Members(Io& io, RecordOf<BattlePassDTO> auto& pass) {
  // The lists keep the order and any duplicates they arrive with; only the 32-bit range is
  // checked.
  io.Ints("FreeClaimed", pass.FreeClaimed);
  io.Ints("PremiumClaimed", pass.PremiumClaimed);
  io.Bool("BonusClaimed", pass.BonusClaimed);
  io.Bool("Premium", pass.Premium);
}

template <class Io>
void Members(Io& io, RecordOf<TaskDTO> auto& task) {
  io.Text("Id", task.Id);
  io.Int("Goal", task.Goal);
  io.Int("Count", task.Count);
  io.Bool("Claimed", task.Claimed);
  io.Int("RewardCoins", task.RewardCoins);
  io.Int("RewardParts", task.RewardParts);
  io.Int("RewardMaterials", task.RewardMaterials);
  // Null is accepted here and reads as empty, so a task without reward materials needs no type.
  io.Text("MaterialType", task.MaterialType);
}

template <class Io>
void Members(Io& io, RecordOf<TasksDTO> auto& tasks) {
  io.Bool("Unlocked", tasks.Unlocked);
  io.Long("SecondsToExpire", tasks.SecondsToExpire);
  io.Records("Items", tasks.Items);
}

// A member added here is required at once: a profile that lacks it no longer decodes.
template <class Io>
void Members(Io& io, RecordOf<PlayerDataDTO> auto& p) {
  io.Long("Level", p.Level);
  io.Record("Balance", p.Balance);
  io.Record("Materials", p.Materials);
  io.Records("Inventory", p.Inventory);
  io.Record("DailyShop", p.DailyShop);
  io.Long("Chests", p.Chests);
  io.Long("Opened", p.Opened);
  io.Record("StarterPack", p.StarterPack);
  io.Bool("SkipAllAds", p.SkipAllAds);
  io.Bool("FrioPackAvailable", p.FrioPackAvailable);
  io.Bool("TarenPackAvailable", p.TarenPackAvailable);
  io.Record("BattlePass", p.BattlePass);
  io.Record("Tasks", p.Tasks);
}

// ---- decoding ----

std::vector<int32_t> DecodeIntList(const Json& object, const char* name, const Path& at) {
  // Elements need two links, the list by name and then the position, so a bad third entry is
  // reported as "BattlePass.FreeClaimed[2]".
  Path list{&at, name};
  const Json& array = ReadArray(object, name, at);
  std::vector<int32_t> out;
  out.reserve(array.size());
  for (size_t i = 0; i < array.size(); ++i) {
    Path here{&list, nullptr, static_cast<int64_t>(i)};
    int64_t x = AsLong(array[i], here);
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
      Fail(here, "is out of the 32-bit integer range");
    out.push_back(static_cast<int32_t>(x));
  }
  return out;
}

/// Reads the members of the object `j` found at `at`.
class Reader {
 public:
  // Keeps references to both arguments, so a reader must not outlive the JSON value or the path it
  // was made from.
  Reader(const Json& j, const Path& at) : _j(j), _at(at) {}

  void Long(const char* name, int64_t& v) { v = ReadLong(_j, name, _at); }
  void Int(const char* name, int32_t& v) { v = ReadInt(_j, name, _at); }
  void IntIn(const char* name, int32_t& v, int64_t min, int64_t max) {
    v = ReadIntIn(_j, name, _at, min, max);
  }
  void Bool(const char* name, bool& v) { v = ReadBool(_j, name, _at); }
  void Text(const char* name, std::string& v) { v = ReadText(_j, name, _at); }
  void Ints(const char* name, std::vector<int32_t>& v) { v = DecodeIntList(_j, name, _at); }

  template <class T>
  void Record(const char* name, std::shared_ptr<T>& v) {
    // Puts a new record in place of the old one instead of refilling it, so other holders of the
    // old record see no change.
    v = Decode<T>(Member(_j, name, _at), Path{&_at, name});
  }

  template <class T>
  void Records(const char* name, std::vector<std::shared_ptr<T>>& v) {
    Path list{&_at, name};
    const Json& array = ReadArray(_j, name, _at);
    v.clear();
    v.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i)
      v.push_back(Decode<T>(array[i], Path{&list, nullptr, static_cast<int64_t>(i)}));
  }

  /// Reads the record in `j`, found at `at`, into `record`; refuses anything but an object.
  template <class T>
  static void Fill(const Json& j, const Path& at, T& record) {
    Reader reader(RequireObject(j, at), at);
    Members(reader, record);
  }

  // A failure partway throws through here and frees the half-filled record, so the caller gets a
  // complete record or none.
  template <class T>
  static std::shared_ptr<T> Decode(const Json& j, const Path& at) {
    auto record = std::make_shared<T>();
    Fill(j, at, *record);
    return record;
  }

 private:
  const Json& _j;
  const Path& _at;
};

BatchCommandDTO DecodeCommandAt(const Json& j, const Path& at) {
  RequireObject(j, at);
  BatchCommandDTO c;
  // The check comes before the cast, so only 0 to 16 can become a `BatchCommandType`.
  // `BatchCommandTypeCount` must grow with the enum, or a new last type is refused here.
  c.Type = static_cast<BatchCommandType>(ReadIntIn(j, "Type", at, 0, BatchCommandTypeCount - 1));
  c.Id = ReadText(j, "Id", at);
  c.Param1 = ReadInt(j, "Param1", at);
  c.Param2 = ReadInt(j, "Param2", at);
  c.Param3 = ReadInt(j, "Param3", at);
  c.Flag = ReadBool(j, "Flag", at);
  const Json& progress = Member(j, "Progress", at);
  // The member must be present, but null leaves `Progress` unset. Otherwise `emplace` creates the
  // record inside the command and `Fill` reads straight into it.
  if (!progress.is_null()) Reader::Fill(progress, Path{&at, "Progress"}, c.Progress.emplace());
  return c;
}

// ---- encoding ----

/// Writes the members of a record into the object `Out`.
class Writer {
 public:
  Json Out = Json(Json::value_t::object);

  void Long(const char* name, int64_t v) { Out[name] = v; }
  void Int(const char* name, int32_t v) { Out[name] = v; }
  // Takes the range only so that one `Members` list serves both directions; nothing is checked on
  // the way out.
  void IntIn(const char* name, int32_t v, int64_t /*min*/, int64_t /*max*/) { Out[name] = v; }
  void Bool(const char* name, bool v) { Out[name] = v; }
  // The qualified name is needed, as plain `Text` would find this member function instead of the
  // free one.
  void Text(const char* name, const std::string& v) { Out[name] = planetbot::Text(v); }
  void Ints(const char* name, const std::vector<int32_t>& v) { Out[name] = v; }

  // A null record in memory is written as null (the unset record); the decoder refuses it,
  // as a profile must carry every record.
  template <class T>
  void Record(const char* name, const std::shared_ptr<T>& v) {
    Out[name] = v ? Encode(*v) : Json(nullptr);
  }

  template <class T>
  void Records(const char* name, const std::vector<std::shared_ptr<T>>& v) {
    Json a = Json::array();
    // A null element still takes its place, so the positions of the others do not shift.
    for (const auto& p : v) a.push_back(p ? Encode(*p) : Json(nullptr));
    Out[name] = std::move(a);
  }

  template <class T>
  static Json Encode(const T& record) {
    Writer writer;
    Members(writer, record);
    // A member of a local variable is not moved implicitly on return; without the move the whole
    // object would be copied.
    return std::move(writer.Out);
  }
};

}  // namespace

Json ProfileJson::EncodeCommand(const BatchCommandDTO& c) {
  // Member by member: an initializer list copies every value once more, and commands are
  // encoded by the hundred.
  Json j(Json::value_t::object);
  j["Type"] = static_cast<int32_t>(c.Type);
  j["Id"] = Text(c.Id);
  j["Param1"] = c.Param1;
  j["Param2"] = c.Param2;
  j["Param3"] = c.Param3;
  j["Flag"] = c.Flag;
  // Written as null and not left out, because `DecodeCommandAt` refuses a command without this
  // member.
  j["Progress"] = c.Progress ? Writer::Encode(*c.Progress) : Json(nullptr);
  return j;
}

Json ProfileJson::EncodeCommands(const std::vector<BatchCommandDTO>& commands) {
  Json a = Json::array();
  // The JSON type has no `reserve` of its own, so the array inside is reached by reference. `a`
  // must already be an array, or `get_ref` throws.
  a.get_ref<Json::array_t&>().reserve(commands.size());
  for (const auto& c : commands) a.push_back(EncodeCommand(c));
  return a;
}

BatchCommandDTO ProfileJson::DecodeCommand(const Json& json) {
  Path root;
  root.Document = "the command";
  return DecodeCommandAt(json, root);
}

// An empty array gives an empty list. One bad command fails the whole list, and the message
// carries its position.
std::vector<BatchCommandDTO> ProfileJson::DecodeCommands(const Json& json) {
  Path root;
  root.Document = "the command list";
  if (!json.is_array()) Fail(root, std::string("must be an array, not ") + Kind(json));
  std::vector<BatchCommandDTO> out;
  out.reserve(json.size());
  for (size_t i = 0; i < json.size(); ++i)
    out.push_back(DecodeCommandAt(json[i], Path{&root, nullptr, int64_t(i)}));
  return out;
}

Json ProfileJson::EncodeProfile(const PlayerDataDTO& p) {
  return Writer::Encode(p);
}

std::shared_ptr<PlayerDataDTO> ProfileJson::DecodeProfile(const Json& j) {
  Path root;
  root.Document = "the profile";
  return Reader::Decode<PlayerDataDTO>(j, root);
}

std::shared_ptr<PlayerDataDTO> ProfileJson::DecodeProfileText(std::string_view text) {
  // With exceptions off, a syntax error yields a discarded value instead of the library's own
  // exception, so bad text reaches the caller as `ProfileDecodeError` like other format errors.
  // Empty text counts as a syntax error too.
  Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) throw ProfileDecodeError("Cannot decode the profile: the answer is not valid JSON.");
  return DecodeProfile(j);
}

}  // namespace planetbot
