/*
 * Keeps the suspended routines and tasks in one list and resumes those whose wait is over, once a
 * frame. A routine stays in the list from start to end, and each pause gives it a new wait; a task
 * gets a new entry for every wait. Finished entries are skipped and only erased after the pass,
 * because a coroutine may stop itself or others, or add entries, while it runs.
 */
#include "engine/tasks/scheduler.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/tasks/routine.h"
#include "engine/tasks/task.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

// A coroutine of either kind in the scheduler's care.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual bool IsFinished() const = 0;
    virtual void Finish() = 0;
    virtual void Resume() = 0;

    void WaitFor(Wait what) {
        wait = std::move(what);
        since = Time::FrameCount();
    }
    // The wait's condition is asked last, so it is never called for a finished waiter or in the
    // frame in which the wait began.
    bool IsDue() const { return !IsFinished() && since != Time::FrameCount() && wait.isOver(); }

private:
    Wait wait;
    int64_t since = Time::FrameCount();
};

class WaitingTask final : public Waiter {
public:
    explicit WaitingTask(Suspended coroutine) : coroutine(std::move(coroutine)) {}

    bool IsFinished() const override { return isFinished || coroutine.IsAbandoned(); }
    void Finish() override { isFinished = true; }
    void Resume() override {
        // This entry is spent before the coroutine runs: if it waits again, ResumeWhen adds
        // another.
        Finish();
        coroutine.Resume();
    }

private:
    Suspended coroutine;
    bool isFinished = false;
};

std::vector<std::shared_ptr<Waiter>> waiters;

}  // namespace

// Stopping only marks a routine; its frames are freed later, since it may be the very one that is running.
class RunningRoutine final : public Waiter {
public:
    explicit RunningRoutine(Routine routine) : outermost(std::move(routine)), innermost(outermost.handle) {
        innermost.promise().running = this;
    }

    bool IsFinished() const override { return isStopped || outermost.handle.done(); }
    void Finish() override { isStopped = true; }
    void Resume() override {
        innermost.resume();
        // Only the outermost routine's exception ends up here. One from a nested routine is
        // rethrown in its caller by Call::await_resume, and may be caught there.
        if (const std::exception_ptr exception = outermost.handle.promise().exception)
            Log::Exception(exception, "a routine");
    }
    void PauseAt(Routine::Handle handle, Wait what) {
        // If A awaits B and B pauses, B is what Resume must continue. When B ends, its final
        // suspend passes control to A within the same resume.
        innermost = handle;
        WaitFor(std::move(what));
    }

private:
    Routine outermost;
    Routine::Handle innermost;
    bool isStopped = false;
};

void Routine::promise_type::Pause::await_suspend(Handle self) {
    self.promise().running->PauseAt(self, std::move(wait));
}

Routine::Handle Routine::promise_type::Call::await_suspend(Handle self) const {
    callee.promise().running = self.promise().running;
    callee.promise().caller = self;
    return callee;
}

void Routine::promise_type::Call::await_resume() const {
    if (callee.promise().exception) std::rethrow_exception(callee.promise().exception);
}

std::coroutine_handle<> Routine::promise_type::Return::await_suspend(Handle self) const noexcept {
    const promise_type& promise = self.promise();
    // A stopped routine must not run on in its caller, so control returns to Resume instead.
    if (promise.caller && !promise.running->IsFinished()) return promise.caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->IsFinished();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->Finish();
}

void RoutineHandle::Begin() const { routine.lock()->Resume(); }

RoutineHandle ScheduleRoutine(Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(std::move(routine));
    waiters.push_back(running);
    return RoutineHandle(running);
}

void ResumeWhen(Wait wait, Suspended coroutine) {
    waiters.emplace_back(std::make_shared<WaitingTask>(std::move(coroutine)))->WaitFor(std::move(wait));
}

TaskOutcome::~TaskOutcome() {
    // Task::Result clears the exception as it rethrows it, so one still here was never collected.
    if (exception) Log::Exception(exception, "a task");
}

void Scheduler::ResumeDue() {
    // An index, since resumed code may add waiters and make the vector reallocate. The reference
    // below is to the waiter itself, which does not move.
    for (size_t i = 0; i < waiters.size(); ++i) {
        Waiter& waiter = *waiters[i];
        try {
            if (waiter.IsDue()) waiter.Resume();
        } catch (...) {
            waiter.Finish();
            Log::Exception(std::current_exception(), "a wait");
        }
    }
    std::erase_if(waiters, [](const auto& waiter) { return waiter->IsFinished(); });
}

// The list is already empty when the coroutines are destroyed, so their destructors never see it
// half cleared.
void Scheduler::AbandonAll() { std::exchange(waiters, {}); }

}  // namespace Engine
