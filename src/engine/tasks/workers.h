#pragma once

#include <functional>
#include <future>
#include <memory>

// A few threads for long sums, joined at exit. A job must own, or share, everything that it touches.
namespace Engine::Workers {

void Enqueue(std::function<void()> job);

// The future holds the job's result, or what it threw.
template <class Job>
auto Run(Job job) {
    const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
    auto result = task->get_future();
    Enqueue([task] { (*task)(); });
    return result;
}

}  // namespace Engine::Workers
