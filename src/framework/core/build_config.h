#pragma once

#include "framework/core/scriptable_object_singleton.h"
#include "framework/language/default_language.h"

namespace PellixQuenby {

// How this build behaves.
class BuildConfig : public ScriptableObjectSingleton<BuildConfig> {
public:
    // Also true when the game was started with --debug.
    static bool IsDebug();

    bool Debug = false;
    DefaultLanguage Language = DefaultLanguage::FollowSystem;
    std::string SceneName = "Game";
    Vec2 ReferenceResolution{720, 1280};
    bool IsScreenShotMode = false;
    // The key of the encrypted save file that early versions wrote.
    std::string LegacySaveKey;
    FIELDS(Debug, Language, SceneName, ReferenceResolution, IsScreenShotMode, LegacySaveKey);
};

// The debug build's log.
struct MLog {
    static void Log(std::string_view tag, std::string_view message);
};

}  // namespace PellixQuenby
