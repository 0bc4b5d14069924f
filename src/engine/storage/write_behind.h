#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/storage/key_value_store.h"

namespace Engine {

// A store whose writes, and work that goes with them, can be left to a thread of its own, so that the frame that
// hands them over waits for no disk. A read, or a write made at once, waits for the changes handed over, so that it
// tells what is stored and lands after them. A crash, even of the machine, loses at most what is not yet finished;
// each key then holds a value it had before, whole, as the store beneath promises.
class WriteBehind final : public KeyValueStore {
public:
    // What a write left to the thread came to, told on the thread that handed it over.
    struct Outcome {
        bool written = true;
        Fault fault = Fault::None;
        std::string failure;  // What went wrong, for the log: the store's fault, or what the work after it said.
    };
    // Runs on the writer's thread once the changes are written, or failed to be; answers what went wrong, or nothing.
    using Then = std::function<std::string(bool written)>;

    explicit WriteBehind(std::unique_ptr<KeyValueStore> store);
    // Finishes every write handed over.
    ~WriteBehind() override;

    std::optional<std::string> Get(std::string_view key) const override;
    // Waits for the writes handed over, then writes at once.
    bool Write(std::span<const Change> changes) override;
    bool WasDamaged() const override;
    Fault LastFault() const override;

    // Hands changes to the writer, to be written as one, and work to do after them; with no changes, only the work.
    // Changes of the same keys that wait and have not been started on give way to them; their work after it is still
    // done, told how the newer changes fared.
    void WriteLater(std::vector<Change> changes, Then then = {});
    void WriteOneLater(Change change, Then then = {});
    // Waits until every change handed over is written.
    void Finish() const;
    // The outcome of the last write finished since the last call, or none.
    std::optional<Outcome> TakeOutcome();

private:
    struct Job {
        std::vector<Change> changes;
        Then then;
    };

    void Work();
    void FinishChanges() const;

    std::unique_ptr<KeyValueStore> store;
    mutable std::mutex storeLock;  // The store beneath is used from both threads.
    mutable std::mutex jobsLock;
    mutable std::condition_variable jobsChanged;
    std::deque<Job> waiting;
    std::optional<Job> writing;
    std::optional<Outcome> outcome;
    bool isStopping = false;
    std::thread writer;
};

}  // namespace Engine
