/*
 * Answers the engine's questions about the machine, such as time, language and data folder, and
 * passes its requests on to SDL. The constructor gathers what stays fixed for the run and only
 * then installs the object as the current device.
 */
#include "platform/window/desktop.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <chrono>
#include <ctime>
#include <map>

#include "engine/core/log.h"
#include "platform/window/gl_window.h"

namespace Platform {
namespace {

// Unlike the steady clock, this one keeps counting while the machine sleeps.
double BootTime() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// SDL lists the locales by preference and only the first is used. With none, the empty tag comes
// out as "English".
std::string PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
    if (!locale || !locale->language) return LanguageName("", "");
    return LanguageName(locale->language, locale->country ? locale->country : "");
}

}  // namespace

std::string LanguageName(std::string_view language, std::string_view country) {
    static const std::map<std::string_view, const char*> kNames = {
        {"de", "German"},   {"es", "Spanish"}, {"fr", "French"}, {"id", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"ms", "Malay"},  {"pt", "Portuguese"}, {"ru", "Russian"}};
    // A country other than these three, or none, means simplified characters.
    if (language == "zh")
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    const auto found = kNames.find(language);
    return found == kNames.end() ? "English" : found->second;
}

Desktop::Desktop(std::string title) : title(std::move(title)), bootTimeAtStart(BootTime()) {
    // localtime_r need not load the time zone by itself, so UtcOffset relies on this call.
    tzset();
    language = PreferredLanguage();
    if (utsname names{}; uname(&names) == 0) {
        model = names.machine;
        system = std::string(names.sysname) + " " + names.release;
    }
    Install(this);
}

std::filesystem::path Desktop::DefaultDataFolder(std::string_view name) {
    const auto folderIn = [](const char* variable) {
        return std::filesystem::path(getenv(variable) ? getenv(variable) : "");
    };
    // An unset, empty or relative XDG_DATA_HOME is not absolute, so all three fall through to
    // HOME.
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / name;
    if (const auto home = folderIn("HOME"); !home.empty()) return home / ".local" / "share" / name;
    throw std::runtime_error("There is no home folder to save in. Name a folder with --data-dir.");
}

// Counts in steps of 100 ns since 1970: two seconds are 20,000,000 ticks.
int64_t Desktop::UnixTicks() const {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Desktop::Uptime() const { return BootTime() - bootTimeAtStart; }

// The offset is the one in force at the given moment, not now, so summer time is counted where it
// applied. It is in seconds east of UTC, 3600 for one hour ahead, and 0 if the moment cannot be
// converted.
int Desktop::UtcOffset(int64_t unixSeconds) const {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Desktop::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Engine::Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

void Desktop::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Desktop::SetTextInput(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

void Desktop::Fail(const std::string& message) {
    // A failure while the game is already quitting shows no message, but still passes on the
    // failing exit code.
    if (!isQuitting) ShowFailure(title, message);
    Quit(EXIT_FAILURE);
}

}  // namespace Platform
