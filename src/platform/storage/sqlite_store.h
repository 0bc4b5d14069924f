#pragma once

#include "engine/storage/key_value_store.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// A key-value store in one database file. Killing the process at any moment leaves the old value or the new one.
// A write is in the file when it returns, so that it outlives a crash of the game; the wait for the disk, which a
// crash of the machine needs, is left to a thread of the store's own, a few milliseconds behind. That thread syncs
// the store's log after each write and copies the log into the database only once it has grown, since the first
// write after a copy starts the log afresh and waits for the disk on the writer's thread.
class SqliteStore final : public Engine::KeyValueStore {
public:
    // Throws, naming the file and whether reading or writing it failed, when it cannot be opened for both; a file
    // already on a full disk is opened all the same, and its writes fail until the disk has room. A damaged file, an
    // empty one or a folder in its place is kept beside the new one.
    explicit SqliteStore(std::filesystem::path file);
    // Syncs what was written before it ends.
    ~SqliteStore() override;

    // Makes the engine keep its stores as NAME.db in this folder.
    static void InstallIn(const std::filesystem::path& folder);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Write(std::span<const Change> changes) override;
    bool WasDamaged() const override { return wasDamaged; }
    Fault LastFault() const override { return lastFault; }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    int Open();
    int CheckIntegrity();
    void Close();
    void SetAside();
    int Prepare(const char* sql, Statement& statement);
    int Execute(const char* sql);
    bool Apply(const Change& change);

    void Sync();
    // Syncs the log without copying it into the database; false when it has no log file to sync.
    bool SyncLog() const;
    static int OnCommitted(void* store, sqlite3* database, const char* name, int frames);

    std::filesystem::path file;
    std::unique_ptr<sqlite3, Closer> database;
    // The syncer's own connection, how many writes it has yet to sync, and the pages in the log after the last.
    std::unique_ptr<sqlite3, Closer> syncing;
    std::mutex syncLock;
    std::condition_variable written;
    int unsynced = 0;
    int logPages = 0;
    bool isClosing = false;
    std::thread syncer;
    Statement select, upsert, remove;
    bool wasDamaged = false;
    // Opened on a full disk, as the one connection to the file, with no syncer's connection beside it.
    bool isAlone = false;
    Fault lastFault = Fault::None;
};

}  // namespace Platform
