#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"
#include "engine/tasks/waits.h"

namespace Engine {

// A coroutine put aside until something happens. Dropping it, or the end of its owner, abandons the coroutine.
class Suspended {
public:
    Suspended() = default;
    Suspended(std::coroutine_handle<> handle, Lifetime owner) : handle(handle), owner(std::move(owner)) {}
    Suspended(Suspended&& other) noexcept : handle(std::exchange(other.handle, {})), owner(std::move(other.owner)) {}
    Suspended& operator=(Suspended other) noexcept {
        std::swap(handle, other.handle);
        std::swap(owner, other.owner);
        return *this;
    }
    ~Suspended() {
        if (handle) handle.destroy();
    }

    bool IsAbandoned() const { return owner.HasEnded(); }
    void Resume() {
        if (handle && !IsAbandoned()) std::exchange(handle, {}).resume();
    }

private:
    std::coroutine_handle<> handle;
    Lifetime owner;
};

void ResumeWhen(Wait wait, Suspended coroutine);

// How a task ended. An exception that nobody collects is logged.
struct TaskOutcome {
    ~TaskOutcome();
    bool isDone = false;
    std::exception_ptr exception;
    Suspended awaiter;
};

// A coroutine that starts at once and outlives deactivation. Await it from another task, or just let it run.
// As a member function of a Tracked class it belongs to that object and is never resumed after its end; whoever
// awaits it is then abandoned too. It can co_await a Wait or another Task. Take parameters by value.
template <class T = void>
class Task {
    struct State : TaskOutcome {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    };
    struct ReturnsNothing {
        std::shared_ptr<State> state = std::make_shared<State>();
        void return_void() const {}
    };
    struct ReturnsValue {
        std::shared_ptr<State> state = std::make_shared<State>();
        template <class U = T>
        void return_value(U&& value) const {
            state->value.emplace(std::forward<U>(value));
        }
    };

public:
    struct promise_type : std::conditional_t<std::is_void_v<T>, ReturnsNothing, ReturnsValue> {
        promise_type() = default;
        template <std::derived_from<Tracked> Owner>
        explicit promise_type(const Owner& owner, const auto&...) : owner(owner.GetLifetime()) {}
        ~promise_type() {
            Suspended awaiter = std::move(this->state->awaiter);
            if (this->state->isDone) awaiter.Resume();
        }

        struct Pause {
            Wait wait;
            Lifetime owner;
            bool await_ready() const { return wait.isSkipped; }
            void await_suspend(std::coroutine_handle<> self) { ResumeWhen(std::move(wait), {self, owner}); }
            void await_resume() const {}
        };
        template <class U>
        struct Join {
            Task<U> task;
            Lifetime owner;
            bool await_ready() const { return task.IsDone(); }
            void await_suspend(std::coroutine_handle<> self) { task.state->awaiter = {self, owner}; }
            U await_resume() { return task.Result(); }
        };

        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() const { return {}; }
        std::suspend_never final_suspend() noexcept {
            this->state->isDone = true;
            return {};
        }
        void unhandled_exception() { this->state->exception = std::current_exception(); }
        Pause await_transform(Wait wait) const { return {std::move(wait), owner}; }
        template <class U>
        Join<U> await_transform(Task<U> task) const {
            return {std::move(task), owner};
        }

        Lifetime owner;
    };

    // A task that was never started counts as done.
    Task() = default;
    bool IsDone() const { return !state || state->isDone; }
    // Once done: the value, or the exception that ended the task.
    T Result() {
        if (state && state->exception) std::rethrow_exception(std::exchange(state->exception, nullptr));
        if constexpr (!std::is_void_v<T>) return std::move(state->value.value());
    }

private:
    template <class>
    friend class Task;
    explicit Task(std::shared_ptr<State> state) : state(std::move(state)) {}
    std::shared_ptr<State> state;
};

}  // namespace Engine
