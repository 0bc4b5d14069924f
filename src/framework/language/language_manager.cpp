/*
 * Applies a language from the stored preference at start-up and lets debug buttons switch it. The
 * enum form of ChangeLanguageTo stores the choice and then settles on a name for the localisation.
 * The string form only applies a name, so the debug buttons leave the preference as it was.
 */
#include "framework/language/language_manager.h"

#include "data/settings/game_config.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/localisation/localisation.h"
#include "framework/core/build_config.h"
#include "framework/core/game_settings_prefs.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"

namespace PellixQuenby {
namespace {

using enum DefaultLanguage;

constexpr const char* kPreference = "SelectedLanguage";
constexpr const char* kSimplifiedChinese = "Chinese (Simplified)";
constexpr const char* kTraditionalChinese = "Chinese (Traditional)";

// A device set to simplified Chinese gets Chinese_Simplified only when the game config's IsIosZHCN
// holds, and otherwise Chinese_Traditional. A device name that matches nothing below gives
// English.
DefaultLanguage LanguageForDevice(std::string_view device) {
    if (device == "ChineseSimplified")
        return GameConfig::Instance()->IsIosZHCN() ? Chinese_Simplified : Chinese_Traditional;
    if (device == "ChineseTraditional") return Chinese_Traditional;
    // The enum's own names are compared with the device's, so renaming one of these would break
    // its match.
    for (const auto language : {French, German, Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish})
        if (device == EnumName(language)) return language;
    return English;
}

}  // namespace

void LanguageManager::Init() {
    // Replaces FollowSystem with a concrete language in the preference, so a later change of the
    // device's language is not picked up at the next start.
    if (SelectedLanguage() == FollowSystem) SetSelectedLanguage(LanguageForDevice(Device::Current().language));
    ChangeLanguageTo(SelectedLanguage());
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(&RegisterGMHelper);
}

DefaultLanguage LanguageManager::SelectedLanguage() {
    // With nothing stored, the build config's language stands in, and that may itself be
    // FollowSystem.
    return DefaultLanguage{GameSettingsPrefs::GetInt(kPreference, ToInt(BuildConfig::Instance()->Language))};
}

void LanguageManager::SetSelectedLanguage(DefaultLanguage language) {
    GameSettingsPrefs::SetInt(kPreference, ToInt(language));
}

void LanguageManager::ChangeLanguageTo(DefaultLanguage language) {
    SetSelectedLanguage(language);
    switch (language) {
        // The Chinese enum names differ from the localisation's names, so these two are mapped by
        // hand. The default case passes the enum name on to be matched.
        case Chinese_Traditional: return Localisation::SetLanguage(kTraditionalChinese);
        case Chinese_Simplified: return Localisation::SetLanguage(kSimplifiedChinese);
        case FollowSystem:
            Log::Info(" ChangeLanguageTo systemLanguage: " + Device::Current().language + " ");
            return ChangeLanguageTo(Device::Current().language);  // "ChineseSimplified" finds its match too
        default: return ChangeLanguageTo(EnumName(language));
    }
}

void LanguageManager::ChangeLanguageTo(std::string_view name) {
    const Localisation::Language* supported = Localisation::BestMatch(name);
    // A name without a match is still set, just as it was given.
    Localisation::SetLanguage(supported ? supported->name : name);
}

void LanguageManager::RegisterGMHelper() {
    DebugGui::Space(10);
    const DebugGui::Row row;
    if (DebugGui::Button("切换英文")) ChangeLanguageTo("English");
    if (DebugGui::Button("切换中文(简体)")) ChangeLanguageTo(kSimplifiedChinese);
    if (DebugGui::Button("切换中文(繁体)")) ChangeLanguageTo(kTraditionalChinese);
}

}  // namespace PellixQuenby
