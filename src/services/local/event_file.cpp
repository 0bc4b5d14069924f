#include "services/local/event_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace Services {
namespace {

std::string ToJson(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Number>
    requires std::is_arithmetic_v<Number>
std::string ToJson(Number number) {
    return std::isfinite(static_cast<double>(number)) ? fmt::to_string(number) : "null";
}

}  // namespace

EventFile::EventFile(const std::filesystem::path& folder, const std::string& name)
    : path(folder.empty() ? folder : folder / (name + ".jsonl")) {}

void EventFile::Add(const std::string& event, const Properties& properties) {
    if (path.empty()) return;
    unwritten += R"({"event":)" + ToJson(event) + R"(,"properties":{)";
    const char* separator = "";
    for (const auto& [key, value] : properties) {
        unwritten += std::exchange(separator, ",") + ToJson(key) + ':';
        unwritten += std::visit([](const auto& held) { return ToJson(held); }, value);
    }
    unwritten += "}}\n";
}

void EventFile::Flush() {
    if (unwritten.empty()) return;
    std::error_code failure;  // Lost analytics are never the player's problem.
    std::filesystem::create_directories(path.parent_path(), failure);
    const auto size = std::filesystem::file_size(path, failure);
    if (!failure && size + unwritten.size() > kMaxBytes)
        std::filesystem::rename(path, std::filesystem::path(path).replace_extension("old"), failure);
    std::ofstream(path, std::ios::app | std::ios::binary) << unwritten;
    unwritten.clear();
}

}  // namespace Services
