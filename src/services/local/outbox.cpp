/*
 * Takes the whole queue out before running what is due, so an answer that posts another adds to a
 * fresh list, not the one being walked.
 */
#include "services/local/outbox.h"

#include "engine/core/log.h"

#include <utility>

namespace Services {

void Outbox::Deliver(float elapsed) {
    for (Letter& letter : std::exchange(letters, {})) {
        // A held letter spends this delivery losing its hold, and its delay starts to fall at the
        // next one.
        const bool wasHeld = std::exchange(letter.isHeld, false);
        if (!wasHeld) letter.delay -= elapsed;
        if (wasHeld || letter.delay > 0) {
            letters.push_back(std::move(letter));
            continue;
        }
        Engine::Log::Guarded("a service's answer", letter.answer);
    }
}

}  // namespace Services
