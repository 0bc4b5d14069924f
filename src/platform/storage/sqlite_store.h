#pragma once

#include "engine/storage/key_value_store.h"

#include <filesystem>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// A key-value store in one database file. Killing the process at any moment leaves the old value or the new one.
class SqliteStore final : public Engine::KeyValueStore {
public:
    // Throws, naming the file and whether reading or writing it failed, when it cannot be opened for both. A damaged
    // file, an empty one or a folder in its place is kept beside the new one.
    explicit SqliteStore(std::filesystem::path file);

    // Makes the engine keep its stores as NAME.db in this folder.
    static void InstallIn(const std::filesystem::path& folder);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Write(std::span<const Change> changes) override;
    bool TryWrite(std::span<const Change> changes) override;
    std::string LastFaultText() const override { return lastFaultText; }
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

    std::filesystem::path file;
    std::unique_ptr<sqlite3, Closer> database;
    Statement select, upsert, remove;
    bool wasDamaged = false;
    Fault lastFault = Fault::None;
    std::string lastFaultText;
};

}  // namespace Platform
