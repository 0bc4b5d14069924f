/*
 * Runs queued jobs one by one on a thread that lives as long as the object. One mutex guards the
 * queue, the flags and the last failure, and one condition variable serves both the idle writer
 * and those who wait in Finish. That is why it is notified with notify_all: a single wake-up could
 * reach the wrong one.
 */
#include "engine/storage/write_behind.h"

#include <utility>

namespace Engine {

WriteBehind::WriteBehind() : writer([this] { Work(); }) {}

WriteBehind::~WriteBehind() {
    {
        const std::scoped_lock locked(lock);
        isStopping = true;
    }
    changed.notify_all();
    writer.join();
}

void WriteBehind::Later(Job job) {
    {
        const std::scoped_lock locked(lock);
        waiting.push_back(std::move(job));
    }
    changed.notify_all();
}

void WriteBehind::Finish() const {
    std::unique_lock locked(lock);
    ++awaiting;
    changed.wait(locked, [this] { return waiting.empty() && !isWorking; });
    --awaiting;
}

bool WriteBehind::IsAwaited() const {
    const std::scoped_lock locked(lock);
    return awaiting > 0;
}

std::optional<std::string> WriteBehind::TakeFailure() {
    const std::scoped_lock locked(lock);
    return std::exchange(failure, std::nullopt);
}

void WriteBehind::Work() {
    std::unique_lock locked(lock);
    while (true) {
        changed.wait(locked, [this] { return isStopping || !waiting.empty(); });
        // Stopping still finishes what waits.
        if (waiting.empty()) return;
        const Job job = std::move(waiting.front());
        waiting.pop_front();
        isWorking = true;
        // Jobs run unlocked so that Later need not wait for them; isWorking tells Finish that an
        // empty queue is not yet the end.
        locked.unlock();
        std::string said = job();
        locked.lock();
        isWorking = false;
        if (!said.empty()) failure = std::move(said);
        changed.notify_all();
    }
}

}  // namespace Engine
