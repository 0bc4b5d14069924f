/*
 * Keeps the handlers of each event by name, with their types erased. All handlers of one event
 * share a type, which is checked on adding, so looking at the first is enough when removing or
 * broadcasting.
 */
#include "framework/core/messenger.h"

#include <fmt/format.h>

#include <map>

#include "engine/text/strings.h"

namespace PellixQuenby {
namespace {

// An entry lasts from its first handler to its last, so none is ever empty.
std::map<std::string, std::vector<std::any>, std::less<>> eventTable;

}  // namespace

void MessengerInternal::AddListener(std::string_view eventType, std::any handler) {
    std::vector<std::any>& handlers = eventTable[std::string(eventType)];
    // A new entry is empty and skips this check, so a throw can't leave an empty entry behind.
    if (!handlers.empty() && handlers.front().type() != handler.type()) {
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current listeners "
                        "have type {} and listener being added has type {}",
                        eventType, TypeName(handlers.front().type()), TypeName(handler.type())));
    }
    handlers.push_back(std::move(handler));
}

void MessengerInternal::RemoveListener(std::string_view eventType, const std::any& handler,
                                       bool (*areEqual)(const std::any&, const std::any&)) {
    const auto entry = eventTable.find(eventType);
    if (entry == eventTable.end()) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {} but Messenger doesn't know about this event type.", eventType));
    }
    std::vector<std::any>& handlers = entry->second;
    // Checked before areEqual runs, since its any_cast would throw on another type.
    if (handlers.front().type() != handler.type()) {
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {}. Current "
                        "listeners have type {} and listener being removed has type {}",
                        eventType, TypeName(handlers.front().type()), TypeName(handler.type())));
    }
    // Searches from the back, so of equal handlers the latest added goes: removing A from A, B, A
    // leaves A, B. A handler that isn't found is ignored.
    const auto last =
        std::find_if(handlers.rbegin(), handlers.rend(), [&](const std::any& each) { return areEqual(each, handler); });
    // A reverse iterator's base is one place past its element, hence the next.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
    if (handlers.empty()) eventTable.erase(entry);
}

std::vector<std::any> MessengerInternal::GetInvocationList(std::string_view eventType,
                                                           const std::type_info& handlerType, MessengerMode mode) {
    const auto entry = eventTable.find(eventType);
    if (entry == eventTable.end()) {
        if (mode == MessengerMode::DONT_REQUIRE_LISTENER) return {};
        throw BroadcastException(fmt::format("Broadcasting message {} but no listener found.", eventType));
    }
    if (entry->second.front().type() != handlerType) {
        throw BroadcastException(fmt::format(
            "Broadcasting message {} but listeners have a different signature than the broadcaster.", eventType));
    }
    // Returned as a copy, so handlers may add or remove listeners while a broadcast runs. One
    // removed midway is still called in that round.
    return entry->second;
}

}  // namespace PellixQuenby
