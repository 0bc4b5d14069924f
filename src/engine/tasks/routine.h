#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/tasks/waits.h"

namespace Engine {

class RunningRoutine;

// A coroutine that belongs to a component: start it with Component::StartRoutine. It ends when it is stopped or its
// object is deactivated. It can co_await a Wait or another Routine. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr exception;

        struct Pause {
            Wait wait;
            bool await_ready() const { return wait.isSkipped; }
            void await_suspend(Handle self);
            void await_resume() const {}
        };
        struct Call {
            Handle callee;
            bool await_ready() const { return false; }
            Handle await_suspend(Handle self) const;
            void await_resume() const;
        };
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) const noexcept;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }
        Pause await_transform(Wait wait) const { return {std::move(wait)}; }
        Call await_transform(Routine&& routine) const { return {routine.handle}; }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : handle(handle) {}
    Handle handle;
};

// A started routine. Safe to keep, and to stop, after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    void Stop() const;
    // For components: runs a routine that has not begun up to its first wait.
    void Begin() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

// For components: takes the routine into the frame loop's care, without running it yet.
RoutineHandle ScheduleRoutine(Routine routine);

}  // namespace Engine
