#pragma once

#include <filesystem>

#include "engine/assets/expander.h"

namespace Content {

// Expands the content given to the expander, cinemas and all, into the pack that the game loads, with each <json>
// resource as a file of its own beside it.
void WriteObjects(Engine::Expander& expander, const std::filesystem::path& output);

}  // namespace Content
