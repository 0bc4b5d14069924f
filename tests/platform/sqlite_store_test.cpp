#include "platform/storage/sqlite_store.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/assets/files.h"
#include "engine/storage/storage.h"
#include "playtest/session.h"
#include "support/testing.h"

using namespace Engine;
using Platform::SqliteStore;

namespace {

class SqliteStoreTest : public testing::Test {
protected:
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = Playtest::MakeTemporaryFolder();
    std::filesystem::path file = folder / "save.db";
};

TEST_F(SqliteStoreTest, KeepsAnyBytesUnderAnyKey) {
    const std::string key = "'; DROP TABLE store; --", value("a\0\xff", 3);
    {
        SqliteStore store(file);
        EXPECT_TRUE(store.Set(key, value) && store.Set("empty", "") && store.Set("gone", "1") && store.Erase("gone"));
    }
    const SqliteStore store(file);
    EXPECT_EQ(store.Get(key), value);
    EXPECT_EQ(store.Get("empty"), "");
    EXPECT_FALSE(store.Has("gone"));
}

TEST_F(SqliteStoreTest, AWriteThatFindsTheDiskFullChangesNothing) {
    SqliteStore store(file);
    store.Set("small", "old");
    const rlimit tightDisk{1 << 20, 1 << 20};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tightDisk);

    Testing::ExpectError("Cannot write");
    const KeyValueStore::Change changes[] = {{"small", "new"}, {"large", std::string(4 << 20, 'x')}};
    EXPECT_FALSE(store.Write(changes));
    EXPECT_EQ(store.Get("small"), "old");
    EXPECT_TRUE(store.Set("small", "later"));
}

TEST_F(SqliteStoreTest, SetsADamagedFileAsideAndRefusesAMissingFolder) {
    const std::string rubbish(5000, '?');
    Files::Write(file, rubbish);
    SqliteStore store(file);
    EXPECT_TRUE(store.WasDamaged());
    EXPECT_TRUE(store.Set("key", "value"));
    EXPECT_EQ(Files::Read(folder / "save.db.damaged"), rubbish);
    EXPECT_THROW(SqliteStore(folder / "missing" / "save.db"), std::runtime_error);
}

TEST_F(SqliteStoreTest, PreferencesReachTheDiskSoonWithoutAFlush) {
    SqliteStore::InstallIn(folder);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "7 seats");
    Testing::RunFor(1.1f);
    EXPECT_EQ(SqliteStore(folder / "preferences.db").Get("volume"), "0.1");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

}  // namespace
