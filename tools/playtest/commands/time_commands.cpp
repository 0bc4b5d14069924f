/*
 * Commands that pass time in a playtest: they run the session for a while, shift the device's
 * clock alone, or play out a stay in the background.
 */
#include "engine/scene/loop.h"
#include "engine/time/date_time.h"
#include "playtest/command.h"

using namespace Engine;

namespace Playtest {
namespace {

const Command wait("wait", [](Session& session, Arguments& arguments) { session.Wait(arguments.Number()); });

const Command moveClock("clock", [](Session&, Arguments& arguments) {
    Device::Current().unixTicks += TimeSpan::FromSeconds(arguments.Duration()).ticks;
});

const Command background("background", [](Session& session, Arguments& arguments) {
    const double seconds = arguments.Number();
    // The time passes while the loop is paused, and the frame follows only once it runs again.
    Loop::Pause(true);
    Device::Current().Advance(seconds);
    Loop::Pause(false);
    session.Frame();
});

const Command allowErrors("allow-errors",
                          [](Session& session, Arguments& arguments) { session.AllowErrors(arguments.Rest()); });

}  // namespace
}  // namespace Playtest
