/*
 * Makes the conditions that the scheduler polls, with deadlines worked out when the wait is made.
 */
#include "engine/tasks/waits.h"

#include "engine/time/time.h"

namespace Engine {

Wait NextFrame() {
    return {[] { return true; }};
}

Wait Seconds(float seconds) {
    return {[end = Time::GameTime() + seconds] { return Time::GameTime() >= end; }};
}

Wait RealSeconds(float seconds) {
    return {[end = Time::RealTime() + seconds] { return Time::RealTime() >= end; }};
}

Wait Until(std::function<bool()> condition) {
    // Asked once right away, so that a condition that holds already causes no pause.
    const bool holds = condition();
    return {std::move(condition), holds};
}

Wait RealTimeWait::operator()() {
    if (!deadline) deadline = Time::RealTime() + seconds;
    // The wait points back to this object, which must therefore outlive it.
    return {[this] {
        if (deadline && Time::RealTime() < *deadline) return false;
        deadline.reset();
        return true;
    }};
}

}  // namespace Engine
