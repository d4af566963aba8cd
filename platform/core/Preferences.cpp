/*
 * Holds process-wide preferences, the data directory, an in-memory clipboard and a description of
 * the device, each in a function-local static guarded by its own mutex. Preferences are opened
 * from a JSON file, read and changed in memory, and reach the disk only through Save. Loading
 * accepts a file whole or falls back to an empty store, in which getters return their caller's
 * default. Saving takes a snapshot under the lock and replaces the file by renaming a finished
 * temporary one over it.
 */
#include "platform/core/Preferences.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <variant>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/PrivateFile.h"

namespace pb {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;
using Store = std::map<std::string, Value>;

// The file holds one object per type, so an int never comes back as a float:
// {"int": {"coins": 10}, "float": {"volume": 0.5}, "string": {"name": "Ada"}}.
constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";

// Mutex guards both other members. File stays empty until Open, and Save refuses to run while it
// is.
struct PreferencesState {
  std::mutex Mutex;
  Store Values;
  fs::path File;
};

PreferencesState& Prefs() {
  // Built on first use, which C++ makes thread-safe for local statics.
  static PreferencesState state;
  return state;
}

std::string Quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// Building a JSON string accepts any bytes; it is dump that throws on malformed UTF-8, so a trial
// dump serves as the check.
bool IsValidUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

void CheckKey(const std::string& key) {
  // Checked when the key is set, because one bad key in the store would make Serialise throw and
  // block saving for all the others.
  if (!IsValidUtf8(key)) throw ArgumentError("Cannot use a preference key that is not valid UTF-8.");
}

// Reads the whole store or nothing; on failure `error` says why.
std::optional<Store> Parse(const std::string& text, std::string& error) {
  // The false argument turns off exceptions, so a syntax error comes back as a discarded value.
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    error = "it is not valid JSON";
    return std::nullopt;
  }
  if (!document.is_object()) {
    error = "its top level is not an object";
    return std::nullopt;
  }
  Store store;
  // Sections may be missing: an empty object {} loads as an empty store.
  for (const auto& [section, entries] : document.items()) {
    if (section != IntSection && section != FloatSection && section != StringSection) {
      error = "it has an unknown section \"" + section + "\"";
      return std::nullopt;
    }
    if (!entries.is_object()) {
      error = "its section \"" + section + "\" is not an object";
      return std::nullopt;
    }
    for (const auto& [key, value] : entries.items()) {
      std::optional<Value> parsed;
      // 10.0 counts as a float in the parser and is refused here, and 3000000000 is an integer but
      // too large; either one rejects the whole file.
      if (section == IntSection && value.is_number_integer()) {
        // Both signed and unsigned JSON integers must fit an int.
        bool fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX)
                        : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
        if (fits) parsed = static_cast<int>(value.get<int64_t>());
      } else if (section == FloatSection && value.is_number()) {
        // Whole numbers are welcome in this section, so a hand-written 1 loads as 1.0f.
        double d = value.get<double>();
        // The range is tested before the cast, since converting a double beyond float's range is
        // undefined behaviour.
        if (std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())) {
          parsed = static_cast<float>(d);
        }
      } else if (section == StringSection && value.is_string()) {
        parsed = value.get<std::string>();
      }
      if (!parsed) {
        error = "the value of \"" + key + "\" in section \"" + section + "\" has the wrong type or range";
        return std::nullopt;
      }
      // The store is keyed by name alone, without the type, so a name in two sections would be
      // ambiguous. emplace leaves the first entry alone and reports the clash.
      if (!store.emplace(key, std::move(*parsed)).second) {
        error = "the key \"" + key + "\" appears in more than one section";
        return std::nullopt;
      }
    }
  }
  return store;
}

std::string Serialise(const Store& store) {
  // A braced list of pairs that start with a string becomes a JSON object. All three sections are
  // written even when they are empty.
  nlohmann::json document = {{IntSection, nlohmann::json::object()},
                             {FloatSection, nlohmann::json::object()},
                             {StringSection, nlohmann::json::object()}};
  for (const auto& [key, value] : store) {
    if (const int* i = std::get_if<int>(&value)) {
      document[IntSection][key] = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      document[FloatSection][key] = static_cast<double>(*f);  // a double prints the float's exact value
    } else {
      document[StringSection][key] = std::get<std::string>(value);
    }
  }
  return document.dump(2) + "\n";
}

