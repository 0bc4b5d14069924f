#include "services/local/outbox.h"

#include "engine/core/log.h"

#include <utility>

namespace Services {

void Outbox::Deliver(float elapsed) {
    for (Letter& letter : std::exchange(letters, {})) {
        letter.delay -= elapsed;
        if (letter.delay > 0) {
            letters.push_back(std::move(letter));
            continue;
        }
        Engine::Log::Guarded("a service's answer", letter.answer);
    }
}

}  // namespace Services
