#pragma once

#include <filesystem>
#include <string>

namespace pb {

/// Stored preferences: a key-value store of ints, floats and strings that survives restarts.
/// Kept in memory and written to `preferences.json` in the data directory on `Save()`
/// (and at engine shutdown). Writes are atomic: a torn write leaves the last good file.
/// A corrupt file is reported and replaced by defaults.
///
/// Each key holds one type, the one it was last set with. A getter of another type returns its
/// default (`GetInt` of a key set with `SetFloat` gives the default, not a conversion).
/// Meant for the main thread; calls from one other thread at a time are safe.
class Preferences {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  /// Raises `ArgumentError` for NaN or infinity (the file could not hold them).
  static void SetFloat(const std::string& key, float value);
  /// Raises `ArgumentError` for a key or value that is not valid UTF-8 (the file could not hold it).
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes the store to its file. Returns false (and logs) when the file cannot be written.
  /// Raises `InvalidOperationError` before `Open`.
  static bool Save();
  /// Drops what is in memory and reads the file again (as a restart would).
  static void Reload();
  /// Points the store at a file (the engine does this at start); reads it. A missing file means
  /// defaults. A corrupt one is logged as an error, moved aside to "<file>.corrupt" and replaced
  /// by defaults; the next `Save` writes a good file in its place.
  static void Open(const std::filesystem::path& file);
  static std::filesystem::path File();
};

/// The user's data directory for the game: $PLANETBOT_DATA_DIR, else $XDG_DATA_HOME/planetbot,
/// else ~/.local/share/planetbot. Created on first use, readable by its owner only (0700).
class DataDirectory {
 public:
  static std::filesystem::path Get();
  /// Uses `path` instead of the environment's choice; an empty path goes back to the environment.
  static void Set(std::filesystem::path path);
};

/// The system clipboard (headless: kept in memory, readable by tests).
class Clipboard {
 public:
  static void SetText(const std::string& text);
  static std::string GetText();
};

struct SafeArea {
  float X = 0, Y = 0, Width = 0, Height = 0;  ///< pixels, origin bottom left
};

/// Facts about the device the game runs on. Headless defaults: a 1080 x 1920 portrait phone.
class Device {
 public:
  static std::string Model();
  static int ScreenWidth();
  static int ScreenHeight();
  static SafeArea GetSafeArea();
  /// Pixels, both > 0. The safe area follows the screen until `SetSafeArea` is called.
  static void SetScreen(int width, int height);
  static void SetSafeArea(SafeArea area);
  static void SetModel(std::string model);
  /// Back to the headless defaults (for tests).
  static void Reset();
};

}  // namespace pb