fs::path TempFile(const fs::path& file) {
  // concat adds the suffix without a separator, so prefs.json becomes prefs.json.tmp in the same
  // directory. The final rename depends on that, as it cannot cross file systems.
  return fs::path(file).concat(".tmp");
}
fs::path CorruptFile(const fs::path& file) {
  // The name is fixed, so a later corrupt file replaces the one kept before.
  return fs::path(file).concat(".corrupt");
}

// Loads `file` into a fresh store. Returns the lines to log (logged by the caller outside the lock).
std::vector<LogEntry> Load(const fs::path& file, Store& store) {
  // Cleared first, so each early return below leaves an empty store, which means defaults.
  store.clear();
  std::error_code ec;
  if (!fs::exists(file, ec)) return {};  // first run: defaults
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  if (in) buffer << in.rdbuf();
  // An unreadable file is left where it is, unlike a corrupt one. A file of zero bytes passes this
  // test but is not valid JSON, so it ends up as corrupt.
  if (!in || !fs::is_regular_file(file, ec)) {
    return {{LogLevel::Error,
             "Could not read the preferences file " + Quoted(file) + "; starting with defaults."}};
  }
  std::string error;
  std::optional<Store> parsed = Parse(buffer.str(), error);
  if (parsed) {
    store = std::move(*parsed);
    return {};
  }
  // Keep the broken file for inspection; the next save writes a good one in its place.
  std::vector<LogEntry> lines;
  // The error_code form does not throw, so a failed rename only changes the message and loading
  // still ends with defaults.
  fs::rename(file, CorruptFile(file), ec);
  std::string kept = ec ? "; it could not be kept aside (" + ec.message() + ")"
                        : "; it was kept as " + Quoted(CorruptFile(file));
  lines.push_back({LogLevel::Error, "The preferences file " + Quoted(file) + " is corrupt (" + error +
                                        "); starting with defaults" + kept + "."});
  return lines;
}

