#include <fmt/format.h>

#include "playtest/command.h"
#include "playtest/coverage.h"

namespace Playtest {
namespace {

// world-share [LEAST]: how much of the screen the city has; fails below that share.
const Command worldShare("world-share", [](Session& session, Arguments& arguments) {
    const float share = WorldShare();
    session.Report(fmt::format(R"({{"world":{:.3f}}})", share));
    if (arguments.NextIsNumber())
        if (const double least = arguments.Number(); share < least)
            throw Failure(fmt::format("the city has {:.3f} of the screen, less than {}", share, least));
});

}  // namespace
}  // namespace Playtest
