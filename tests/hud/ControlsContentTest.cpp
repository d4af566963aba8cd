/*
 * Loads the controls template through the shared fixture and checks the state it starts in: no
 * warnings, singletons in place, panels invisible and untouchable, stick parts off.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "platform/core/Log.h"

namespace planetbot {
namespace {

class ControlsContentTest : public ControlsFixture {};

TEST_F(ControlsContentTest, TheControlsTemplateLoadsCleanAndStartsHidden) {
  // Must exist before Build, or messages logged during loading would be missed.
  pb::LogCapture log;
  Build();
  EXPECT_FALSE(log.Contains(pb::LogLevel::Warning, "")) << log.All();
  EXPECT_EQ(JoystickUI::Instance(), _stick);
  EXPECT_EQ(AttackUI::Instance(), _attackUI);
  for (const char* panel : {"Stick", "AttackPanel", "ObstaclePanel"}) {
    auto* group = Part<pb::CanvasGroup>(panel);
    EXPECT_EQ(group->Alpha, 0) << panel;
    EXPECT_FALSE(group->BlocksRaycasts) << panel;
  }
  for (AttackButton* b : {_missile, _shotgun, _jetpack}) {
    EXPECT_TRUE(b->GetComponent<pb::CanvasImage>()->RaycastTarget);
    // Builds a path from parent and button name, such as AttackPanel/MissileButton/Outer.
    EXPECT_FALSE(
        Part<pb::CanvasImage>(b->GetGameObject().GetParent()->GetName() + "/" + b->GetName() + "/Outer")
            ->GetEnabled());
  }
  EXPECT_FALSE(Find("Stick/Base")->ActiveSelf());
  EXPECT_FALSE(_knob->Active());
}

}  // namespace
}  // namespace planetbot
