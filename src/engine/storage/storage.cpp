/*
 * Holds the one set of stores that the engine uses and puts a buffer of unwritten changes in front
 * of the preferences. Setters only touch that buffer, getters look there before they ask the
 * store, and Flush hands the whole buffer over as a single write. A frame system flushes about
 * once a second, and Close flushes before it replaces the set with stores in memory. Install
 * always goes through Close first.
 */
#include "engine/storage/storage.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/loop.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

constexpr double kSecondsBetweenFlushes = 1;

// The order of the members matters: `open` comes first because the initializers of `save` and
// `preferences` call it.
struct Stores {
    Storage::Opener open = [](std::string_view) { return std::make_unique<MemoryStore>(); };
    std::unique_ptr<KeyValueStore> save = open("save");
    // Renews the save's backup file.
    std::unique_ptr<WriteBehind> saveWriter = std::make_unique<WriteBehind>();
    std::unique_ptr<KeyValueStore> preferences = open("preferences");
    std::map<std::string, std::string, std::less<>> unwritten = {};
    double lastFlush = 0;
    std::string fault = {};
};

Stores& Current() {
    static Stores stores;
    return stores;
}

std::optional<std::string> ReadPreference(std::string_view key) {
    const auto found = Current().unwritten.find(key);
    return found != Current().unwritten.end() ? found->second : Current().preferences->Get(key);
}

template <class Number>
Number ReadNumber(std::string_view key, Number fallback) {
    // A missing key reads as empty text, which is no number and so gives the fallback.
    const std::string text = ReadPreference(key).value_or("");
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number that fits the type: as an int, "12" gives 12, while "12px"
    // and "1.5" give the fallback.
    return error == std::errc{} && end == text.data() + text.size() ? number : fallback;
}

void FlushNowAndThen() {
    if (Time::UnscaledTime() - Current().lastFlush >= kSecondsBetweenFlushes) Preferences::Flush();
}

const FrameSystem flushPreferences(Phase::Layout, "preferences", &FlushNowAndThen);

}  // namespace

void Storage::Install(Opener opener) {
    // The new stores open the same files, which must be left whole and let go of first.
    Close();
    // The new set is complete before it is assigned, so an opener that throws leaves the stores in
    // memory that Close put there.
    Current() = Stores{std::move(opener)};
}

void Storage::Close() {
    Preferences::Flush();
    WriteBehind& writer = *Current().saveWriter;
    // Finishing first lets the failure of the very last job be seen below.
    writer.Finish();
    if (const std::optional<std::string> failure = writer.TakeFailure()) Log::Warning(*failure);
    // A store's own thread syncs what was written to it as the store closes.
    Current() = Stores{};
}

void Storage::InstallFaulty(std::string fault) {
    Install([](std::string_view) { return std::make_unique<MemoryStore>(); });
    // Set after Install, which replaces the whole set and the fault with it.
    Current().fault = std::move(fault);
}

const std::string& Storage::Fault() { return Current().fault; }

KeyValueStore& Storage::SaveStore() { return *Current().save; }
WriteBehind& Storage::SaveWriter() { return *Current().saveWriter; }
KeyValueStore& Storage::PreferenceStore() { return *Current().preferences; }
std::unique_ptr<KeyValueStore> Storage::Open(std::string_view name) { return Current().open(name); }

bool Preferences::HasKey(std::string_view key) { return ReadPreference(key).has_value(); }
int Preferences::GetInt(std::string_view key, int fallback) { return ReadNumber(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return ReadNumber(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return ReadPreference(key).value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { SetString(key, fmt::to_string(value)); }
void Preferences::SetFloat(std::string_view key, float value) { SetString(key, fmt::to_string(value)); }
void Preferences::SetString(std::string_view key, std::string_view value) {
    // A later value replaces one still unwritten, so many changes to a key between two flushes
    // cost one write.
    Current().unwritten[std::string(key)] = value;
}

void Preferences::Flush() {
    Stores& stores = Current();
    if (stores.unwritten.empty()) return;
    // Noted before the write, so that after a failure the next try waits its second instead of
    // coming every frame. The failed changes stay in the buffer and remain readable.
    stores.lastFlush = Time::UnscaledTime();
    std::vector<KeyValueStore::Change> changes;
    for (const auto& [key, value] : stores.unwritten) changes.push_back({key, value});
    if (stores.preferences->Write(changes)) stores.unwritten.clear();
}

}  // namespace Engine
