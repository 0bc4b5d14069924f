/*
 * Keeps one reset function per manager type in a set and runs them together, emptying the set
 * before any runs.
 */
#include "framework/core/singleton.h"

#include <set>

namespace PellixQuenby::Singletons {
namespace {

std::set<void (*)()>& Forgets() {
    static std::set<void (*)()> forgets;
    return forgets;
}

}  // namespace

void OnMade(void (*forget)()) { Forgets().insert(forget); }

void ForgetAll() {
    for (void (*forget)() : std::exchange(Forgets(), {})) forget();
}

}  // namespace PellixQuenby::Singletons
