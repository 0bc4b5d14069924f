#include "engine/storage/write_behind.h"

#include <algorithm>

namespace Engine {

WriteBehind::WriteBehind(std::unique_ptr<KeyValueStore> store) : store(std::move(store)), writer([this] { Work(); }) {}

WriteBehind::~WriteBehind() {
    {
        const std::scoped_lock lock(jobsLock);
        isStopping = true;
    }
    jobsChanged.notify_all();
    writer.join();
}

std::optional<std::string> WriteBehind::Get(std::string_view key) const {
    FinishChanges();
    const std::scoped_lock lock(storeLock);
    return store->Get(key);
}

bool WriteBehind::Write(std::span<const Change> changes) {
    FinishChanges();
    const std::scoped_lock lock(storeLock);
    return store->Write(changes);
}

bool WriteBehind::WasDamaged() const {
    const std::scoped_lock lock(storeLock);
    return store->WasDamaged();
}

KeyValueStore::Fault WriteBehind::LastFault() const {
    const std::scoped_lock lock(storeLock);
    return store->LastFault();
}

void WriteBehind::WriteOneLater(Change change, Then then) {
    std::vector<Change> changes;
    changes.push_back(std::move(change));
    WriteLater(std::move(changes), std::move(then));
}

void WriteBehind::WriteLater(std::vector<Change> changes, Then then) {
    {
        const std::scoped_lock lock(jobsLock);
        const auto sameKeys = [&](const Job& job) {
            return std::ranges::equal(job.changes, changes, {}, &Change::key, &Change::key);
        };
        if (const auto same = std::ranges::find_if(waiting, sameKeys); same != waiting.end()) {
            if (same->then && then)
                then = [older = std::move(same->then), newer = std::move(then)](bool written) {
                    std::string failure = older(written), later = newer(written);
                    return failure.empty() ? later : failure;
                };
            else if (same->then)
                then = std::move(same->then);
            *same = {std::move(changes), std::move(then)};
        } else {
            waiting.push_back({std::move(changes), std::move(then)});
        }
    }
    jobsChanged.notify_all();
}

void WriteBehind::Finish() const {
    std::unique_lock lock(jobsLock);
    jobsChanged.wait(lock, [this] { return waiting.empty() && !writing; });
}

void WriteBehind::FinishChanges() const {
    const auto changes = [](const Job& job) { return !job.changes.empty(); };
    std::unique_lock lock(jobsLock);
    jobsChanged.wait(lock, [&] { return std::ranges::none_of(waiting, changes) && !(writing && changes(*writing)); });
}

std::optional<WriteBehind::Outcome> WriteBehind::TakeOutcome() {
    const std::scoped_lock lock(jobsLock);
    return std::exchange(outcome, std::nullopt);
}

void WriteBehind::Work() {
    std::unique_lock lock(jobsLock);
    while (true) {
        jobsChanged.wait(lock, [this] { return isStopping || !waiting.empty(); });
        if (waiting.empty()) return;
        writing = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();

        Outcome done;
        {
            const std::scoped_lock stored(storeLock);
            done.written = writing->changes.empty() || store->TryWrite(writing->changes);
            if (!done.written) done.fault = store->LastFault(), done.failure = store->LastFaultText();
        }
        if (writing->then)
            if (std::string failure = writing->then(done.written); done.failure.empty())
                done.failure = std::move(failure);

        lock.lock();
        writing.reset();
        outcome = std::move(done);
        jobsChanged.notify_all();
    }
}

}  // namespace Engine
