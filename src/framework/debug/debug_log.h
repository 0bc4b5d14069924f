#pragma once

#include <array>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/named_enum.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// The debug console's list of the latest errors. Plain lines and warnings have their filters, but are never kept.
class DebugLog {
public:
    NESTED_ENUM(Type, Info, Warning, Error, Fatal);
    struct LogData {
        std::string time;
        Type type;
        std::string message;
    };
    static constexpr size_t kMaxLogCount = 200;

    void Add(Log::Severity severity, std::string_view message);
    const std::deque<LogData>& Entries() const { return entries; }
    void Draw();

private:
    struct Filter {
        bool isOn = true;
        int count = 0;
    };

    Filter& FilterOf(Type type) { return filters[ToInt(type)]; }
    void DrawFilters();
    void DrawEntries();
    void Clear();

    std::deque<LogData> entries;
    std::array<Filter, 4> filters;
    int selected = -1;
};

}  // namespace PellixQuenby
