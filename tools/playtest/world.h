#pragma once

#include <string_view>

namespace Playtest {

// Whether a cinema is loaded and the loading page has gone, as `ready` waits for.
bool IsCinemaReady();
// Throws Failure, naming the command, while it is not: the world's pools and managers are not there yet.
void RequireReady(std::string_view command);
// Throws Failure while no cinema is loaded, for commands that can do with one that is still loading.
void RequireCinema();

}  // namespace Playtest
