#include <chrono>
#include <numeric>

#include "engine/core/device.h"
#include "playtest/command.h"
#include "playtest/screen.h"
#include "simulation/customers/customers_manager.h"

using namespace Engine;

namespace Playtest {
namespace {

double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What runs between two frames of logic: the real drawing, nothing, or a write through more memory than any cache
// holds, which leaves the logic's working set as cold as drawing does but costs the same on every machine.
enum class Between { Draw, Nothing, Wipe };

Between ParseBetween(Arguments& arguments) {
    const std::string word = arguments.IsEmpty() ? "draw" : arguments.Word();
    if (word == "draw") return Between::Draw;
    if (word == "nothing") return Between::Nothing;
    if (word == "wipe") return Between::Wipe;
    throw Failure("bench runs its frames with draw, nothing or wipe between them, not " + word);
}

void Wipe() {
    static std::vector<uint64_t> memory(size_t{64} << 20 >> 3);
    for (uint64_t& word : memory) ++word;
}

// bench S [draw|nothing|wipe]: S seconds of frames; with nothing but drawing between them unless told otherwise.
const Command bench("bench", [](Session& session, Arguments& arguments) {
    const int frames = std::max(RoundToInt(arguments.Number() / session.GetOptions().step), 1);
    const Between between = ParseBetween(arguments);
    Platform::Renderer* renderer = nullptr;
    if (between == Between::Draw) {
        renderer = &OffscreenRenderer(Platform::Renderer::Quality::Plain);
        renderer->Draw();  // compiles the shaders and uploads the city, which is no part of a frame
        glFinish();
    }

    std::vector<double> logic;
    double drawing = 0, drawCalls = 0, triangles = 0;
    for (int frame = 0; frame < frames; ++frame) {
        logic.push_back(Milliseconds([&] { session.Frame(); }));
        if (between == Between::Wipe) Wipe();
        if (!renderer) continue;
        drawing += Milliseconds([&] {
            const Platform::DrawStats stats = renderer->Draw();
            glFinish();
            drawCalls += stats.drawCalls;
            triangles += static_cast<double>(stats.triangles);
        });
    }
    // As many frames again, with the pages timed apart from the city: a frame in which nothing on them changed, and
    // one in which some of them had to be drawn again.
    double pages = 0, stillPages = 0, redrawn = 0;
    int stillFrames = 0;
    const Vec2i screen = Device::Current().screenSize;
    const double screenPixels = static_cast<double>(screen.x) * screen.y;
    for (int frame = 0; renderer && frame < frames; ++frame) {
        session.Frame();
        Platform::DrawStats stats;
        // Made ready before the city, as in a frame, so that the city may leave the part that the pages keep.
        double took = Milliseconds([&] {
            renderer->PreparePages(stats);
            glFinish();
        });
        renderer->DrawWorld(stats);
        glFinish();
        took += Milliseconds([&] {
            renderer->DrawPages(stats);
            glFinish();
        });
        pages += took;
        redrawn += static_cast<double>(stats.pagesRedrawn) / screenPixels;
        if (!stats.pagesChanged) stillPages += took, ++stillFrames;
    }
    const auto meanOf = [](double total, int count) {
        return count > 0 ? fmt::format("{:.3f}", total / count) : std::string("null");
    };
    std::ranges::sort(logic);
    session.Report(fmt::format(
        R"({{"frames":{},"customers":{},"logic_ms":{:.3f},"logic_p99_ms":{:.3f},"draw_ms":{:.2f},"draw_calls":{:.1f},"triangles":{:.0f},"pages_ms":{:.3f},"still_pages_ms":{},"still_share":{:.2f},"redrawn_share":{:.3f}}})",
        frames, Pellix::PellixCustomersManager::Instance()->CustomerCount(),
        std::reduce(logic.begin(), logic.end()) / frames, logic[frames * 99 / 100], drawing / frames,
        drawCalls / frames, triangles / frames, pages / frames, meanOf(stillPages, stillFrames),
        static_cast<double>(stillFrames) / frames, renderer ? redrawn / frames : 0.0));
});

}  // namespace
}  // namespace Playtest
