/*
 * Draws a sample scene offscreen and judges it by single pixels, mostly compared with one another
 * rather than with stored pictures. The fixture loads the scene and waits for its crowd to be
 * baked; a test then changes the scene, the camera or the shader globals and looks at chosen world
 * points again. The last two tests cover the letterbox arithmetic and the curtains drawn around
 * the game in a wide window.
 */
#include "platform/gl/renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/files.h"
#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "platform/gl/backdrop.h"
#include "platform/window/letterbox.h"
#include "playtest/screen.h"
#include "presentation/crowd/bake.h"
#include "support/testing.h"

namespace Platform {
namespace {

using namespace Engine;

class RendererTest : public testing::Test {
protected:
    RendererTest() {
        Testing::MountContent();
        scene = Testing::Build(*Files::Read("tests/fixtures/sample_scene.xml"));
        // Frames run before the count is first looked at, since the scene may ask for its bakes
        // only once it is running.
        do Testing::RunFrames();
        while (CrowdAnimation::PendingBakeCount() > 0);
        Testing::RunFor(0.2f);
    }

    // Draws a new frame on every call, so a change made just before it shows. The point is
    // projected to a pixel whose four bytes start at (y * width + x) * 4; alpha is dropped, and a
    // point beyond the end of the picture throws instead of reading stray memory.
    Vec3i Seen(Vec3 worldPoint) {
        renderer.Draw();
        const Vec2i at = Camera::Main()->WorldToScreenPoint(worldPoint);
        const std::vector<uint8_t> pixels = renderer.Picture().ReadPixels();
        const uint8_t* pixel = &pixels.at((at.y * renderer.Picture().Size().x + at.x) * 4);
        return {pixel[0], pixel[1], pixel[2]};
    }

