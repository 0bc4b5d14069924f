#pragma once

#include "services/analytics.h"

#include <filesystem>
#include <string>

namespace Services {

// One JSON line for each event. A full file becomes "NAME.old", in place of the one before.
class EventFile {
public:
    static constexpr size_t kMaxBytes = 2 << 20;

    // With an empty folder the events are dropped.
    EventFile(const std::filesystem::path& folder, const std::string& name);
    EventFile(const EventFile&) = delete;
    EventFile& operator=(const EventFile&) = delete;
    ~EventFile() { Flush(); }

    void Add(const std::string& event, const Properties& properties = {});
    void Flush();

private:
    std::filesystem::path path;
    std::string unwritten;
};

}  // namespace Services
