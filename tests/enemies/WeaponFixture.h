#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "EnemyFixture.h"
#include "TestKinds.h"
#include "platform/core/Content.h"
#include "platform/core/SceneReader.h"

namespace enemiestest {

/// The enemy arena with the test templates of the shared weapons ("Prefabs/Test/...") beside
/// the game's own content: a folder of links to the game's content, with the test templates
/// added under its templates.
class WeaponTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path game = fs::path(PLANETBOT_SOURCE_DIR) / "content";
    _root = fs::temp_directory_path() /
            ("planetbot-weapons-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_root);
    fs::create_directories(_root / "Prefabs");
    for (auto& entry : fs::directory_iterator(game))
      if (entry.path().filename() != "Prefabs")
        fs::create_directory_symlink(entry.path(), _root / entry.path().filename());
    for (auto& entry : fs::directory_iterator(game / "Prefabs"))
      fs::create_directory_symlink(entry.path(), _root / "Prefabs" / entry.path().filename());
    fs::create_directory_symlink(fs::path(PLANETBOT_SOURCE_DIR) / "tests/enemies/content/Prefabs/Test",
                                 _root / "Prefabs/Test");
    pb::Content::SetRoot(_root);
    pb::Assets::ClearCache();
    pb::SceneReader::ClearTemplateCache();
  }

  void TearDown() override {
    EnemyTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(_root, ec);
  }

  static std::string Vec(const pb::Vector3& v) {
    return "[" + std::to_string(v.x) + "," + std::to_string(v.y) + "," + std::to_string(v.z) + "]";
  }

  /// A solid box on "Covers".
  void Cover(const pb::Vector3& at, const pb::Vector3& size) {
    Build(R"([{ "name": "Cover", "layer": "Covers", "position": )" + Vec(at) +
          R"(, "components": [ { "type": "BoxCollider", "fields": { "Size": )" + Vec(size) + "} } ] }]");
  }

  static constexpr float FrameTime = 1.0f / 60.0f;

 private:
  std::filesystem::path _root;
};

}  // namespace enemiestest
