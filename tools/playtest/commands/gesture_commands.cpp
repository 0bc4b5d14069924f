#include "playtest/command.h"
#include "playtest/ui_probe.h"

using namespace Engine;

namespace Playtest {
namespace {

// One end of a drag: X Y, or PATH for where `tap PATH` would press, so that a drag off a button follows the button.
Vec2 DragEnd(Session& session, Arguments& arguments) {
    return arguments.NextIsNumber() ? session.ToEngine(arguments.Point()) : TapPointOf(session, arguments.Word());
}

// drag FROM TO S, each end X Y or PATH: drag 642 1016 200 500 0.4, drag btnExCash 200 500 0.4.
const Command drag("drag", [](Session& session, Arguments& arguments) {
    const Vec2 from = DragEnd(session, arguments);
    const Vec2 to = DragEnd(session, arguments);
    session.Drag(from, to, arguments.Number());
});

const Command back("back", [](Session& session, Arguments&) { session.Back(); });

}  // namespace
}  // namespace Playtest
