/*
 * Runs jobs on a small pool of threads that is created at the first Enqueue and destroyed at exit.
 * Each thread loops in Serve, taking the oldest job under the mutex and running it outside.
 */
#include "engine/tasks/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>
#include <vector>

namespace Engine::Workers {
namespace {

class ThreadPool {
public:
    ThreadPool() {
        // Half the hardware threads, between one and four: 16 give 4, and an unknown count,
        // reported as 0, gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
        for (unsigned i = 0; i < count; ++i) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
    }

    void Enqueue(std::function<void()> job) {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
        hasWork.notify_one();
    }

private:
    void Serve(const std::stop_token& stop) {
        while (const std::function<void()> job = Take(stop)) job();
    }

    std::function<void()> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        hasWork.wait(lock, stop, [this] { return !jobs.empty(); });
        // The empty function ends the loop in Serve. Jobs still queued at that point are not run.
        if (stop.stop_requested()) return {};
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<std::function<void()>> jobs;
    std::vector<std::jthread> threads;  // last, so that they are joined first
};

}  // namespace

void Enqueue(std::function<void()> job) {
    static ThreadPool pool;
    pool.Enqueue(std::move(job));
}

}  // namespace Engine::Workers
