/*
 * Checks stored preferences, the data directory, the clipboard and the device description, using
 * real files and environment variables. A preference change stays in memory until Save, and Reload
 * reads the file again as a new start would, so many tests set, save, restart and then read. The
 * code under test is reached through static calls, so its state would carry over between tests;
 * the fixtures open a fresh file or put the state back. A failed save or a refused value must
 * leave the earlier good data in place.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"

namespace pb {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class TempDirectory {
 public:
  // The suite, test and process id make the name distinct, so tests running side by side don't
  // share files. A directory left by an earlier run under the same name is removed before use.
  TempDirectory() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("planetbot-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(::getpid());
    // gtest puts slashes in the names of parameterised tests, and they would turn the name into
    // nested directories.
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    _path = fs::temp_directory_path() / name;
    fs::remove_all(_path);
    fs::create_directories(_path);
  }
  ~TempDirectory() {
    // With an error code, remove_all reports a failure instead of throwing, which a destructor
    // must not do.
    std::error_code ec;
    fs::remove_all(_path, ec);
  }
  const fs::path& Path() const { return _path; }

 private:
  fs::path _path;
};

// Binary mode keeps the bytes as stored, so comparisons with the written text are exact. A missing
// file reads as empty text.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _file = _dir.Path() / "preferences.json";
    Preferences::Open(_file);
  }
  // The store outlives the test, so its values are cleared in memory here; the file itself goes
  // with _dir.
  void TearDown() override { Preferences::DeleteAll(); }

  // Opening the store again is what the next start of the game does.
  void Restart() { Preferences::Reload(); }

  TempDirectory _dir;
  fs::path _file;
};

TEST_F(PreferencesTest, MissingFileStartsEmptyAndQuietly) {
  LogCapture log;
  Preferences::Open(_dir.Path() / "none.json");
  EXPECT_FALSE(Preferences::HasKey("coins"));
  EXPECT_EQ(Preferences::GetInt("coins", 3), 3);
  EXPECT_EQ(Preferences::GetString("name", "Ada"), "Ada");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PreferencesTest, SavedValuesSurviveARestart) {
  Preferences::SetInt("coins", -1234567);
  Preferences::SetFloat("volume", 0.1f);
  // The smallest and largest floats show that the text in the file keeps the exact value at both
  // ends of the range.
  Preferences::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  Preferences::SetFloat("huge", std::numeric_limits<float>::max());
  Preferences::SetString("name", "Zoë \"the\" 🤖\n");
  Preferences::SetString("empty", "");
  ASSERT_TRUE(Preferences::Save());
  Preferences::SetInt("coins", 5);  // not saved: a restart forgets it
  Restart();
  EXPECT_EQ(Preferences::GetInt("coins"), -1234567);
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
  EXPECT_EQ(Preferences::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(Preferences::GetFloat("huge"), std::numeric_limits<float>::max());
  EXPECT_EQ(Preferences::GetString("name"), "Zoë \"the\" 🤖\n");
  EXPECT_TRUE(Preferences::HasKey("empty"));
  // A stored empty string counts as a value, so the default is not used.
  EXPECT_EQ(Preferences::GetString("empty", "x"), "");
}

TEST_F(PreferencesTest, AGetterOfAnotherTypeReturnsItsDefault) {
  Preferences::SetFloat("f", 2.0f);
  Preferences::SetInt("i", 3);
  Preferences::SetString("s", "4");
  ASSERT_TRUE(Preferences::Save());
  Restart();  // the types must survive the file too: 2.0 must not come back as an int
  EXPECT_EQ(Preferences::GetInt("f", 7), 7);
  EXPECT_EQ(Preferences::GetString("f", "d"), "d");
  EXPECT_EQ(Preferences::GetFloat("i", 1.5f), 1.5f);
  EXPECT_EQ(Preferences::GetString("i", "d"), "d");
  EXPECT_EQ(Preferences::GetInt("s", 7), 7);
  EXPECT_EQ(Preferences::GetFloat("s", 1.5f), 1.5f);
  EXPECT_EQ(Preferences::GetFloat("f"), 2.0f);
}

TEST_F(PreferencesTest, SettingAnotherTypeReplacesTheValue) {
  Preferences::SetInt("k", 1);
  Preferences::SetString("k", "text");
  ASSERT_TRUE(Preferences::Save());
  Restart();
  // A key belongs to one type at a time. Had the old int stayed in the file, GetInt would give 1
  // instead of the default -1.
  EXPECT_EQ(Preferences::GetInt("k", -1), -1);
  EXPECT_EQ(Preferences::GetString("k"), "text");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllLastPastSave) {
  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  Preferences::SetString("c", "3");
  EXPECT_TRUE(Preferences::HasKey("a"));
  Preferences::DeleteKey("a");
  Preferences::DeleteKey("never-set");
  EXPECT_FALSE(Preferences::HasKey("a"));
  ASSERT_TRUE(Preferences::Save());
  Restart();
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_TRUE(Preferences::HasKey("b"));
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("c"));
  ASSERT_TRUE(Preferences::Save());
  Restart();
  EXPECT_FALSE(Preferences::HasKey("b"));
}

// Only the rename puts a new file in place, so Reload reads the finished level 4 and passes over
// the cut-off level 9.
TEST_F(PreferencesTest, ATornWriteKeepsTheLastGoodFile) {
  Preferences::SetInt("level", 4);
  ASSERT_TRUE(Preferences::Save());
  // A crash before the rename leaves a half-written temporary file beside the good one.
  WriteFile(fs::path(_file).concat(".tmp"), "{\"int\": {\"level\": 9");
  LogCapture log;
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 4);
  EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
  // The next save goes through the leftover and leaves no temporary file behind.
  Preferences::SetInt("level", 5);
  ASSERT_TRUE(Preferences::Save());
  EXPECT_FALSE(fs::exists(fs::path(_file).concat(".tmp")));
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST_F(PreferencesTest, ASaveThatCannotWriteKeepsTheOldFileAndSaysSo) {
  Preferences::SetInt("level", 4);
  ASSERT_TRUE(Preferences::Save());
  std::string good = ReadFile(_file);
  // A directory in the way of the temporary file makes the write fail before the rename.
  fs::create_directory(fs::path(_file).concat(".tmp"));
  Preferences::SetInt("level", 5);
  LogCapture log;
  // The failure comes back as false, with an error naming the file. The new level 5 lives only in
  // memory, so the restart returns to 4.
  EXPECT_FALSE(Preferences::Save());
  EXPECT_TRUE(log.Contains(LogLevel::Error, _file.string()));
  EXPECT_EQ(ReadFile(_file), good);
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 4);
}

TEST_F(PreferencesTest, CorruptFilesAreLoggedKeptAsideAndReplacedByDefaults) {
  // Several cases put a valid "good" entry before the bad part, so a loader that applied entries
  // as it read them would be caught. 3000000000 is beyond the int maximum 2147483647 and 1e300
  // beyond float, and the same key under two types is refused as well.
  const char* cases[] = {
      "{\"int\": {\"good\": 1,",  // cut short
      "",
      "[1, 2]",
      "{\"int\": [1]}",
      "{\"int\": {\"good\": 1, \"bad\": \"x\"}}",
      "{\"int\": {\"good\": 1, \"bad\": 1.5}}",
      "{\"int\": {\"good\": 1, \"bad\": 3000000000}}",
      "{\"int\": {\"good\": 1}, \"float\": {\"bad\": \"x\"}}",
      "{\"int\": {\"good\": 1}, \"float\": {\"bad\": 1e300}}",
      "{\"int\": {\"good\": 1}, \"string\": {\"bad\": 1}}",
      "{\"int\": {\"good\": 1}, \"string\": {\"good\": \"x\"}}",
      "{\"int\": {\"good\": 1}, \"bool\": {}}",
  };
  fs::path aside = fs::path(_file).concat(".corrupt");
  for (const char* text : cases) {
    WriteFile(_file, text);
    LogCapture log;
    Preferences::Open(_file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, _file.string())) << text;
    EXPECT_FALSE(Preferences::HasKey("good")) << text;  // nothing half-applied
    EXPECT_FALSE(Preferences::HasKey("bad")) << text;
    EXPECT_EQ(ReadFile(aside), text);
    // The damaged file is moved, not copied, so the next start finds no file and stays quiet.
    EXPECT_FALSE(fs::exists(_file)) << text;
  }
  Preferences::SetInt("fresh", 1);
  ASSERT_TRUE(Preferences::Save());
  LogCapture log;
  Restart();
  EXPECT_EQ(Preferences::GetInt("fresh"), 1);
  EXPECT_TRUE(log.Entries().empty());
}

// JSON has no NaN or infinity and its text must be valid UTF-8: 0xff never occurs there, and 0xc3
// needs a second byte. The refusal comes before any change, so f keeps 1.0 and Save still works.
TEST_F(PreferencesTest, ValuesTheFileCannotHoldAreRefused) {
  Preferences::SetFloat("f", 1.0f);
  EXPECT_THROW(Preferences::SetFloat("f", std::nanf("")), ArgumentError);
  EXPECT_THROW(Preferences::SetFloat("f", INFINITY), ArgumentError);
  EXPECT_THROW(Preferences::SetString("s", "\xff\xfe"), ArgumentError);
  EXPECT_THROW(Preferences::SetInt("\xc3", 1), ArgumentError);
  EXPECT_EQ(Preferences::GetFloat("f"), 1.0f);
  EXPECT_FALSE(Preferences::HasKey("s"));
  EXPECT_TRUE(Preferences::Save());
  Restart();
  EXPECT_EQ(Preferences::GetFloat("f"), 1.0f);
}

TEST_F(PreferencesTest, OpenRejectsAnEmptyPath) {
  EXPECT_THROW(Preferences::Open(""), ArgumentError);
  EXPECT_EQ(Preferences::File(), _file);
}

// Saves on the other thread fall between writes on this one, so both the values and the writing of
// the file must stand concurrent use.
TEST_F(PreferencesTest, UseFromOneOtherThreadDoesNotBreakTheStore) {
  std::thread other([] {
    for (int i = 0; i < 2000; ++i) {
      Preferences::SetInt("other" + std::to_string(i % 50), i);
      if (i % 100 == 0) Preferences::Save();
    }
  });
  for (int i = 0; i < 2000; ++i) {
    Preferences::SetString("main" + std::to_string(i % 50), "v");
    (void)Preferences::GetInt("other" + std::to_string(i % 50));
  }
  other.join();
  ASSERT_TRUE(Preferences::Save());
  Restart();
  // The last write to other49 is i = 1999, since 1999 % 50 is 49; join has already made sure it
  // happened.
  EXPECT_EQ(Preferences::GetInt("other49"), 1999);
  EXPECT_EQ(Preferences::GetString("main49"), "v");
}

// Sets environment variables for one test and puts them back afterwards.
class DataDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"PLANETBOT_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied because a later setenv or unsetenv can invalidate the pointer. The
      // optional tells an unset variable from one set to nothing, so TearDown can restore both.
      _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : _saved) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    DataDirectory::Set({});
  }
  // An empty value unsets the variable, which lets a table of cases write "not set" as an empty
  // string.
  static void Environment(const char* name, const std::string& value) {
    if (value.empty()) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value.c_str(), 1);
    }
  }

  TempDirectory _dir;
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST_F(DataDirectoryTest, SetOverridesAndTheDirectoryIsCreatedForTheOwnerOnly) {
  fs::path path = _dir.Path() / "nested" / "data";
  DataDirectory::Set(path);
  EXPECT_EQ(DataDirectory::Get(), path);
  ASSERT_TRUE(fs::is_directory(path));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(DataDirectoryTest, EnvironmentChoosesTheDirectoryInOrder) {
  fs::path root = _dir.Path();
  struct Case {
    std::string Own, Xdg, Home;
    fs::path Expected;
  };
  // The program's own variable wins and is used as it stands; the other two get a planetbot folder
  // added. A relative XDG path is passed over, so that case falls through to HOME.
  const Case cases[] = {
      {(root / "own").string(), (root / "xdg").string(), (root / "home").string(), root / "own"},
      {"", (root / "xdg").string(), (root / "home").string(), root / "xdg" / "planetbot"},
      {"", "relative/xdg", (root / "home").string(), root / "home" / ".local" / "share" / "planetbot"},
      {"", "", (root / "home").string(), root / "home" / ".local" / "share" / "planetbot"},
  };
  // A directory set by hand would win over the variables, so it is cleared first.
  DataDirectory::Set({});
  for (const auto& c : cases) {
    Environment("PLANETBOT_DATA_DIR", c.Own);
    Environment("XDG_DATA_HOME", c.Xdg);
    Environment("HOME", c.Home);
    EXPECT_EQ(DataDirectory::Get(), c.Expected);
    EXPECT_TRUE(fs::is_directory(c.Expected)) << c.Expected;
  }
}

TEST(ClipboardTest, KeepsTheLastText) {
  Clipboard::SetText("ABC-123");
  EXPECT_EQ(Clipboard::GetText(), "ABC-123");
  Clipboard::SetText("");
  EXPECT_EQ(Clipboard::GetText(), "");
}

class DeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, HeadlessDefaultsAreAFullScreenPortraitPhone) {
  Device::Reset();
  EXPECT_EQ(Device::Model(), "Headless");
  EXPECT_EQ(Device::ScreenWidth(), 1080);
  EXPECT_EQ(Device::ScreenHeight(), 1920);
  SafeArea area = Device::GetSafeArea();
  EXPECT_EQ(area.X, 0);
  EXPECT_EQ(area.Y, 0);
  EXPECT_EQ(area.Width, 1080);
  EXPECT_EQ(area.Height, 1920);
}

TEST_F(DeviceTest, SafeAreaFollowsTheScreenUntilSet) {
  Device::SetScreen(1170, 2532);
  EXPECT_EQ(Device::GetSafeArea().Width, 1170);
  EXPECT_EQ(Device::GetSafeArea().Height, 2532);
  // An area set by hand no longer follows the screen: y 102 and height 2361 stay after the screen
  // changes to 1920 high.
  Device::SetSafeArea({0, 102, 1170, 2361});
  Device::SetScreen(1080, 1920);
  EXPECT_EQ(Device::GetSafeArea().Y, 102);
  EXPECT_EQ(Device::GetSafeArea().Height, 2361);
  Device::SetModel("Phone 12");
  EXPECT_EQ(Device::Model(), "Phone 12");
}

TEST_F(DeviceTest, RejectsImpossibleScreensAndAreas) {
  EXPECT_THROW(Device::SetScreen(0, 1920), ArgumentError);
  EXPECT_THROW(Device::SetScreen(1080, -1), ArgumentError);
  EXPECT_THROW(Device::SetSafeArea({0, 0, -1, 10}), ArgumentError);
  // NaN compares false with every number, so a check for negatives alone would let it in.
  EXPECT_THROW(Device::SetSafeArea({NAN, 0, 10, 10}), ArgumentError);
  EXPECT_EQ(Device::ScreenWidth(), 1080);
  EXPECT_EQ(Device::GetSafeArea().Width, 1080);
}

}  // namespace
}  // namespace pb
