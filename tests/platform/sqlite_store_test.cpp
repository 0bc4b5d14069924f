/*
 * Runs the key-value store on real files, in a temporary folder that each test gets for itself.
 * What was saved is checked mostly by opening the file again, so that the answer comes from the
 * disk and not from the store that wrote it. Failures are brought about through the system itself:
 * a child process that ends abruptly, a limit on file size, damaged files and withdrawn
 * permissions.
 */
#include "platform/storage/sqlite_store.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/assets/files.h"
#include "engine/storage/storage.h"
#include "playtest/session.h"
#include "support/testing.h"

using namespace Engine;
using Platform::SqliteStore;

namespace {

// Permissions do not bind the superuser, so a superuser asks through a child that has handed the folder over to an
// unprivileged user and become that user.
std::string AskUnprivileged(const std::filesystem::path& folder, const std::function<std::string()>& ask) {
    if (geteuid() != 0) return ask();
    constexpr uid_t kNobody = 65534;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (chown(entry.path().c_str(), kNobody, kNobody) != 0) return "cannot hand the files over";
    if (chown(folder.c_str(), kNobody, kNobody) != 0) return "cannot hand the folder over";
    // The group goes first, because a process that has given up the superuser's identity may no
    // longer change its group. A failure comes back as text that matches none of the expected
    // messages.
    return Testing::AskInChild(
        [&ask] { return setgid(kNobody) == 0 && setuid(kNobody) == 0 ? ask() : "cannot give up rights"; });
}

class SqliteStoreTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = Playtest::MakeTemporaryFolder();
    // Built from the folder, so it has to stay declared after it.
    std::filesystem::path file = folder / "save.db";
};

TEST_F(SqliteStoreTest, KeepsAnyBytesUnderAnyKey) {
    // The key would break out of a statement it was pasted into. The value needs its length
    // spelled out, as a plain literal would end at the zero byte and leave only "a".
    const std::string key = "'; DROP TABLE store; --", value("a\0\xff", 3);
    {
        SqliteStore store(file);
        EXPECT_TRUE(store.Set(key, value) && store.Set("empty", "") && store.Set("gone", "1") && store.Erase("gone"));
    }
    // The writing store is closed by now, so these answers come from the file. An empty value must
    // stay distinct from an erased key.
    const SqliteStore store(file);
    EXPECT_EQ(store.Get(key), value);
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_FALSE(store.Has("gone"));
}

// The syncer may still be waiting for the disk, but what was written is in the file for the next start to find.
TEST_F(SqliteStoreTest, AWriteOutlivesAGameThatEndsAsItReturns) {
    const pid_t child = fork();
    if (child == 0) {
        SqliteStore store(file);
        // _exit skips the store's destructor and all exit handlers, so nothing gets a chance to
        // tidy up after Set returns. The exit code carries the result of Set to the parent.
        _exit(store.Set("save", "kept") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(SqliteStore(file).Get("save"), "kept");
}

// Writes go into the store's log, which is copied into the database behind them once it has grown, so that it
// does not grow for ever.
TEST_F(SqliteStoreTest, AGrownLogIsCopiedIntoTheDatabase) {
    SqliteStore store(file);
    const std::string large(5 << 20, 'x');
    ASSERT_TRUE(store.Set("large", large));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The copying goes on after Set has returned, so the file is polled for up to 20 seconds. The
    // store stays open meanwhile, which rules out that closing it did the copying.
    while (std::filesystem::file_size(file) < large.size() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(std::filesystem::file_size(file), large.size());
    EXPECT_EQ(store.Get("large"), large);
}

TEST_F(SqliteStoreTest, AWriteThatFindsTheDiskFullChangesNothing) {
    SqliteStore store(file);
    store.Set("small", "old");
    const rlimit tightDisk{1 << 20, 1 << 20};
    // Going over the limit raises this signal, which would end the process; ignored, it leaves the
    // write to fail with an error as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tightDisk);

    // A full disk is the device's doing, told as writes begin to fail rather than at each retry.
    Testing::LoggedWarnings warnings;
    // The first change would fit under the limit of 1 MiB and the second, of 4 MiB, cannot. Both
    // belong to one write, so "small" must keep its old value.
    const KeyValueStore::Change changes[] = {{"small", "new"}, {"large", std::string(4 << 20, 'x')}};
    EXPECT_FALSE(store.Write(changes));
    EXPECT_FALSE(store.Write(changes));
    EXPECT_EQ(store.Get("small"), "old");
    // The failed writes must not leave the store stuck: a change that fits still goes through.
    EXPECT_TRUE(store.Set("small", "later"));
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_THAT(warnings.messages[0], testing::StartsWith("Cannot write to " + file.string()));
}

TEST_F(SqliteStoreTest, SetsADamagedFileAsideAndRefusesAMissingFolder) {
    struct Case {
        const char* damage;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"rubbish", [](const auto& path) { Files::Write(path, std::string(5000, '?')); }},
        {"empty", [](const auto& path) { Files::Write(path, ""); }},
        {"a folder", [](const auto& path) { std::filesystem::create_directories(path / "inside"); }},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        // Every case starts from an empty folder, or the file set aside by the case before would
        // satisfy the last check.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        damaged.make(file);
        SqliteStore store(file);
        EXPECT_TRUE(store.WasDamaged());
        EXPECT_TRUE(store.Set("key", "value"));
        EXPECT_TRUE(std::filesystem::exists(folder / "save.db.damaged"));
    }
    try {
        // The store does not create the folder; it throws, and the message has to name the folder.
        SqliteStore missing(folder / "missing" / "save.db");
        ADD_FAILURE() << "a store opened in a missing folder";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("Cannot write to"));
        EXPECT_THAT(error.what(), testing::HasSubstr((folder / "missing").string()));
    }
}

TEST_F(SqliteStoreTest, SaysWhetherReadingOrWritingFailed) {
    {
        SqliteStore(file).Set("key", "value");
    }
    const auto refusal = [&] {
        // Gives the error with which opening the store fails, or an empty string if it opens,
        // which matches none of the expectations below.
        return AskUnprivileged(folder, [&] {
            try {
                SqliteStore store(file);
            } catch (const std::runtime_error& error) {
                return std::string(error.what());
            }
            return std::string();
        });
    };
    std::filesystem::permissions(file, std::filesystem::perms::none);
    EXPECT_THAT(refusal(), testing::StartsWith("Cannot read " + file.string()));
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    // The folder can still be searched but takes no new files, so the database is found and
    // readable while writing is refused.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_THAT(refusal(), testing::StartsWith("Cannot write to " + file.string()));
    EXPECT_THAT(refusal(), testing::HasSubstr("folder " + folder.string()));
    // Without write permission on the folder, an ordinary user could not delete the files in it
    // during TearDown.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

TEST_F(SqliteStoreTest, PreferencesReachTheDiskSoonWithoutAFlush) {
    SqliteStore::InstallIn(folder);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "7 seats");
    // Only time passes here; no flush is asked for, so the store must write the preferences of its
    // own accord.
    Testing::RunFor(1.1f);
    // The float is stored as the short text "0.1" and must read back as exactly the same float.
    EXPECT_EQ(SqliteStore(folder / "preferences.db").Get("volume"), "0.1");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // Text that merely starts with a number is not read as 7; the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

}  // namespace
