#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Files {

// None when the file cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
// Makes the folders on the way. Throws std::runtime_error when it fails.
void Write(const std::filesystem::path& file, std::string_view bytes);
// Every file below the folder with that extension, such as ".xml", in alphabetical order.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

}  // namespace Engine::Files
