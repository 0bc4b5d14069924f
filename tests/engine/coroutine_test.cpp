/*
 * Follows coroutines through a text trace that they append to as they pass each step. Usher
 * supplies routines, started through StartRoutine and bound to the activity of their object, and
 * tasks, which start when called and last as long as their owner. The tests step game or real time
 * past the waits and compare the trace, so a step that is missing, extra or out of order shows up.
 */
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/time/time.h"
#include "support/testing.h"

using namespace Engine;
using namespace Testing;

namespace {

std::string trace;

class Usher : public Component {
public:
    Routine Greet(float seconds) {
        trace += "(";
        co_await Seconds(seconds);
        trace += ")";
    }
    Routine GreetTwice() {
        co_await Greet(1);
        co_await Greet(1);
    }
    Routine Leave() {
        // Switching the object off does not cut the routine short on the spot: it runs on to its
        // next co_await and ends there, so "left" is still written.
        SetActive(false);
        trace += "left";
        co_await NextFrame();
        trace += " and came back";
    }
    Routine Trip() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }
    Routine Follow() {
        co_await Trip();
        trace += "walked on";
    }
    Routine Rest() {
        co_await rest();
        trace += "rested";
    }
    Task<int> CountSeats() {
        co_await RealSeconds(1);
        co_return 40;
    }
    Task<> Report() { trace += std::to_string(co_await CountSeats()); }
    Task<> Fumble() {
        co_await NextFrame();
        throw std::runtime_error("fumbled");
    }

    // Belongs to the component and not to one routine, so its deadline survives when the routine
    // waiting on it is stopped.
    RealTimeWait rest{1};
};

// Every test begins by making its ushers, so the trace starts empty there.
Ref<Usher> MakeUsher() {
    trace.clear();
    return GameObject::Create("usher")->AddComponent<Usher>();
}

TEST(Routine, RunsAtOnceNestsAndStandsStillWithGameTime) {
    const auto usher = MakeUsher();
    const RoutineHandle routine = usher->StartRoutine(usher->GreetTwice());
    EXPECT_EQ(trace, "(");
    Time::SetScale(0);
    RunFor(3);
    EXPECT_EQ(trace, "(");
    Time::SetScale(1);
    RunFor(1.1f);
    // At 1 s the first Greet closes and the second opens at once, its own second not yet over.
    EXPECT_EQ(trace, "()(");
    routine.Stop();
    RunFor(2);
    EXPECT_EQ(trace, "()(");
}

TEST(Routine, EndsWithItsObjectsActivityEvenFromWithin) {
    const auto usher = MakeUsher();
    usher->StartRoutine(usher->Leave());
    // Refused while the object is off, before its first line runs: no "(" gets into the trace.
    EXPECT_FALSE(usher->StartRoutine(usher->Greet(0)).IsRunning());
    usher->SetActive(true);
    RunFor(1);
    EXPECT_EQ(trace, "left");
}

TEST(Routine, AWaitThatReplacesACancelledOneKeepsItsDeadline) {
    const auto usher = MakeUsher();
    usher->StartRoutine(usher->Rest());
    RunFor(0.8f);
    usher->StopAllRoutines();
    usher->StartRoutine(usher->Rest());
    // 0.8 + 0.3 passes the one-second deadline set by the first routine; a new wait would still
    // have 0.7 s to go.
    RunFor(0.3f);
    EXPECT_EQ(trace, "rested");
    usher->StartRoutine(usher->Rest());
    RunFor(0.9f);
    // The earlier wait ran out, so this one began a full second anew and 0.9 s is not enough.
    EXPECT_EQ(trace, "rested");
}

TEST(Task, OutlivesDeactivationButNotItsOwner) {
    const auto hidden = MakeUsher(), dismissed = MakeUsher();
    const Task<> report = hidden->Report();
    dismissed->Report();
    hidden->SetActive(false);
    dismissed->Object().Destroy();
    RunFor(2);
    EXPECT_TRUE(report.IsDone());
    // One "40" comes from the hidden usher; the dismissed one would have added another.
    EXPECT_EQ(trace, "40");
}

TEST(Coroutines, AnExceptionEndsOnlyItsOwnCoroutineAndIsLogged) {
    ExpectError("tripped");
    ExpectError("fumbled");
    const auto usher = MakeUsher();
    usher->StartRoutine(usher->Follow());
    usher->Fumble();
    usher->StartRoutine(usher->Greet(0.1f));
    RunFor(1);
    // The error from Trip passes through Follow, so "walked on" is never written, while Greet runs
    // to its end.
    EXPECT_EQ(trace, "()");
}

}  // namespace