    const Vec3 openStreet{-6, 0, -7}, behindTower{1.5f, 0, -10.6f}, besideCar{2.3f, 0, -18};
    Ref<GameObject> scene;
    Renderer& renderer = Playtest::OffscreenRenderer(Renderer::Quality::Plain);
};

TEST_F(RendererTest, ShadowsFallAndAreKeptWhileNothingChanges) {
    // This must be the scene's first draw, as only that one is sure to include the sun's map; the
    // next draw reuses the map and needs fewer calls.
    const int firstFrame = renderer.Draw().drawCalls;
    EXPECT_LT(renderer.Draw().drawCalls, firstFrame) << "the sun's map was drawn again";
    const int sunlit = Seen(openStreet).r;
    EXPECT_LT(Seen(behindTower).r, sunlit * 0.8f);
    EXPECT_LT(Seen(besideCar).r, sunlit * 0.8f);

    scene->Find("Tower")->SetActive(false);
    // Hiding the tower has to renew the kept map, or its shadow would stay on the street.
    EXPECT_EQ(Seen(behindTower).r, sunlit);
}

TEST_F(RendererTest, NightSparesWhatIsMaskedAndWhatGlows) {
    Testing::AddContent(
        R"(<texture name="mask" size="64" span="80"><rect at="0 10" size="16 14" color="#fff"/></texture>)",
        "textures/fixture.xml");
    const Vec3 indoors{5.5f, 0, 6.5f}, lamp{-6, 1, -3};
    // The daylight colours are read before the globals turn to night, because they are what the
    // night is measured against.
    const Vec3i room = Seen(indoors), glow = Seen(lamp), street = Seen(openStreet);
    ShaderGlobals::Current() = {{0.3f, 0.3f, 0.6f}, 1, Texture::Named("mask"), 40};
    EXPECT_NEAR(Seen(indoors).r, room.r, 3);
    EXPECT_EQ(Seen(lamp), glow);
    // Unmasked street takes the tint's red of 0.3, so a red of 200 by day would have to come out
    // between 57 and 63.
    EXPECT_NEAR(Seen(openStreet).r, street.r * 0.3f, 3);
}

// A street lamp's pool and a car's headlights are added to the street; they warm it without washing it out to white.
TEST_F(RendererTest, ALampsPoolAndAHeadlightWarmTheStreetAtNight) {
    Testing::AddContent(
        R"(<texture name="mask" size="64" span="80"><rect at="0 10" size="4 4" color="#fff"/></texture>)",
        "textures/fixture.xml");
    ShaderGlobals::Current() = {{0.3f, 0.3f, 0.6f}, 1, Texture::Named("mask"), 40};
    const Vec3 under{-6, 0, -14};
    // Unlike in the test above, the street is read after nightfall: the lights are measured
    // against the dark street.
    const Vec3i street = Seen(openStreet);
    // The beam lies ahead of the car's nose.
    for (const char* light :
         {R"(<mesh model="lamp-light" material="street-lamp" shadow="none" position="-6 0 -14"/>)",
          R"(<mesh model="headlight-beam" material="headlight" shadow="none" position="-6 0 -16"/>)"}) {
        const Ref<GameObject> pool = Testing::Build(light, scene);
        const Vec3i lit = Seen(under);
        EXPECT_GT(lit.r, street.r + 60) << light << " lights the street";
        EXPECT_GT(lit.r, lit.b) << light << " warmly";
        EXPECT_LT(std::max({lit.r, lit.g, lit.b}), 215) << light << " and the street shows through it";
        // Each light is put out before the next is built, so that the second is not measured on
        // top of the first.
        pool->SetActive(false);
    }
}

TEST_F(RendererTest, GlassShowsWhatIsBehindIt) { EXPECT_NEAR(Seen({5, 0.2f, -3}).g, Seen(openStreet).g / 2, 3); }

TEST_F(RendererTest, PeopleTakeTheirPoseFromTheAtlas) {
    const Vec3 standingHead{-4, 4.4f, -20}, lyingHead{-4, 2, -22.8f};
    // A head would cover this point if the person were drawn upright; bare street here and a
    // changed pixel at the second point show that the baked pose was used.
    EXPECT_EQ(Seen(standingHead), Seen(openStreet));
    EXPECT_NE(Seen(lyingHead), Seen(openStreet));
}

TEST_F(RendererTest, ALowerResolutionMovesNothingAndAnEmptyMaskDrawsNothing) {
    const Vec3 roof{4, 8, -12};
    const Vec3i sharp = Seen(roof);
    Camera::Main()->resolutionScale = 0.75f;
    EXPECT_EQ(Seen(roof), sharp);
    Camera::Main()->cullingMask = 0;
    EXPECT_EQ(renderer.Draw().triangles, 0);
    // GL holds an error until it is asked for, so this also catches one raised by the earlier
    // draws.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST(Letterbox, KeepsTheGameBetweenItsWidestAndTallestShape) {
    EXPECT_EQ(Letterbox({600, 1000}).size, Vec2i(600, 1000));
    // The height is held to 7/3 of the width, 450 * 7 / 3 = 1050; a wide window is held to 3/4 of
    // its height, 1080 * 3 / 4 = 810.
    EXPECT_EQ(Letterbox({450, 2000}).size, Vec2i(450, 1050));
    const Letterbox wide({1920, 1080});
    EXPECT_EQ(wide.size, Vec2i(810, 1080));
    // The argument is a fraction of the whole window, measured from the top. The game starts at
    // (1920 - 810) / 2 = 555, so x is 960 - 555 = 405 and y is 1080 - 270 = 810. A fraction of 0.1
    // gives 192 - 555, left of the game.
    EXPECT_EQ(wide.ToScreen({0.5f, 0.25f}), Vec2(405, 810));
    EXPECT_FALSE(wide.Contains(wide.ToScreen({0.1f, 0.5f})));
    EXPECT_EQ(wide.FromWindow({1000, 100}), Vec2(445, 980));
    EXPECT_EQ(wide.ToWindow(wide.FromWindow({1000, 100})), Vec2(1000, 100));
}

// The bars beside the game show the game's own purple, darker at their folds and in the game's shadow, the same on
// both sides; the game's picture lies over its part unchanged.
TEST_F(RendererTest, AWideWindowShowsTheGameBetweenCurtains) {
    const Letterbox wide({1280, 720});
    // The screen takes the game's size, 540 by 720, before drawing, so that the picture fits its
    // place in the window pixel for pixel.
    Device::Current().screenSize = wide.size;
    renderer.Draw();
    RenderTarget window;
    window.Reshape(wide.window);
    Backdrop().Frame(renderer.Picture(), window.Framebuffer(), wide.window, wide.Game());
    const std::vector<uint8_t> framed = window.ReadPixels(), game = renderer.Picture().ReadPixels();
    const auto at = [](const std::vector<uint8_t>& pixels, int width, Vec2i point) {
        const uint8_t* pixel = &pixels.at((point.y * width + point.x) * 4);
        return Vec3i(pixel[0], pixel[1], pixel[2]);
    };
    const auto seen = [&](int x, int y) { return at(framed, wide.window.x, {x, y}); };
    // The game covers columns 370 to 909, so the first three columns lie in the left bar and the
    // last in the right one.
    for (const int x : {10, 120, 300, 1270})
        for (const int y : {20, 700}) {
            const Vec3i cloth = seen(x, y);
            EXPECT_GT(cloth.b, cloth.r + 15) << x << "," << y << ": a purple";
            EXPECT_GT(cloth.r, 20) << x << "," << y << ": not black";
            EXPECT_EQ(cloth, seen(wide.window.x - 1 - x, y)) << x << "," << y << ": mirrored";
        }
    // Column 365 is just five pixels from the game's edge, where its shadow falls; column 300 is
    // well away from it.
    EXPECT_LT(seen(365, 360).r, seen(300, 360).r) << "the game's shadow";
    for (const Vec2i& point : {Vec2i(0, 0), Vec2i(270, 360), Vec2i(539, 719)})
        EXPECT_EQ(seen(wide.origin.x + point.x, point.y), at(game, wide.size.x, point));
}

}  // namespace
}  // namespace Platform
