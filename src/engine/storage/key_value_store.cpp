/*
 * Keeps the values in a map in memory, where a write applies its changes in order, so that the
 * last one for a key wins.
 */
#include "engine/storage/key_value_store.h"

namespace Engine {

std::optional<std::string> MemoryStore::Get(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional{found->second};
}

bool MemoryStore::Write(std::span<const Change> changes) {
    for (const Change& change : changes) {
        if (change.value)
            values[change.key] = *change.value;
        else
            values.erase(change.key);
    }
    return true;
}

}  // namespace Engine
