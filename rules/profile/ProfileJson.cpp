#include "rules/profile/ProfileJson.h"

#include <cstdint>
#include <limits>
#include <string>

namespace planetbot {

namespace {

using Json = nlohmann::json;

// Where a value sits in the document. Built on the stack as the decoder descends and
// rendered only when something is wrong, so a good profile pays nothing for messages.
struct Path {
  const Path* Parent = nullptr;
  const char* Name = nullptr;  // member name; null for a list element or the root
  int64_t Index = -1;          // list position, or -1
  const char* Document = "";   // set on the root only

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

[[noreturn]] void Fail(const Path& at, const std::string& problem) {
  std::string where = at.Render();
  if (where.empty())
    throw ProfileDecodeError(std::string("Cannot decode ") + at.Doc() + ": it " + problem + ".");
  throw ProfileDecodeError(std::string("Cannot decode ") + at.Doc() + ": member \"" + where + "\" " +
                           problem + ".");
}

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

const Json& Member(const Json& object, const char* name, const Path& at) {
  auto it = object.find(name);
  if (it == object.end()) Fail(Path{&at, name}, "is missing");
  return *it;
}

int64_t AsLong(const Json& v, const Path& at) {
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      Fail(at, "is out of the 64-bit integer range");
    return static_cast<int64_t>(u);
  }
  if (v.is_number_integer()) return v.get<int64_t>();
  Fail(at, std::string("must be an integer, not ") + Kind(v));
}

int64_t ReadLong(const Json& object, const char* name, const Path& at) {
  return AsLong(Member(object, name, at), Path{&at, name});
}

int32_t ReadIntIn(const Json& object, const char* name, const Path& at, int64_t min, int64_t max) {
  Path here{&at, name};
  int64_t x = AsLong(Member(object, name, at), here);
  if (x < min || x > max) {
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
  if (!v.is_boolean()) Fail(Path{&at, name}, std::string("must be a boolean, not ") + Kind(v));
  return v.get<bool>();
}

std::string ReadText(const Json& object, const char* name, const Path& at) {
  const Json& v = Member(object, name, at);
  if (v.is_null()) return {};
  if (!v.is_string()) Fail(Path{&at, name}, std::string("must be a text or null, not ") + Kind(v));
  return v.get<std::string>();
}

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

TaskProgressDTO DecodeProgress(const Json& j, const Path& at) {
  RequireObject(j, at);
  TaskProgressDTO p;
  p.Kill = ReadInt(j, "Kill", at);
  p.Missile = ReadInt(j, "Missile", at);
  p.Shotgun = ReadInt(j, "Shotgun", at);
  p.Workbench = ReadBool(j, "Workbench", at);
  p.Hard = ReadBool(j, "Hard", at);
  p.Boss = ReadBool(j, "Boss", at);
  return p;
}

BatchCommandDTO DecodeCommandAt(const Json& j, const Path& at) {
  RequireObject(j, at);
  BatchCommandDTO c;
  c.Type = static_cast<BatchCommandType>(ReadIntIn(j, "Type", at, 0, BatchCommandTypeCount - 1));
  c.Id = ReadText(j, "Id", at);
  c.Param1 = ReadInt(j, "Param1", at);
  c.Param2 = ReadInt(j, "Param2", at);
  c.Param3 = ReadInt(j, "Param3", at);
  c.Flag = ReadBool(j, "Flag", at);
  const Json& progress = Member(j, "Progress", at);
  if (!progress.is_null()) c.Progress = DecodeProgress(progress, Path{&at, "Progress"});
  return c;
}

template <class T, class F>
std::shared_ptr<T> DecodeRecord(const Json& object, const char* name, const Path& at, F&& fill) {
  Path here{&at, name};
  const Json& j = RequireObject(Member(object, name, at), here);
  auto record = std::make_shared<T>();
  fill(*record, j, here);
  return record;
}

template <class T, class F>
std::vector<std::shared_ptr<T>> DecodeRecordList(const Json& object, const char* name, const Path& at,
                                                 F&& fill) {
  Path list{&at, name};
  const Json& array = ReadArray(object, name, at);
  std::vector<std::shared_ptr<T>> out;
  out.reserve(array.size());
  for (size_t i = 0; i < array.size(); ++i) {
    Path here{&list, nullptr, static_cast<int64_t>(i)};
    const Json& j = RequireObject(array[i], here);
    auto record = std::make_shared<T>();
    fill(*record, j, here);
    out.push_back(std::move(record));
  }
  return out;
}

std::vector<int32_t> DecodeIntList(const Json& object, const char* name, const Path& at) {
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

void FillBalance(BalanceDTO2& b, const Json& j, const Path& at) {
  b.Coins = ReadLong(j, "Coins", at);
  b.Parts = ReadLong(j, "Parts", at);
  b.PowerCores = ReadLong(j, "PowerCores", at);
  b.SkipAds = ReadLong(j, "SkipAds", at);
}

void FillMaterials(MaterialsDTO& m, const Json& j, const Path& at) {
  m.ArmorMaterials = ReadLong(j, "ArmorMaterials", at);
  m.BlasterMaterials = ReadLong(j, "BlasterMaterials", at);
  m.BootsMaterials = ReadLong(j, "BootsMaterials", at);
  m.GlovesMaterials = ReadLong(j, "GlovesMaterials", at);
  m.HelmetMaterials = ReadLong(j, "HelmetMaterials", at);
  m.JetpackMaterials = ReadLong(j, "JetpackMaterials", at);
  m.KneePadsMaterials = ReadLong(j, "KneePadsMaterials", at);
  m.ShoulderPadsMaterials = ReadLong(j, "ShoulderPadsMaterials", at);
}

void FillInventoryItem(InventoryItemDTO& item, const Json& j, const Path& at) {
  item.Type = ReadText(j, "Type", at);
  // No rank allows a level above 70; a level outside 0..70 is a corrupt record, and would
  // make the upgrade rules loop over costs that never add up or overflow.
  item.Level = ReadIntIn(j, "Level", at, 0, 70);
  item.Rank = ReadIntIn(j, "Rank", at, 0, 7);
}

void FillAdCurrency(AdCurrencyItemDTO& item, const Json& j, const Path& at) {
  item.Quantity = ReadInt(j, "Quantity", at);
  item.Claimed = ReadBool(j, "Claimed", at);
}

void FillAdMaterial(AdMaterialItemDTO& item, const Json& j, const Path& at) {
  item.Type = ReadText(j, "Type", at);
  item.Quantity = ReadInt(j, "Quantity", at);
  item.Claimed = ReadBool(j, "Claimed", at);
}

void FillDailyMaterial(DailyMaterialItemDTO& item, const Json& j, const Path& at) {
  item.Type = ReadText(j, "Type", at);
  item.Quantity = ReadInt(j, "Quantity", at);
  item.Cost = ReadInt(j, "Cost", at);
  item.Claimed = ReadBool(j, "Claimed", at);
}

void FillDailyShop(DailyShopDTO& shop, const Json& j, const Path& at) {
  shop.Coins = DecodeRecord<AdCurrencyItemDTO>(j, "Coins", at, FillAdCurrency);
  shop.Parts = DecodeRecord<AdCurrencyItemDTO>(j, "Parts", at, FillAdCurrency);
  shop.Materials = DecodeRecord<AdMaterialItemDTO>(j, "Materials", at, FillAdMaterial);
  shop.Items = DecodeRecordList<DailyMaterialItemDTO>(j, "Items", at, FillDailyMaterial);
  shop.SecondsToRotate = ReadLong(j, "SecondsToRotate", at);
  shop.Rotation = ReadInt(j, "Rotation", at);
}

void FillStarterPack(StarterPackDTO& pack, const Json& j, const Path& at) {
  pack.Available = ReadBool(j, "Available", at);
  pack.SecondsToExpire = ReadLong(j, "SecondsToExpire", at);
}

void FillBattlePass(BattlePassDTO& pass, const Json& j, const Path& at) {
  pass.FreeClaimed = DecodeIntList(j, "FreeClaimed", at);
  pass.PremiumClaimed = DecodeIntList(j, "PremiumClaimed", at);
  pass.BonusClaimed = ReadBool(j, "BonusClaimed", at);
  pass.Premium = ReadBool(j, "Premium", at);
}

void FillTask(TaskDTO& task, const Json& j, const Path& at) {
  task.Id = ReadText(j, "Id", at);
  task.Goal = ReadInt(j, "Goal", at);
  task.Count = ReadInt(j, "Count", at);
  task.Claimed = ReadBool(j, "Claimed", at);
  task.RewardCoins = ReadInt(j, "RewardCoins", at);
  task.RewardParts = ReadInt(j, "RewardParts", at);
  task.RewardMaterials = ReadInt(j, "RewardMaterials", at);
  task.MaterialType = ReadText(j, "MaterialType", at);
}

void FillTasks(TasksDTO& tasks, const Json& j, const Path& at) {
  tasks.Unlocked = ReadBool(j, "Unlocked", at);
  tasks.SecondsToExpire = ReadLong(j, "SecondsToExpire", at);
  tasks.Items = DecodeRecordList<TaskDTO>(j, "Items", at, FillTask);
}

// ---- encoding ----

Json Encode(const TaskProgressDTO& p);
Json Encode(const AdCurrencyItemDTO& item);
Json Encode(const AdMaterialItemDTO& item);
Json Encode(const DailyMaterialItemDTO& item);
Json Encode(const InventoryItemDTO& item);
Json Encode(const TaskDTO& t);
Json Encode(const BalanceDTO2& b);
Json Encode(const MaterialsDTO& m);
Json Encode(const DailyShopDTO& s);
Json Encode(const StarterPackDTO& p);
Json Encode(const BattlePassDTO& p);
Json Encode(const TasksDTO& t);

Json Encode(const TaskProgressDTO& p) {
  return Json{{"Kill", p.Kill},           {"Missile", p.Missile}, {"Shotgun", p.Shotgun},
              {"Workbench", p.Workbench}, {"Hard", p.Hard},       {"Boss", p.Boss}};
}

Json Encode(const AdCurrencyItemDTO& item) {
  return Json{{"Quantity", item.Quantity}, {"Claimed", item.Claimed}};
}

Json Encode(const AdMaterialItemDTO& item) {
  return Json{{"Type", Text(item.Type)}, {"Quantity", item.Quantity}, {"Claimed", item.Claimed}};
}

Json Encode(const DailyMaterialItemDTO& item) {
  return Json{
      {"Type", Text(item.Type)}, {"Quantity", item.Quantity}, {"Cost", item.Cost}, {"Claimed", item.Claimed}};
}

Json Encode(const InventoryItemDTO& item) {
  return Json{{"Type", Text(item.Type)}, {"Level", item.Level}, {"Rank", item.Rank}};
}

Json Encode(const TaskDTO& t) {
  return Json{{"Id", Text(t.Id)},
              {"Goal", t.Goal},
              {"Count", t.Count},
              {"Claimed", t.Claimed},
              {"RewardCoins", t.RewardCoins},
              {"RewardParts", t.RewardParts},
              {"RewardMaterials", t.RewardMaterials},
              {"MaterialType", Text(t.MaterialType)}};
}

// A null record in memory is written as null (the unset record); the decoder refuses it,
// as a profile must carry every record.
template <class T>
Json EncodePtr(const std::shared_ptr<T>& p) {
  return p ? Encode(*p) : Json(nullptr);
}

template <class T>
Json EncodeList(const std::vector<std::shared_ptr<T>>& list) {
  Json a = Json::array();
  for (const auto& p : list) a.push_back(EncodePtr(p));
  return a;
}

Json Encode(const BalanceDTO2& b) {
  return Json{{"Coins", b.Coins}, {"Parts", b.Parts}, {"PowerCores", b.PowerCores}, {"SkipAds", b.SkipAds}};
}

Json Encode(const MaterialsDTO& m) {
  return Json{{"ArmorMaterials", m.ArmorMaterials},       {"BlasterMaterials", m.BlasterMaterials},
              {"BootsMaterials", m.BootsMaterials},       {"GlovesMaterials", m.GlovesMaterials},
              {"HelmetMaterials", m.HelmetMaterials},     {"JetpackMaterials", m.JetpackMaterials},
              {"KneePadsMaterials", m.KneePadsMaterials}, {"ShoulderPadsMaterials", m.ShoulderPadsMaterials}};
}

Json Encode(const DailyShopDTO& s) {
  return Json{{"Coins", EncodePtr(s.Coins)},          {"Parts", EncodePtr(s.Parts)},
              {"Materials", EncodePtr(s.Materials)},  {"Items", EncodeList(s.Items)},
              {"SecondsToRotate", s.SecondsToRotate}, {"Rotation", s.Rotation}};
}

Json Encode(const StarterPackDTO& p) {
  return Json{{"Available", p.Available}, {"SecondsToExpire", p.SecondsToExpire}};
}

Json Encode(const BattlePassDTO& p) {
  return Json{{"FreeClaimed", p.FreeClaimed},
              {"PremiumClaimed", p.PremiumClaimed},
              {"BonusClaimed", p.BonusClaimed},
              {"Premium", p.Premium}};
}

Json Encode(const TasksDTO& t) {
  return Json{
      {"Unlocked", t.Unlocked}, {"SecondsToExpire", t.SecondsToExpire}, {"Items", EncodeList(t.Items)}};
}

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
  j["Progress"] = c.Progress ? Encode(*c.Progress) : Json(nullptr);
  return j;
}

Json ProfileJson::EncodeCommands(const std::vector<BatchCommandDTO>& commands) {
  Json a = Json::array();
  a.get_ref<Json::array_t&>().reserve(commands.size());
  for (const auto& c : commands) a.push_back(EncodeCommand(c));
  return a;
}

BatchCommandDTO ProfileJson::DecodeCommand(const Json& json) {
  Path root;
  root.Document = "the command";
  return DecodeCommandAt(json, root);
}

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
  return Json{{"Level", p.Level},
              {"Balance", EncodePtr(p.Balance)},
              {"Materials", EncodePtr(p.Materials)},
              {"Inventory", EncodeList(p.Inventory)},
              {"DailyShop", EncodePtr(p.DailyShop)},
              {"Chests", p.Chests},
              {"Opened", p.Opened},
              {"StarterPack", EncodePtr(p.StarterPack)},
              {"SkipAllAds", p.SkipAllAds},
              {"FrioPackAvailable", p.FrioPackAvailable},
              {"TarenPackAvailable", p.TarenPackAvailable},
              {"BattlePass", EncodePtr(p.BattlePass)},
              {"Tasks", EncodePtr(p.Tasks)}};
}

std::shared_ptr<PlayerDataDTO> ProfileJson::DecodeProfile(const Json& j) {
  Path root;
  root.Document = "the profile";
  RequireObject(j, root);
  auto p = std::make_shared<PlayerDataDTO>();
  p->Level = ReadLong(j, "Level", root);
  p->Balance = DecodeRecord<BalanceDTO2>(j, "Balance", root, FillBalance);
  p->Materials = DecodeRecord<MaterialsDTO>(j, "Materials", root, FillMaterials);
  p->Inventory = DecodeRecordList<InventoryItemDTO>(j, "Inventory", root, FillInventoryItem);
  p->DailyShop = DecodeRecord<DailyShopDTO>(j, "DailyShop", root, FillDailyShop);
  p->Chests = ReadLong(j, "Chests", root);
  p->Opened = ReadLong(j, "Opened", root);
  p->StarterPack = DecodeRecord<StarterPackDTO>(j, "StarterPack", root, FillStarterPack);
  p->SkipAllAds = ReadBool(j, "SkipAllAds", root);
  p->FrioPackAvailable = ReadBool(j, "FrioPackAvailable", root);
  p->TarenPackAvailable = ReadBool(j, "TarenPackAvailable", root);
  p->BattlePass = DecodeRecord<BattlePassDTO>(j, "BattlePass", root, FillBattlePass);
  p->Tasks = DecodeRecord<TasksDTO>(j, "Tasks", root, FillTasks);
  return p;
}

std::shared_ptr<PlayerDataDTO> ProfileJson::DecodeProfileText(std::string_view text) {
  Json j = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) throw ProfileDecodeError("Cannot decode the profile: the answer is not valid JSON.");
  return DecodeProfile(j);
}

}  // namespace planetbot
