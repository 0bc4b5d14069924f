#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Texts by key that outlive the process. A write is all or nothing: one that fails leaves the previous values.
class KeyValueStore {
public:
    struct Change {
        std::string key;
        std::optional<std::string> value;  // none erases the key
    };

    virtual ~KeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;

    // Applies the changes in order, as one. A failure is logged and answers false.
    virtual bool Write(std::span<const Change> changes) = 0;

    // True when what was stored could not be read, so that it was set aside and this store started empty.
    virtual bool WasDamaged() const { return false; }
    // Why the last write failed, as the player is told.
    enum class Fault { None, DiskFull, NoAccess, Other };
    virtual Fault LastFault() const { return Fault::None; }

    bool Has(std::string_view key) const { return Get(key).has_value(); }
    bool Set(std::string key, std::string value) { return WriteOne({std::move(key), std::move(value)}); }
    bool Erase(std::string key) { return WriteOne({std::move(key), std::nullopt}); }

private:
    bool WriteOne(const Change& change) { return Write({&change, 1}); }
};

// A store that forgets everything at exit.
class MemoryStore final : public KeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    bool Write(std::span<const Change> changes) override;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace Engine
