#pragma once

#include "engine/core/device.h"

namespace Platform {

// The machine that the game really runs on. It is the current device for as long as it lives.
class Desktop final : public Engine::Device {
public:
    explicit Desktop(std::string title);
    ~Desktop() override { Install(nullptr); }

    // $XDG_DATA_HOME/name, or its usual place in the home folder. Throws when there is neither.
    static std::filesystem::path DefaultDataFolder(std::string_view name);

    int64_t UnixTicks() const override;
    double Uptime() const override;
    int UtcOffset(int64_t unixSeconds) const override;
    void OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
    void SetTextInput(bool on) override;
    void Fail(const std::string& message) override;

private:
    std::string title;
    double bootTimeAtStart;
};

// The language's English name, for a tag such as "pt" and a country such as "BR".
std::string LanguageName(std::string_view language, std::string_view country);

}  // namespace Platform
