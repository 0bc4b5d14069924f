#pragma once

#include <string_view>

#include "framework/namespaces.h"

namespace PellixQuenby {

// The player's options, kept in the preferences under "settings_". Each is read from there once: the first default
// asked with is remembered for the run, though never stored.
class GameSettingsPrefs {
public:
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
};

}  // namespace PellixQuenby