// Writes `text` to a temporary file beside `file`, flushes it to the disk and renames it over
// `file`: a crash at any point leaves either the old or the new file, never a torn one.
bool WriteAtomically(const fs::path& file, const std::string& text, std::string& error) {
  fs::path temp = TempFile(file);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PrivateFile::FileMode);
  // The mode given to open applies only to a newly created file and is narrowed by the umask;
  // fchmod sets it exactly, also on a temporary file left by an earlier crash.
  if (fd < 0 || ::fchmod(fd, PrivateFile::FileMode) != 0) {
    // errno is copied before close and unlink can overwrite it.
    error = std::strerror(errno);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(temp.c_str());
    }
    return false;
  }
  size_t written = 0;
  // write may take fewer bytes than asked: if 4 of 10 go through, the next round starts at offset
  // 4 with 6 left.
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0) {
      // A signal interrupted the call before anything was written, so the same range is tried
      // again.
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
  // The contents must be on the disk before the rename, or a crash could leave the new name
  // pointing at missing data.
  if (::fsync(fd) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  // close can still report a delayed write error. The descriptor is not closed a second time, as
  // its number may already belong to another file.
  if (::close(fd) != 0) {
    error = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    error = std::strerror(errno);
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  fs::path directory = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  // A bare file name has no parent path, so the current directory is used. Failure here is
  // ignored, because the new file is already in place.
  int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

void Emit(const std::vector<LogEntry>& lines) {
  for (const auto& line : lines) Log::Write(line.Level, line.Message);
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
  auto& s = Prefs();
  std::lock_guard lock(s.Mutex);
  auto it = s.Values.find(key);
  // A missing key and a value of another type both give the default; nothing is converted. With
  // coins stored as the int 10, GetFloat("coins", 0) returns 0.
  if (it == s.Values.end()) return defaultValue;
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : defaultValue;
}

void Set(const std::string& key, Value value) {
  CheckKey(key);
  auto& s = Prefs();
  std::lock_guard lock(s.Mutex);
  // Replaces whatever the key held, including its type: after SetFloat on an int key, GetInt
  // returns its default.
  s.Values[key] = std::move(value);
}

}  // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) {
  return Get<int>(key, defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
  return Get<float>(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  return Get<std::string>(key, defaultValue);
}

void Preferences::SetInt(const std::string& key, int value) {
  Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
  // JSON has no NaN or infinity: storing one would make the whole file unreadable.
  if (!std::isfinite(value)) {
    throw ArgumentError("Cannot store preference \"" + key + "\": the float is not a finite number.");
  }
  Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  // Refused here so that a bad string cannot make a later Save throw.
  if (!IsValidUtf8(value)) {
    throw ArgumentError("Cannot store preference \"" + key + "\": the text is not valid UTF-8.");
  }
  Set(key, value);
}

bool Preferences::HasKey(const std::string& key) {
  auto& s = Prefs();
  std::lock_guard lock(s.Mutex);
  // True for a value of any type, so a typed getter may still return its default for this key.
  return s.Values.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
  auto& s = Prefs();
  std::lock_guard lock(s.Mutex);
  s.Values.erase(key);
}

void Preferences::DeleteAll() {
  auto& s = Prefs();
  std::lock_guard lock(s.Mutex);
  // Clears memory only: the file keeps its entries until Save, and Reload brings them back.
  s.Values.clear();
}

bool Preferences::Save() {
  auto& s = Prefs();
  // One writer at a time: the temporary file has one name, and the last snapshot taken is the
  // last one written.
  static std::mutex writeMutex;
  // Taken before the state mutex, and that one is released before the disk work, so getters and
  // setters do not wait for a flush. Keep this order in new code that needs both.
  std::lock_guard writeLock(writeMutex);
  fs::path file;
  std::string text;
  {
    std::lock_guard lock(s.Mutex);
    if (s.File.empty())
      throw InvalidOperationError("Cannot save preferences as no preferences file is open.");
    // Path and text are copied together, so an Open on another thread cannot send these values to
    // a different file.
    file = s.File;
    text = Serialise(s.Values);
  }
  std::string error;
  // On failure the values stay in memory, so a later Save can try again.
  if (!WriteAtomically(file, text, error)) {
    Log::Error("Could not save the preferences file " + Quoted(file) + ": " + error + ".");
    return false;
  }
  return true;
}

void Preferences::Reload() {
  auto& s = Prefs();
  std::vector<LogEntry> lines;
  {
    std::lock_guard lock(s.Mutex);
    // With no file open there is nothing to read, and reloading just empties the store.
    if (s.File.empty()) {
      s.Values.clear();
      return;
    }
    // Changes made since the last Save are lost here.
    lines = Load(s.File, s.Values);
  }
  Emit(lines);
}

void Preferences::Open(const fs::path& file) {
  if (file.empty()) throw ArgumentError("Cannot open preferences from an empty path.");
  auto& s = Prefs();
  std::vector<LogEntry> lines;
  {
    std::lock_guard lock(s.Mutex);
    // The path is kept even when loading fails, so the next Save writes there. Unsaved values from
    // the previous file are dropped, not merged.
    s.File = file;
    lines = Load(s.File, s.Values);
  }
  Emit(lines);
}

fs::path Preferences::File() {
  auto& s = Prefs();
  std::lock_guard lock(s.Mutex);
  return s.File;
}

namespace {

struct DataDirectoryState {
  std::mutex Mutex;
  fs::path Override;
  fs::path Created;  // the directory last made sure of, so Get() checks the disk once per path
};

DataDirectoryState& Directory() {
  static DataDirectoryState state;
  return state;
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // getenv returns null for an unset name, which std::string cannot be built from; unset and empty
  // therefore look alike to callers.
  return value ? value : "";
}

fs::path HomeDirectory() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  // The password database is the fallback when HOME is unset or empty. Its entry lives in storage
  // the library may reuse, so the path is copied out at once.
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) {
    return entry->pw_dir;
  }
  return {};
}

fs::path DefaultDataDirectory() {
  std::string own = Environment("PLANETBOT_DATA_DIR");
  // Taken as given, even when relative, and it wins over the locations below.
  if (!own.empty()) return own;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  fs::path xdg = Environment("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute either, so both cases fall
  // through to the home directory.
  if (xdg.is_absolute()) return xdg / "planetbot";
  fs::path home = HomeDirectory();
  if (!home.empty()) return home / ".local" / "share" / "planetbot";
  Log::Warning("No home directory is known; keeping the game's data in 'planetbot-data' here.");
  return fs::current_path() / "planetbot-data";
}

}  // namespace

fs::path DataDirectory::Get() {
  auto& d = Directory();
  std::lock_guard lock(d.Mutex);
  // Worked out on every call, so without an override a changed environment variable takes effect
  // on the next one.
  fs::path path = d.Override.empty() ? DefaultDataDirectory() : d.Override;
  if (path == d.Created) return path;
  // Saves, caches and tokens live here: only the owner may look inside.
  if (PrivateFile::CreateDirectory(path)) {
    d.Created = path;
    return path;
  }
  // The path is returned anyway, and Created stays unchanged, so the next call tries to create the
  // directory again.
  Log::Error("Could not create the data directory " + Quoted(path) + ".");
  return path;
}

void DataDirectory::Set(fs::path path) {
  auto& d = Directory();
  std::lock_guard lock(d.Mutex);
  // An empty path removes the override and brings back the default location.
  d.Override = std::move(path);
  d.Created.clear();
}

namespace {

// Text is kept in this process only; the system clipboard is not touched.
struct ClipboardState {
  std::mutex Mutex;
  std::string Text;
};

ClipboardState& ClipboardData() {
  static ClipboardState state;
  return state;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
  auto& c = ClipboardData();
  std::lock_guard lock(c.Mutex);
  c.Text = text;
}

std::string Clipboard::GetText() {
  auto& c = ClipboardData();
  std::lock_guard lock(c.Mutex);
  return c.Text;
}

namespace {

struct DeviceState {
  std::mutex Mutex;
  std::string Model = "Headless";
  int Width = 1080;
  int Height = 1920;
  std::optional<SafeArea> Area;  // unset: the whole screen, whatever its size
};

DeviceState& DeviceData() {
  static DeviceState state;
  return state;
}

}  // namespace

std::string Device::Model() {
  auto& d = DeviceData();
  std::lock_guard lock(d.Mutex);
  return d.Model;
}

int Device::ScreenWidth() {
  auto& d = DeviceData();
  // Width and height are locked separately, so two calls may straddle a SetScreen on another
  // thread.
  std::lock_guard lock(d.Mutex);
  return d.Width;
}

int Device::ScreenHeight() {
  auto& d = DeviceData();
  std::lock_guard lock(d.Mutex);
  return d.Height;
}

SafeArea Device::GetSafeArea() {
  auto& d = DeviceData();
  std::lock_guard lock(d.Mutex);
  if (d.Area) return *d.Area;
  // Computed from the current size, so it follows SetScreen: (0, 0, 1080, 1920) at first.
  return SafeArea{0, 0, static_cast<float>(d.Width), static_cast<float>(d.Height)};
}

void Device::SetScreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw ArgumentError("Cannot set a screen of " + std::to_string(width) + " x " + std::to_string(height) +
                        " pixels; both sides must be positive.");
  }
  auto& d = DeviceData();
  std::lock_guard lock(d.Mutex);
  // An area set explicitly is left as it was; only the unset one adapts to the new size.
  d.Width = width;
  d.Height = height;
}

void Device::SetSafeArea(SafeArea area) {
  // Zero sizes pass, and the area is not compared with the screen.
  if (!std::isfinite(area.X) || !std::isfinite(area.Y) || !std::isfinite(area.Width) ||
      !std::isfinite(area.Height) || area.Width < 0 || area.Height < 0) {
    throw ArgumentError(
        "Cannot set a safe area whose position or size is not a finite, non-negative rectangle.");
  }
  auto& d = DeviceData();
  std::lock_guard lock(d.Mutex);
  d.Area = area;
}

void Device::SetModel(std::string model) {
  auto& d = DeviceData();
  std::lock_guard lock(d.Mutex);
  d.Model = std::move(model);
}

void Device::Reset() {
  auto& d = DeviceData();
  std::lock_guard lock(d.Mutex);
  // These values repeat the initialisers in DeviceState; change both together.
  d.Model = "Headless";
  d.Width = 1080;
  d.Height = 1920;
  d.Area.reset();
}

}  // namespace pb
