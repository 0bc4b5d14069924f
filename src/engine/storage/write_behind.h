#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Engine {

// Writes that may wait for the disk, left to a thread of their own so that the frame that hands them over waits for
// none. They run one at a time, in the order handed over.
class WriteBehind final {
public:
    // Runs on the writer's thread; answers what went wrong, for the log, or nothing.
    using Job = std::function<std::string()>;

    WriteBehind();
    // Finishes every job handed over.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    void Later(Job job);
    // Waits until every job handed over is done.
    void Finish() const;
    // True while a thread waits in Finish, so that a job standing in for a slow disk can hold out until then.
    bool IsAwaited() const;
    // What the last failed job since the last call said, told on the thread that handed it over; none if none failed.
    std::optional<std::string> TakeFailure();

private:
    void Work();

    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::deque<Job> waiting;
    bool isWorking = false;
    mutable int awaiting = 0;
    std::optional<std::string> failure;
    bool isStopping = false;
    std::thread writer;
};

}  // namespace Engine
