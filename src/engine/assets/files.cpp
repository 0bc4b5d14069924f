/*
 * Thin wrappers around the standard library that read and write whole files and list folders;
 * reading reports failure by its result, writing by an exception.
 */
#include "engine/assets/files.h"

#include <algorithm>
#include <fstream>

namespace Engine::Files {

std::optional<std::string> Read(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // A file of no bytes gives an empty string, not nullopt.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void Write(const std::filesystem::path& file, std::string_view bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush comes before the test so that a failure on buffered bytes is seen.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension) files.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace Engine::Files
