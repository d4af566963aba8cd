/*
 * Runs the coins effect from a button click to the particles in a single scene. The scene gives it
 * two cameras, a particle system, a force field and a UI document, tied together by id. Once the
 * named elements exist and the effect has been enabled again, it owns a render texture that the
 * effects camera draws into, and a click plays the coins. Disabling it cuts that path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "foundation/effects/CoinsVfx.h"
#include "platform/core/Engine.h"
#include "platform/core/Preferences.h"
#include "platform/core/SceneReader.h"
#include "platform/core/Time.h"
#include "platform/ui/UIDocument.h"

namespace coinsvfxtest {

TEST(CoinsVfxTest, AClickOnTheCoinsButtonPlaysTheCoinsOnTheEffectsPlane) {
  pb::Device::Reset();
  auto engine = std::make_unique<pb::Engine>();
  engine->Scenes().CreateScene("Menu");
  // Starts from a different rate, so the 60 read below can only have been set while the scene was
  // built.
  pb::Application::SetTargetFrameRate(30);
  pb::Json scene = {
      {"objects",
       {{{"id", "ui"},
         {"name", "UiCamera"},
         {"components", {{{"type", "Camera"}, {"fields", {{"Width", 800}, {"Height", 600}}}}}}},
        {{"id", "vfx"},
         {"name", "VfxCamera"},
         {"position", {0, 0, -10}},
         {"components", {{{"type", "Camera"}}}}},
        {{"id", "coins"}, {"name", "Coins"}, {"components", {{{"type", "ParticleSystem"}}}}},
        {{"id", "field"}, {"name", "Field"}, {"components", {{{"type", "ParticleForceField"}}}}},
        {{"name", "Menu"},
         {"components",
          {{{"type", "UIDocument"}},
           {{"type", "CoinsVfx"},
            {"fields",
             {{"_uiCamera", "ui"},
              {"_vfxCamera", "vfx"},
              {"_coinParticles", "coins"},
              {"_coinForceField", "field"}}}}}}}}}};
  ASSERT_TRUE(
      pb::SceneReader::BuildScene(*engine, scene, "menu", *engine->Scenes().GetActiveScene()).empty());
  EXPECT_EQ(pb::Application::TargetFrameRate(), 60);

  // The menu's elements, then a fresh look-up by the effect.
  auto* menu = engine->Find("Menu");
  auto& root = menu->GetComponent<pb::UIDocument>()->RootVisualElement();
  for (const char* name : {"vfx-overlay", "coins-button", "coins-label"}) {
    auto e = std::make_shared<pb::VisualElement>();
    e->SetName(name);
    root.Add(e);
  }
  auto* vfx = menu->GetComponent<planetbot::CoinsVfx>();
  // The elements were added after the scene was built, so enabling again makes the effect look
  // them up and attach to the button.
  vfx->SetEnabled(false);
  vfx->SetEnabled(true);
  engine->Step(0.1f);

  ASSERT_NE(vfx->RenderTarget(), nullptr);
  EXPECT_EQ(vfx->RenderTarget()->Name, "VFX Render Texture");
  // The texture takes the 800 by 600 of the interface camera, not a size of its own.
  EXPECT_EQ(vfx->RenderTarget()->Width(), 800);
  EXPECT_EQ(vfx->RenderTarget()->Height(), 600);
  EXPECT_TRUE(vfx->RenderTarget()->UseDynamicScale);
  EXPECT_EQ(engine->Find("VfxCamera")->GetComponent<pb::Camera>()->TargetTexture, vfx->RenderTarget());

  auto* coins = engine->Find("Coins")->GetComponent<pb::ParticleSystem>();
  root.Q("coins-button")->OnClick.Raise(pb::ClickEvent{});
  EXPECT_EQ(coins->PlayCount(), 1);
  // Coins and force field both have to lie on the plane z = 0, ten units in front of the effects
  // camera.
  EXPECT_NEAR(coins->GetTransform().GetPosition().z, 0, 1e-4f);
  EXPECT_NEAR(engine->Find("Field")->GetTransform().GetPosition().z, 0, 1e-4f);

  vfx->SetEnabled(false);
  // The button still raises its event, but the disabled effect no longer listens, so the count
  // stays at 1.
  root.Q("coins-button")->OnClick.Raise(pb::ClickEvent{});
  EXPECT_EQ(coins->PlayCount(), 1);
}

}  // namespace coinsvfxtest
