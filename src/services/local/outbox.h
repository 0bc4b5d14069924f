#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace Services {

// Holds the stand-ins' answers back until a later frame, as a network would.
class Outbox {
public:
    void Post(std::function<void()> answer, float delay = 0) { letters.push_back({std::move(answer), delay}); }
    // A slow service answers that much later, and never in the frame that asked: 0 is one frame late.
    void Post(const std::optional<float>& lag, std::function<void()> answer, float delay = 0) {
        letters.push_back({std::move(answer), delay + lag.value_or(0), lag.has_value()});
    }

    // Sends what is due, in the order it was posted. What those answers post waits for the next call.
    void Deliver(float elapsed);

private:
    struct Letter {
        std::function<void()> answer;
        float delay;
        bool isHeld = false;  // waits out the next delivery whatever its delay
    };
    std::vector<Letter> letters;
};

// Which stand-ins refuse their requests, to show how the game copes.
struct Outages {
    bool store = false, ads = false, backend = false, redeem = false;
    // Which answer late, and by how many seconds.
    std::optional<float> storeLag, adsLag, backendLag, redeemLag;
};

}  // namespace Services
