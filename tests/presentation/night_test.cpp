/*
 * Draws the running game offscreen at noon and at 23 hours and compares how bright the ground of
 * rooms looks. Each pair of measurements shares one camera view, so their ratio reflects the hour
 * rather than the framing.
 */
#include "engine/render/camera.h"
#include "platform/gl/renderer.h"
#include "playtest/screen.h"
#include "playtest/session.h"
#include "presentation/lighting/lit_room.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "support/testing.h"

namespace Pellix {
namespace {

using Platform::Renderer;

// How bright the ground of the rooms not yet built looks, from 0 to 1, over points spread across each.
double PlotBrightness(bool lit) {
    Renderer& renderer = Playtest::OffscreenRenderer(Renderer::Quality::Plain);
    renderer.Draw();
    const std::vector<uint8_t> pixels = renderer.Picture().ReadPixels();
    const Vec2i size = renderer.Picture().Size();
    double sum = 0;
    int count = 0;
    for (const auto& [id, district] : PellixDistrictsManager::Current->DistrictControllers) {
        const Ref<PellixLitRoom> room = district->GetComponent<PellixLitRoom>();
        // Districts without a lit room component are passed over, and the argument picks which
        // group is averaged.
        if (!room || room->IsLit() != lit) continue;
        for (float u = -0.4f; u <= 0.4f; u += 0.1f) {
            for (float v = -0.4f; v <= 0.4f; v += 0.1f) {
                const Vec2 ground = room->Middle() + Vec2(u, v) * room->size;
                const Vec2i at = Camera::Main()->WorldToScreenPoint({ground.x, 0, ground.y});
                // Points off the picture are dropped, which also keeps the index below inside the
                // buffer of four bytes per pixel.
                if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) continue;
                const uint8_t* pixel = &pixels[(at.y * size.x + at.x) * 4];
                sum += (0.299 * pixel[0] + 0.587 * pixel[1] + 0.114 * pixel[2]) / 255;
                ++count;
            }
        }
    }
    EXPECT_GT(count, 40) << "too few points of the plots are in view";
    // A failed check above does not end the function, so the divisor stays at least 1 even when no
    // point was in view.
    return sum / std::max(count, 1);
}

TEST(Night, AnEmptyLotGoesAsDarkAsTheStreetWhileAnOpenRoomStaysLit) {
    Playtest::Session session({.skipTutorial = true});
    session.Run("ready\nlook 14 8 14\nset /GameHour 12\nset /GameMinute 0\nwait 1");
    const double noon = PlotBrightness(false);
    session.Run("set /GameHour 23\nwait 1");
    // A noon value of 0.5 allows at most 0.3 here.
    EXPECT_LE(PlotBrightness(false), noon * 0.6);

    session.Run("look -4 18 14\nset /GameHour 12\nwait 1");
    const double room = PlotBrightness(true);
    session.Run("set /GameHour 23\nwait 1");
    EXPECT_GE(PlotBrightness(true), room * 0.8) << "an open room darkens at night";
}

}  // namespace
}  // namespace Pellix
