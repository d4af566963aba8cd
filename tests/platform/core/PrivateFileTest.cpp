/*
 * Creates files and directories under a fresh temporary directory and reads their permission bits
 * back with stat. The fixture sets the process umask to zero, so the modes seen come from the
 * creating code and not from the environment. Its destructor restores the umask, resets
 * DataDirectory and deletes the tree.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/core/Preferences.h"
#include "platform/core/PrivateFile.h"

namespace pb {
namespace {

namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  // A failed stat gives 01000, which lies outside the 0777 mask, so a missing path cannot match an
  // expected mode.
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 01000;
}

class PrivateFileTest : public ::testing::Test {
 protected:
  PrivateFileTest() {
    std::string pattern = (fs::temp_directory_path() / "planetbot-private-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the pattern has to be a writable string.
    _dir = mkdtemp(pattern.data());
    _umask = ::umask(0);  // the widest: nothing is taken away by it
  }
  ~PrivateFileTest() override {
    ::umask(_umask);
    DataDirectory::Set({});
    std::error_code ignored;
    fs::remove_all(_dir, ignored);
  }
  fs::path _dir;
  mode_t _umask;
};

TEST_F(PrivateFileTest, NewFilesAndDirectoriesAreTheOwnersAlone) {
  ASSERT_TRUE(PrivateFile::Create(_dir / "file"));
  EXPECT_EQ(ModeOf(_dir / "file"), 0600u);
  ASSERT_TRUE(PrivateFile::CreateDirectory(_dir / "a" / "b"));
  EXPECT_EQ(ModeOf(_dir / "a" / "b"), 0700u);

  DataDirectory::Set(_dir / "data");
  EXPECT_EQ(DataDirectory::Get(), _dir / "data");
  EXPECT_EQ(ModeOf(_dir / "data"), 0700u);
}

TEST_F(PrivateFileTest, AFileThatExistsKeepsItsModeAndItsContent) {
  { std::ofstream(_dir / "kept") << "text"; }
  // 0640 differs from the 0600 of a new file, so a Create that reset the mode would show.
  fs::permissions(_dir / "kept", fs::perms(0640));
  ASSERT_TRUE(PrivateFile::Create(_dir / "kept"));
  EXPECT_EQ(ModeOf(_dir / "kept"), 0640u);
  std::ifstream in(_dir / "kept");
  std::string text;
  in >> text;
  EXPECT_EQ(text, "text");
  EXPECT_FALSE(PrivateFile::Create(_dir / "missing" / "file"));
}

}  // namespace
}  // namespace pb
