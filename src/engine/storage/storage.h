#pragma once

#include "engine/storage/key_value_store.h"
#include "engine/storage/write_behind.h"

#include <functional>
#include <memory>

namespace Engine {

// The stores that the platform or a test hands in. Until then they live in memory.
class Storage {
public:
    // Opens the store of that name ("save", "preferences"...), creating it when needed.
    using Opener = std::function<std::unique_ptr<KeyValueStore>(std::string_view name)>;

    // Closes the stores in use and opens them anew. Throws when one cannot be opened, leaving stores in memory.
    static void Install(Opener opener);
    // Leaves the stores' files whole and lets go of them: the preferences written, the writer's jobs done and the
    // stores' own threads caught up with the disk. Stores in memory stand in for them afterwards, so that nothing
    // touches the folder again once its owner has let it go.
    static void Close();
    // Falls back on stores in memory when the platform's cannot be opened, and keeps why, so that the game can tell
    // the player in its own window before it closes.
    static void InstallFaulty(std::string fault);
    // Empty unless InstallFaulty came last.
    static const std::string& Fault();

    static KeyValueStore& SaveStore();
    // The thread that writes the files beside the save store, so that the frame waits for no disk. It lasts as long
    // as the stores that it was made beside.
    static WriteBehind& SaveWriter();
    static KeyValueStore& PreferenceStore();

    // A further store beside those two, for whoever must keep its data apart from the player's.
    static std::unique_ptr<KeyValueStore> Open(std::string_view name);
};

// Small options and counters. A change reaches the store within a second, and at once on pause and quit.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static void Flush();
};

}  // namespace Engine
