#include "platform/services/SessionTokenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"

namespace pb {

namespace {
constexpr size_t MaxTokenLength = 512;
}

std::filesystem::path SessionTokenFile::DefaultPath() {
  return DataDirectory::Get() / "session_token";
}

bool SessionTokenFile::IsPlausible(const std::string& token) {
  if (token.empty() || token.size() > MaxTokenLength) return false;
  for (unsigned char c : token)
    if (c <= 0x20 || c >= 0x7f) return false;
  return true;
}

std::optional<std::string> SessionTokenFile::Read() const {
  std::ifstream in(_path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  text.reserve(MaxTokenLength + 1);
  std::istreambuf_iterator<char> it(in), end;
  for (; it != end && text.size() <= MaxTokenLength + 1; ++it) text.push_back(*it);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!IsPlausible(text)) {
    Log::Warning("The kept session in " + _path.string() + " is unreadable and is ignored.");
    return std::nullopt;
  }
  return text;
}

bool SessionTokenFile::Write(const std::string& token) const {
  std::error_code ec;
  if (!_path.parent_path().empty()) std::filesystem::create_directories(_path.parent_path(), ec);
  const std::filesystem::path temp = _path.string() + ".tmp";
  // Created 0600 from the start, so the secret is never readable by others, not even briefly.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  bool ok = fd >= 0;
  if (ok) ok = ::fchmod(fd, 0600) == 0;
  const std::string text = token + "\n";
  size_t written = 0;
  while (ok && written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0)
      ok = false;
    else
      written += static_cast<size_t>(n);
  }
  if (ok) ok = ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(temp.c_str(), _path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    Log::Error("Cannot keep the session in " + _path.string() + ".");
  }
  return ok;
}

void SessionTokenFile::Delete() const {
  std::error_code ec;
  std::filesystem::remove(_path, ec);
}

}  // namespace pb
