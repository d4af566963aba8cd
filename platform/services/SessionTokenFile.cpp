/*
 * Keeps one token as a single line in a file: Write adds a newline, and Read strips it and returns
 * the token only if IsPlausible accepts it.
 */
#include "platform/services/SessionTokenFile.h"

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/PrivateFile.h"

namespace pb {

namespace {
constexpr size_t MaxTokenLength = 512;
}

std::filesystem::path SessionTokenFile::DefaultPath() {
  return DataDirectory::Get() / "session_token";
}

bool SessionTokenFile::IsPlausible(const std::string& token) {
  if (token.empty() || token.size() > MaxTokenLength) return false;
  // Unsigned, so bytes from 0x80 up compare as large values instead of negative ones.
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
  // Stops at 514 characters, room for a 512-character token and a two-character line end. A huge
  // file is never loaded whole, and an overlong token is still seen as too long.
  for (; it != end && text.size() <= MaxTokenLength + 1; ++it) text.push_back(*it);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (!IsPlausible(text)) {
    Log::Warning("The kept session in " + _path.string() + " is unreadable and is ignored.");
    return std::nullopt;
  }
  return text;
}

bool SessionTokenFile::Write(const std::string& token) const {
  const bool ok = PrivateFile::WriteAtomically(_path, token + "\n");
  if (!ok) Log::Error("Cannot keep the session in " + _path.string() + ".");
  return ok;
}

void SessionTokenFile::Delete() const {
  std::error_code ec;
  // The error_code form does not throw on a filesystem error, and a file already gone is no error.
  std::filesystem::remove(_path, ec);
}

}  // namespace pb
