/*
 * Plays pooled particle effects, a pulsing model highlight, animated textures and day-night
 * switches on tiny scenes built from XML strings, and checks what they leave on objects and
 * materials. Tests step time with RunFor and RunFrames between checks, so the order of those calls
 * decides which moment a check sees.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "presentation/effects/facility_effect_manager.h"
#include "presentation/effects/model_highlight_preview.h"
#include "presentation/lighting/day_night_manager.h"
#include "support/testing.h"

namespace Pellix {
namespace {

using Testing::Build;
using Testing::RunFor;
using Testing::RunFrames;

class EffectsTest : public testing::Test {
protected:
    EffectsTest() { Testing::MountContent(); }
};

TEST_F(EffectsTest, APooledEffectBurstsWhereItIsPlacedAndReturnsByItself) {
    Testing::AddContent(
        R"(<node name="Puff" class="AutoRecycleToPool" isUsingManualTime="false"><particles effect="dust"/></node>)");
    // This is a copy of the stream: it and the live one each draw once at the end, and equal
    // values show that the live one did not advance in between.
    RandomStream rulesBefore = Random::Rules();
    const auto show = [] { return PellixFacilityEffectManager::Instance()->Show(Template("Puff"), {9, 0, 0}, kRight); };
    const Ref<GameObject> puff = show();
    RunFor(0.5f);
    EXPECT_EQ(puff->GetComponentInChildren<ParticleSystem>()->ParticleCount(), 6);
    EXPECT_NE(show(), puff);
    RunFor(0.5f);
    EXPECT_FALSE(puff->IsActiveSelf());
    // The second puff has run for only half a second and is still out, so the first is the one
    // free for reuse.
    EXPECT_EQ(show(), puff);
    EXPECT_EQ(Random::Rules().Next(), rulesBefore.Next()) << "effects must not shift the rules' draws";
}

TEST_F(EffectsTest, AHighlightCopiesAllowedMeshesOnceAndPulses) {
    Build(R"(<node class="Camera" position="0 9 0" rotation="90 0 0"/>)");
    const Ref<GameObject> shop = Build(R"(
        <node position="4 0 0" scale="2">
          <mesh name="counter" model="fx-puff" position="1 0 0"/>
          <mesh name="flag_up" model="fx-puff"/>
          <mesh name="beam" model="fx-puff" material="headlight"/>
        </node>)");
    PellixModelHighlightPreview::Show("shop", *shop);
    const Ref<GameObject> copy = Scenes::FindObject("shop");
    ASSERT_EQ(copy->ChildCount(), 1);
    // The parent stands at x 4 with scale 2, so the mesh's local x of 1 lands at 4 + 2 * 1 = 6.
    EXPECT_LT(glm::distance(copy->Child(0)->Position(), Vec3(6, 0.15f, 0)), 1e-4f);
    RunFor(0.8f);
    EXPECT_NEAR(Material::Named("highlight")->color.a, 0.05f, 0.01f);

    // Another key hides the earlier copy, and showing its own key again brings back that same
    // object.
    PellixModelHighlightPreview::Show("other", *shop);
    EXPECT_FALSE(copy->IsActiveSelf());
    PellixModelHighlightPreview::Show("shop", *shop);
    EXPECT_TRUE(copy->IsActiveSelf());
    PellixModelHighlightPreview::Resets();
    RunFrames();
    EXPECT_FALSE(copy);
}

TEST_F(EffectsTest, SheetsPlayBackAndForthRepeatingTheEnds) {
    const auto renderer = Build(R"(
        <mesh model="fx-puff" class="PellixUtilsAnimatedTexture" AnimationsOrder="PingPong">
          <item of="Animations" AnimTexture="blob" FPS="1"/>
          <item of="Animations" AnimTexture="flip-book" FPS="1" XTiles="2" PlayCount="2" FramesOrder="PingPong"/>
        </mesh>)")
                              ->GetComponent<MeshRenderer>();
    std::string shown;
    // Starting half a second in samples the middle of each frame at 1 FPS, away from the moments
    // of change. The flip-book reads 0110 twice, and blob comes twice in a row where the order
    // turns round.
    for (RunFor(0.5f); shown.size() < 12; RunFor(1)) {
        const Material& material = *renderer->material;
        shown += material.texture == Texture::Named("blob") ? 'A' : material.textureScaleOffset.z == 0 ? '0' : '1';
    }
    EXPECT_EQ(shown, "A01100110AA0");
    EXPECT_FALSE(Material::Named("world")->texture) << "the shared material must stay as it was";
}

TEST_F(EffectsTest, LightsFollowTheNightWithAMargin) {
    Build(R"(<node class="PellixDayNightManager" nightRatioCurve="0 0, 1 1" colorGradient="0 #fff, 1 #000"/>)");
    const Ref<GameObject> car = Build(R"(<node class="PellixDayNightSwitchItem"><node name="items"/></node>)");
    // The curve maps time straight to the night ratio. Each row starts from the state the last one
    // left: 0.7 is too low to switch the lights on, yet 0.3 keeps them on.
    const std::pair<float, bool> evening[] = {{0.7f, false}, {0.9f, true}, {0.3f, true}, {0.1f, false}, {0.85f, true}};
    for (const auto& [time, areLightsOn] : evening) {
        PellixDayNightManager::Current->SetNightColor(time);
        RunFrames();
        EXPECT_EQ(car->Child(0)->IsActiveSelf(), areLightsOn) << time;
        EXPECT_FLOAT_EQ(ShaderGlobals::Current().nightColor.r, 1 - time);
    }
    car->GetComponent<PellixDayNightSwitchItem>()->DeActiveAll();
    RunFrames();
    EXPECT_FALSE(car->Child(0)->IsActiveSelf()) << "a parked car stays dark";
}

}  // namespace
}  // namespace Pellix
