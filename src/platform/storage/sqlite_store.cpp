#include "platform/storage/sqlite_store.h"

#include "engine/core/log.h"
#include "engine/storage/storage.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Platform {
namespace {

namespace Log = Engine::Log;

// A commit writes the log, and the syncer's thread syncs it; a checkpoint there syncs it too before it copies it.
constexpr const char* kSetUp =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value BLOB NOT NULL);";

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    sqlite3_bind_text64(statement, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string FirstColumn(sqlite3_stmt* statement) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : std::string();
}

Engine::KeyValueStore::Fault FaultOf(int result) {
    using enum Engine::KeyValueStore::Fault;
    switch (result & 0xFF) {
        case SQLITE_FULL: return DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: return NoAccess;
        default: return Other;
    }
}

// A disk that fills as a new store sets up its log or its shared memory is an I/O error to SQLite, which keeps the
// reason apart.
bool IsDiskFull(sqlite3* database, int result) {
    return (result & 0xFF) == SQLITE_FULL || (database && sqlite3_system_errno(database) == ENOSPC);
}

// The log is copied into the database once it holds this many pages (about 4 MB), as SQLite's own connections
// would. A copy empties the log, and the next write then waits for the disk to start it afresh.
constexpr int kLogPagesBeforeCopy = 1000;

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void SqliteStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(std::filesystem::path path) : file(std::move(path)) {
    // Opening writes the table at once, so a store that is empty or no file at all lost what it held.
    std::error_code absent;
    const auto status = std::filesystem::symlink_status(file, absent);
    if (std::filesystem::is_directory(status) ||
        (std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, absent) == 0 &&
         !std::filesystem::exists(file.string() + "-wal", absent)))
        SetAside();
    const bool isThere = std::filesystem::is_regular_file(file, absent);
    int result = Open();
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        SetAside();
        result = Open();
    }
    // A full disk has no room for the shared memory that other connections need. A store that is there is read all
    // the same, and its writes fail and are told as any save that meets a full disk, until the disk has room again.
    if (result != SQLITE_OK && isThere && !wasDamaged && IsDiskFull(database.get(), result)) {
        isAlone = true;
        result = Open();
    }
    if (result == SQLITE_OK && !isAlone) {
        sqlite3* opened = nullptr;
        result = sqlite3_open(file.string().c_str(), &opened);
        syncing.reset(opened);
        if (result == SQLITE_OK)
            result = sqlite3_exec(opened, "PRAGMA synchronous = NORMAL;", nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) {
        const bool unreadable = std::filesystem::exists(file, absent) && access(file.c_str(), R_OK) != 0;
        const bool isFull = IsDiskFull(syncing ? syncing.get() : database.get(), result);
        throw std::runtime_error(
            fmt::format("Cannot {} {}: {}. See that the folder {} can be read and written, and that its disk has room.",
                        unreadable ? "read" : "write to", file.string(),
                        unreadable ? std::strerror(EACCES)
                        : isFull   ? "the disk is full"
                                   : sqlite3_errstr(result),
                        file.parent_path().string()));
    }
    syncer = std::thread([this] { Sync(); });
}

SqliteStore::~SqliteStore() {
    {
        const std::scoped_lock lock(syncLock);
        isClosing = true;
    }
    written.notify_all();
    syncer.join();
}

void SqliteStore::Sync() {
    std::unique_lock lock(syncLock);
    while (true) {
        written.wait(lock, [this] { return unsynced > 0 || isClosing; });
        if (unsynced == 0) return;
        unsynced = 0;
        const bool isCopyDue = syncing && logPages >= kLogPagesBeforeCopy;
        lock.unlock();
        // A checkpoint syncs the log, and copies what it holds into the database while nobody reads. A connection
        // alone copies the log on its own thread as it writes.
        if ((isCopyDue || !SyncLog()) && syncing)
            sqlite3_wal_checkpoint_v2(syncing.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        lock.lock();
    }
}

// SQLite locks the database and its shared-memory file, never the log, so closing a descriptor of our own on the log
// releases none of its locks.
bool SqliteStore::SyncLog() const {
    const int log = open((file.string() + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
    if (log < 0) return false;
    const bool isSynced = fdatasync(log) == 0;
    close(log);
    return isSynced;
}

int SqliteStore::OnCommitted(void* store, sqlite3*, const char*, int pages) {
    auto& self = *static_cast<SqliteStore*>(store);
    const std::scoped_lock lock(self.syncLock);
    self.logPages = pages;
    return SQLITE_OK;
}

void SqliteStore::InstallIn(const std::filesystem::path& folder) {
    Engine::Storage::Install(
        [folder](std::string_view name) { return std::make_unique<SqliteStore>(folder / fmt::format("{}.db", name)); });
}

std::optional<std::string> SqliteStore::Get(std::string_view key) const {
    BindKey(select.get(), key);
    std::optional<std::string> value;
    const int result = sqlite3_step(select.get());
    if (result == SQLITE_ROW) value = FirstColumn(select.get());
    sqlite3_reset(select.get());
    // Taken for "nothing stored", a failed read would let a new game overwrite the save.
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), sqlite3_errstr(result)));
    return value;
}

