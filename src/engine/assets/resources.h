#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/node.h"

// The compiled content, by name. A missing resource is none, not an error; a damaged one throws ContentError.
namespace Engine::Resources {

// Adds a folder of compiled content. What is mounted later hides what was mounted before.
void Mount(const std::filesystem::path& folder);
// Adds one node tree, as a test does with a fixture.
void Add(std::string address, NodePtr node);

// An object tree by its bare name, other XML content as "folder/name".
NodePtr FindNode(std::string_view address);
// In alphabetical order.
std::vector<std::string> Addresses(std::string_view prefix = {});

// A file by its path within the compiled content, such as "sounds/click.wav".
std::optional<std::filesystem::path> FindFile(std::string_view path);
std::optional<std::string> ReadFile(std::string_view path);

// Forgets the node trees that nothing uses any more.
void ReleaseUnused();

}  // namespace Engine::Resources
