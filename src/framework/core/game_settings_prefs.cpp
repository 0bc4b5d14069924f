/*
 * Keeps the options in memory in front of the stored preferences: getters ask storage only on a
 * miss, and setters write to both.
 */
#include "framework/core/game_settings_prefs.h"

#include <map>
#include <string>

#include "engine/storage/storage.h"

namespace PellixQuenby {
namespace {

// Each type has its own map while storage has one key, so use a key with one type only: SetBool
// doesn't refresh a value that GetInt has cached.
template <class T>
std::map<std::string, T, std::less<>> cache;

std::string StoredKey(std::string_view key) { return "settings_" + std::string(key); }

template <class T, class Read>
T Cached(std::string_view key, Read read) {
    const auto found = cache<T>.find(key);
    // The assignment belongs to the miss branch alone; a hit returns without calling read.
    return found != cache<T>.end() ? found->second : cache<T>[std::string(key)] = read();
}

}  // namespace

bool GameSettingsPrefs::GetBool(std::string_view key, bool defaultValue) {
    // Stored as 1 or 0; another number reads as false.
    return Cached<bool>(key, [&] { return Preferences::GetInt(StoredKey(key), defaultValue ? 1 : 0) == 1; });
}

int GameSettingsPrefs::GetInt(std::string_view key, int defaultValue) {
    return Cached<int>(key, [&] { return Preferences::GetInt(StoredKey(key), defaultValue); });
}

float GameSettingsPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Cached<float>(key, [&] { return Preferences::GetFloat(StoredKey(key), defaultValue); });
}

void GameSettingsPrefs::SetBool(std::string_view key, bool value) {
    cache<bool>[std::string(key)] = value;
    Preferences::SetInt(StoredKey(key), value ? 1 : 0);
}

void GameSettingsPrefs::SetInt(std::string_view key, int value) {
    cache<int>[std::string(key)] = value;
    Preferences::SetInt(StoredKey(key), value);
}

void GameSettingsPrefs::SetFloat(std::string_view key, float value) {
    cache<float>[std::string(key)] = value;
    Preferences::SetFloat(StoredKey(key), value);
}

}  // namespace PellixQuenby
