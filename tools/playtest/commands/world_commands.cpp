#include "engine/input/input.h"
#include "playtest/command.h"

using namespace Engine;

namespace Playtest {
namespace {

// A pinch about the middle of the screen. A factor of 2 shows everything twice as large.
const Command zoom("zoom", [](Session& session, Arguments& arguments) {
    constexpr int kSteps = 12;
    constexpr float kFirstReach = 40;
    const double factor = arguments.Number();
    if (factor <= 0) throw Failure("a zoom factor is above 0");
    const Vec2 middle = Vec2(session.Window().size) / 2.0f;
    const auto feed = [&](auto* action, int step) {
        const Vec2 reach(kFirstReach * std::pow(factor, static_cast<double>(step) / kSteps), 0);
        action(0, middle - reach);
        action(1, middle + reach);
        session.Frame();
    };
    feed(Input::FeedDown, 0);
    for (int step = 1; step <= kSteps; ++step) feed(Input::FeedMove, step);
    feed(Input::FeedUp, kSteps);
});

}  // namespace
}  // namespace Playtest
