#pragma once

#include "engine/core/callback.h"

#include <span>
#include <string>
#include <string_view>

namespace Engine {

// The translated terms of every language, read from "languages/NAME.json" when first needed.
class Localisation {
public:
    struct Language {
        std::string_view name;
        std::string_view code;
    };
    static constexpr std::string_view kFallbackLanguage = "English";

    static std::span<const Language> Languages();

    // The language that fits a name best: "french" and "French (Canada)" give French. None when nothing fits.
    static const Language* BestMatch(std::string_view name);

    static const std::string& CurrentLanguage();
    static std::string_view CurrentCode();

    // Any name is accepted; one without terms reads as English.
    static void SetLanguage(std::string_view name);

    // The term in the current language, else in English, else "". The text stays valid for the whole run.
    static const std::string& Translate(std::string_view term);
    static bool Has(std::string_view term) { return !Translate(term).empty(); }

    // Raised after the current language has changed.
    static Signal<>& Changed();
};

}  // namespace Engine
