#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Task.h"
#include "platform/services/ServiceScheduler.h"

namespace pb {

/// A loaded picture (headless: its name and, when content holds it, its file).
struct Picture {
  std::string Name;
  std::string File;  ///< content path of the picture file, empty when content has none
};

/// Loads pictures by name in the background. Loads share a slot when they fill the same
/// place: a newer load in a slot supersedes the older ones still running there, which fail
/// with a `TaskError` of kind `Superseded`, so the newest request wins. Picture names are
/// content paths of letters, digits, "-", "_", "." and "/" (no "..").
class PictureLoader {
 public:
  static constexpr int Superseded = 1;
  static constexpr int NotFound = 2;

  static PictureLoader& Default();
  static void SetDefault(std::shared_ptr<PictureLoader> loader);

  // ---- stand-in settings ----
  float LoadSeconds = 0;               ///< real seconds a load takes, >= 0
  std::set<std::string> MissingNames;  ///< names that fail to load

  Task<Picture> Load(const std::string& name, const std::string& slot = "");
  /// Drops one hold of a loaded picture.
  void Release(const std::string& name);
  /// Holds of loaded pictures not yet released.
  int HeldCount() const;

  static bool IsValidName(const std::string& name);

 private:
  struct Pending {
    uint64_t Id;
    TaskSource<Picture> Source;
    std::string Name;
  };
  uint64_t _nextId = 1;
  std::map<std::string, Pending> _pendingBySlot;
  std::map<std::string, int> _held;
  PostedWork _work;
};

}  // namespace pb
