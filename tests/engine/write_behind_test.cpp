#include "engine/storage/write_behind.h"

#include <gtest/gtest.h>

#include <atomic>

namespace Engine {
namespace {

// Holds each write until it is let through, and keeps what reached it.
struct GatedStore final : KeyValueStore {
    std::optional<std::string> Get(std::string_view key) const override {
        const std::scoped_lock lock(mutex);
        return values.Get(key);
    }
    bool Write(std::span<const Change> changes) override {
        std::unique_lock lock(mutex);
        ++started;
        opened.wait(lock, [this] { return isOpen; });
        if (isFull) return false;
        for (const Change& change : changes) written.push_back(change.value.value_or("-"));
        return values.Write(changes);
    }
    Fault LastFault() const override { return isFull ? Fault::DiskFull : Fault::None; }
    std::string LastFaultText() const override { return isFull ? "the disk is full" : ""; }

    void Open() {
        const std::scoped_lock lock(mutex);
        isOpen = true;
        opened.notify_all();
    }
    int Started() const {
        const std::scoped_lock lock(mutex);
        return started;
    }

    mutable std::mutex mutex;
    std::condition_variable opened;
    bool isOpen = false, isFull = false;
    int started = 0;
    std::vector<std::string> written;
    MemoryStore values;
};

TEST(WriteBehind, HandsWritesOverAndWritesTheNewestOfEachKey) {
    auto owned = std::make_unique<GatedStore>();
    GatedStore& store = *owned;
    WriteBehind behind(std::move(owned));
    std::atomic<int> afterwards = 0;
    const auto count = [&](bool written) { return afterwards += written, std::string(); };

    behind.WriteOneLater({"save", "1"}, count);
    while (store.Started() == 0) std::this_thread::yield();
    // The first is being written; of those that wait behind it, only the newest of a key is.
    behind.WriteOneLater({"save", "2"}, count);
    behind.WriteOneLater({"other", "x"});
    behind.WriteOneLater({"save", "3"}, count);
    EXPECT_EQ(behind.TakeOutcome(), std::nullopt);
    store.Open();
    EXPECT_EQ(behind.Get("save"), "3") << "a read tells what is stored once the writes handed over are done";
    EXPECT_EQ(store.written, (std::vector<std::string>{"1", "3", "x"}));
    EXPECT_EQ(afterwards, 3) << "the work after a change that gave way is done all the same";
    const std::optional<WriteBehind::Outcome> outcome = behind.TakeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->written);
    EXPECT_EQ(behind.TakeOutcome(), std::nullopt) << "an outcome is told once";
}

TEST(WriteBehind, AFailedWriteIsToldAndSoIsTheWorkAfterIt) {
    auto owned = std::make_unique<GatedStore>();
    GatedStore& store = *owned;
    store.Open();
    WriteBehind behind(std::move(owned));
    store.isFull = true;
    std::optional<bool> after;
    behind.WriteOneLater({"save", "1"}, [&](bool written) { return after = written, std::string(); });
    behind.Finish();
    const std::optional<WriteBehind::Outcome> failed = behind.TakeOutcome();
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->written);
    EXPECT_EQ(failed->fault, KeyValueStore::Fault::DiskFull);
    EXPECT_EQ(failed->failure, "the disk is full");
    EXPECT_EQ(after, false) << "the work after it is told that it failed";
    EXPECT_EQ(behind.Get("save"), std::nullopt);

    store.isFull = false;
    behind.WriteOneLater({"save", "2"}, [](bool) { return std::string("cannot write the copy"); });
    behind.Finish();
    const std::optional<WriteBehind::Outcome> copied = behind.TakeOutcome();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->written);
    EXPECT_EQ(copied->failure, "cannot write the copy");
}

TEST(WriteBehind, WritesAtOnceAfterWhatWaitsAndFinishesWhenItEnds) {
    auto owned = std::make_unique<GatedStore>();
    GatedStore& store = *owned;
    bool isLastWritten = false;
    {
        WriteBehind behind(std::move(owned));
        behind.WriteOneLater({"save", "1"});
        std::thread opener([&] { store.Open(); });
        // Written at once, it lands after the change that waited, and so stands.
        EXPECT_TRUE(behind.Set("save", "2"));
        opener.join();
        EXPECT_EQ(store.written, (std::vector<std::string>{"1", "2"}));
        behind.WriteOneLater({"save", "3"}, [&](bool written) { return isLastWritten = written, std::string(); });
    }
    EXPECT_TRUE(isLastWritten);
}

}  // namespace
}  // namespace Engine
