/*
 * Checks a queue that runs storage jobs on a thread of its own: jobs keep their order, Finish and
 * the destructor wait for them, and a failure is held until it is taken. A job reports through the
 * string it returns. Gate holds the first job back, so that the waiting is put to the test and not
 * left to luck.
 */
#include "engine/storage/write_behind.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace Engine {
namespace {

// A job that waits until it is let through, as a slow disk would.
struct Gate {
    void Open() {
        const std::scoped_lock locked(lock);
        isOpen = true;
        opened.notify_all();
    }
    void Pass() {
        std::unique_lock locked(lock);
        // Counted before the wait, which lets go of the lock, so Arrived can see a job that is
        // still held.
        ++arrived;
        opened.wait(locked, [this] { return isOpen; });
    }
    int Arrived() {
        const std::scoped_lock locked(lock);
        return arrived;
    }

    std::mutex lock;
    std::condition_variable opened;
    bool isOpen = false;
    int arrived = 0;
};

TEST(WriteBehind, RunsJobsInTheirOrderAndFinishWaitsForThem) {
    Gate gate;
    std::vector<int> done;  // Only the writer's thread touches it until Finish returns.
    WriteBehind behind;
    behind.Later([&] { return gate.Pass(), done.push_back(1), std::string(); });
    while (gate.Arrived() == 0) std::this_thread::yield();
    // Handed over while the first still waits for its disk.
    behind.Later([&] { return done.push_back(2), std::string(); });
    behind.Later([&] { return done.push_back(3), std::string(); });
    // Finish blocks this thread, so the gate is opened from another, perhaps while Finish is
    // already waiting.
    std::thread opener([&] { gate.Open(); });
    behind.Finish();
    opener.join();
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
}

TEST(WriteBehind, AFailureIsToldOnceAndASuccessAfterItDoesNotHideIt) {
    WriteBehind behind;
    behind.Later([] { return std::string("cannot write the copy"); });
    behind.Later([] { return std::string(); });
    behind.Finish();
    EXPECT_EQ(behind.TakeFailure(), "cannot write the copy");
    EXPECT_EQ(behind.TakeFailure(), std::nullopt) << "a failure is told once";
    behind.Later([] { return std::string(); });
    behind.Finish();
    EXPECT_EQ(behind.TakeFailure(), std::nullopt);
}

TEST(WriteBehind, EndingFinishesEveryJobHandedOver) {
    Gate gate;
    std::atomic<int> done = 0;
    // Declared outside the block because behind's destructor waits there for the gate this thread
    // opens; it can be joined only afterwards.
    std::thread opener;
    {
        WriteBehind behind;
        behind.Later([&] { return gate.Pass(), ++done, std::string(); });
        behind.Later([&] { return ++done, std::string(); });
        opener = std::thread([&] {
            while (gate.Arrived() == 0) std::this_thread::yield();
            gate.Open();
        });
    }
    opener.join();
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace Engine
