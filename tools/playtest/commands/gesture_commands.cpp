#include "playtest/command.h"

using namespace Engine;

namespace Playtest {
namespace {

const Command drag("drag", [](Session& session, Arguments& arguments) {
    const Vec2 from = session.ToEngine(arguments.Point());
    const Vec2 to = session.ToEngine(arguments.Point());
    session.Drag(from, to, arguments.Number());
});

const Command back("back", [](Session& session, Arguments&) { session.Back(); });

}  // namespace
}  // namespace Playtest
