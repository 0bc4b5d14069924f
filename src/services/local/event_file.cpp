#include "services/local/event_file.h"

#include <fstream>

namespace Services {

EventFile::EventFile(const std::filesystem::path& folder, const std::string& name)
    : path(folder.empty() ? folder : folder / (name + ".jsonl")) {}

void EventFile::Add(const std::string& event, const Properties& properties) {
    if (!path.empty()) unwritten += R"({"event":)" + ToJson(event) + R"(,"properties":)" + ToJson(properties) + "}\n";
}

void EventFile::Flush() {
    if (unwritten.empty()) return;
    std::error_code failure;  // Lost analytics are never the player's problem.
    std::filesystem::create_directories(path.parent_path(), failure);
    const auto size = std::filesystem::file_size(path, failure);
    if (!failure && size + unwritten.size() > kMaxBytes)
        std::filesystem::rename(path, std::filesystem::path(path).replace_extension("old"), failure);
    const auto before = std::filesystem::file_size(path, failure);
    if (std::ofstream(path, std::ios::app | std::ios::binary) << unwritten << std::flush) return unwritten.clear();
    // A full disk: cut off the half line, and keep the events for the next flush, within the file's own bound.
    if (!failure) std::filesystem::resize_file(path, before, failure);
    if (unwritten.size() > kMaxBytes) unwritten.clear();
}

}  // namespace Services
