#pragma once

#include <functional>
#include <optional>

namespace Engine {

// What a routine or a task can co_await. It is asked once a frame, from the next frame on, after the late updates.
struct Wait {
    std::function<bool()> isOver;
    // Set when there is nothing to wait for, so that the coroutine goes straight on.
    bool isSkipped = false;
};

Wait NextFrame();
// Game time: it stands still at time scale 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
// Goes straight on when the condition holds already.
Wait Until(std::function<bool()> condition);

// A real-time wait that is kept and reused. Its deadline is cleared only by running out, so a wait that replaces a
// cancelled one ends when that one would have.
class RealTimeWait {
public:
    explicit RealTimeWait(float seconds) : seconds(seconds) {}
    Wait operator()();

private:
    float seconds;
    std::optional<double> deadline;
};

}  // namespace Engine