bool SqliteStore::Write(std::span<const Change> changes) {
    const auto apply = [this](const Change& change) { return Apply(change); };
    if (Execute("BEGIN IMMEDIATE") == SQLITE_OK && std::ranges::all_of(changes, apply) &&
        Execute("COMMIT") == SQLITE_OK) {
        lastFault = Fault::None;
        bool isCopyDue = false;
        {
            const std::scoped_lock lock(syncLock);
            ++unsynced;
            isCopyDue = isAlone && logPages >= kLogPagesBeforeCopy;
        }
        written.notify_all();
        if (isCopyDue) sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return true;
    }
    // A full disk or a folder made read-only is the device's doing, and the game tells the player of it. Logged as
    // writes begin to fail, not at each retry.
    if (std::exchange(lastFault, FaultOf(sqlite3_errcode(database.get()))) == Fault::None)
        Log::Warning(fmt::format("Cannot write to {}: {}", file.string(), sqlite3_errmsg(database.get())));
    Execute("ROLLBACK");
    return false;
}

int SqliteStore::Open() {
    sqlite3* opened = nullptr;
    int result = sqlite3_open(file.string().c_str(), &opened);
    database.reset(opened);
    if (result == SQLITE_OK && sqlite3_db_readonly(opened, "main") == 1) result = SQLITE_READONLY;
    // Set before the first read, so that the log's index lives in this connection's memory.
    if (result == SQLITE_OK && isAlone) result = Execute("PRAGMA locking_mode = EXCLUSIVE;");
    if (result == SQLITE_OK) result = Execute(kSetUp);
    // In place of the automatic checkpoints that the set-up turned off.
    if (result == SQLITE_OK) sqlite3_wal_hook(opened, &SqliteStore::OnCommitted, this);
    if (result == SQLITE_OK) result = CheckIntegrity();
    if (result == SQLITE_OK) result = Prepare("SELECT value FROM store WHERE key = ?", select);
    if (result == SQLITE_OK) result = Prepare("INSERT OR REPLACE INTO store VALUES (?, ?)", upsert);
    if (result == SQLITE_OK) result = Prepare("DELETE FROM store WHERE key = ?", remove);
    return result;
}

int SqliteStore::CheckIntegrity() {
    Statement check;
    if (const int result = Prepare("PRAGMA quick_check(1)", check); result != SQLITE_OK) return result;
    if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW) return result;
    return FirstColumn(check.get()) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void SqliteStore::Close() {
    select.reset();
    upsert.reset();
    remove.reset();
    database.reset();
}

void SqliteStore::SetAside() {
    Close();
    std::string kept = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(kept); ++number)
        kept = fmt::format("{}.damaged{}", file.string(), number);
    if (std::error_code failure; std::filesystem::rename(file, kept, failure), failure)
        throw std::runtime_error(fmt::format("Cannot write to the folder {}: {}, so the damaged {} cannot be set aside",
                                             file.parent_path().string(), failure.message(), file.filename().string()));
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code absent;
        std::filesystem::rename(file.string() + suffix, kept + suffix, absent);
    }
    wasDamaged = true;
    Log::Warning(fmt::format("{} is damaged and was kept as {}", file.string(), kept));
}

int SqliteStore::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

int SqliteStore::Execute(const char* sql) { return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr); }

bool SqliteStore::Apply(const Change& change) {
    sqlite3_stmt* statement = change.value ? upsert.get() : remove.get();
    BindKey(statement, change.key);
    if (change.value) sqlite3_bind_blob64(statement, 2, change.value->data(), change.value->size(), SQLITE_STATIC);
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    return done;
}

}  // namespace Platform
