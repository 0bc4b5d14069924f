/*
 * Keeps a bounded queue of error messages and draws it as filter buttons, a scrolling list and a
 * detail box. The selection is an index into the queue, so the steps that remove entries also
 * correct it.
 */
#include "framework/debug/debug_log.h"

#include "engine/text/format.h"
#include "framework/debug/debug_colors.h"
#include "framework/debug/debug_gui.h"

namespace PellixQuenby {
namespace {

constexpr float kListShare = 0.25f, kDetailShare = 0.2f;

}  // namespace

void DebugLog::Add(Log::Severity severity, std::string_view message) {
    if (severity < Log::Severity::Error) return;
    entries.push_back({DateTime::Now().ToString("HH:mm:ss"), Type::Error, std::string(message)});
    ++FilterOf(Type::Error).count;
    if (entries.size() <= kMaxLogCount) return;
    entries.pop_front();
    // Dropping the oldest entry moves the others down by one, so 5 becomes 4. An index of 0 or -1
    // ends at -1, which means nothing is selected.
    selected = std::max(selected - 1, -1);
}

void DebugLog::Draw() {
    DrawFilters();
    DebugGui::Space(10);
    DrawEntries();
    // Drawn after the list, so an entry tapped in this pass shows its message at once.
    const DebugGui::ScrollBox detail(kDetailShare);
    if (selected >= 0) DebugGui::Label(entries[selected].message);
}

void DebugLog::DrawFilters() {
    const DebugGui::Row row;
    for (const Type type : {Type::Info, Type::Warning, Type::Error, Type::Fatal}) {
        Filter& filter = FilterOf(type);
        if (DebugGui::Button(Format("{0} [{1}]", type, filter.count), DebugColors::Tint(filter.isOn)))
            filter.isOn = !filter.isOn;
    }
    if (DebugGui::Button("Clear")) Clear();
}

void DebugLog::DrawEntries() {
    const DebugGui::ScrollBox list(kListShare);
    for (int i = 0; i < Count(entries); ++i) {
        const LogData& entry = entries[i];
        // Hidden entries are skipped but still counted by i, so the selection means the same entry
        // whichever filters are on.
        if (!FilterOf(entry.type).isOn) continue;
        const std::string line = Format("[{0}] [{1}] {2}", entry.type, entry.time, entry.message);
        if (DebugGui::Entry(line, DebugColors::kRed, i == selected)) selected = i;
    }
}

void DebugLog::Clear() {
    entries.clear();
    selected = -1;
    for (Filter& filter : filters) filter.count = 0;
}

}  // namespace PellixQuenby
