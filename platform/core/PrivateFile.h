#pragma once

#include <filesystem>
#include <string_view>

namespace pb {

/// Files only their owner may open: the game's data directory and the cloud's store hold
/// profiles, tokens and their hashes. The modes are set exactly, whatever the umask.
class PrivateFile {
 public:
  static constexpr unsigned FileMode = 0600;
  static constexpr unsigned DirectoryMode = 0700;

  /// Creates `file` empty with `FileMode` when it is missing; a file that exists keeps its mode.
  /// False when it neither exists nor can be created.
  static bool Create(const std::filesystem::path& file);
  /// Creates `directory` with `DirectoryMode` when it is missing (its parents as usual); one
  /// that exists keeps its mode. False when it is not a directory afterwards.
  static bool CreateDirectory(const std::filesystem::path& directory);
  /// Replaces `file` with `text`: written owner-only from the start to a temporary beside it,
  /// synced, then renamed over the old file, so a crash leaves either the old text or the new
  /// and a secret is never readable by others, not even briefly. Missing parent folders are
  /// created. False (and no temporary left behind) when any step fails.
  static bool WriteAtomically(const std::filesystem::path& file, std::string_view text);
};

}  // namespace pb
