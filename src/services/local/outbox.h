#pragma once

#include <functional>
#include <vector>

namespace Services {

// Holds the stand-ins' answers back until a later frame, as a network would.
class Outbox {
public:
    void Post(std::function<void()> answer, float delay = 0) { letters.push_back({std::move(answer), delay}); }

    // Sends what is due, in the order it was posted. What those answers post waits for the next call.
    void Deliver(float elapsed);

private:
    struct Letter {
        std::function<void()> answer;
        float delay;
    };
    std::vector<Letter> letters;
};

// Which stand-ins refuse their requests, to show how the game copes.
struct Outages {
    bool store = false, ads = false, backend = false, redeem = false;
};

}  // namespace Services
