#include "platform/core/PrivateFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace pb {

bool PrivateFile::Create(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, FileMode);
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

}  // namespace pb
