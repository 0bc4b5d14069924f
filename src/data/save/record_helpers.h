#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/numbers.h"
#include "engine/time/date_time.h"

// Small steps that the record's rules share.
namespace PellixQuenby::RecordHelpers {

using namespace Engine;

inline bool IsUnset(DateTime time) { return time == DateTime{}; }
inline double SecondsSince(DateTime time) { return (DateTime::Now() - time).TotalSeconds(); }

// The time left of a wait that began at `start`: zero if it never did, and negative once it is over.
inline TimeSpan TimeLeft(DateTime start, double waitSeconds = 0) {
    return IsUnset(start) ? TimeSpan{} : start.AddSeconds(waitSeconds) - DateTime::Now();
}

// Counters come from saves, which may hold anything, so no sum may overflow.
inline void AddTo(int& counter, int64_t change, int lowest = kIntMin, int highest = kIntMax) {
    counter = std::clamp(SaturateToInt(counter + change), lowest, highest);
}

// Makes what the save holds as null until its first use.
template <class T>
T& Ensure(std::optional<T>& holder) {
    return holder ? *holder : holder.emplace();
}

// The first record with that key, which is appended when there is none. The key is the record's first field.
template <class List, class Key>
auto& FindOrAppend(List& records, Key List::value_type::* field, const Key& key) {
    const auto found = std::ranges::find(records, key, field);
    return found != records.end() ? *found : records.emplace_back(typename List::value_type{key});
}

}  // namespace PellixQuenby::RecordHelpers
