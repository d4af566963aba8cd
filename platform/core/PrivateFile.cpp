/*
 * Creates files and directories with exact permission bits and replaces a file's content by way of
 * a temporary renamed over it. The functions share no state and report failure through their bool
 * alone, without logging. Missing parent folders get the usual permissions.
 */
#include "platform/core/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pb {

bool PrivateFile::Create(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, FileMode);
  // O_EXCL refuses a name that is already taken, so EEXIST means the file was there and was left
  // untouched.
  if (fd < 0) return errno == EEXIST;
  // The umask may have taken bits away; the mode asked for is the one wanted.
  bool ok = ::fchmod(fd, FileMode) == 0;
  return ::close(fd) == 0 && ok;
}

bool PrivateFile::CreateDirectory(const std::filesystem::path& directory) {
  std::error_code ec;
  if (!directory.parent_path().empty()) std::filesystem::create_directories(directory.parent_path(), ec);
  if (::mkdir(directory.c_str(), DirectoryMode) == 0) ::chmod(directory.c_str(), DirectoryMode);
  return std::filesystem::is_directory(directory, ec);
}

bool PrivateFile::WriteAtomically(const std::filesystem::path& file, std::string_view text) {
  std::error_code ec;
  if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, FileMode);
  bool ok = fd >= 0;
  if (ok) ok = ::fchmod(fd, FileMode) == 0;
  size_t written = 0;
  while (ok && written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0)
      ok = false;
    else
      written += static_cast<size_t>(n);
  }
  // The data has to be on disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (ok) ok = ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace pb
