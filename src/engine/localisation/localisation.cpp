/*
 * Holds the chosen language and finds the text of a term in it. SetLanguage stores the name with
 * its closest entry in a fixed table, then signals the change. Translate looks in that entry's
 * terms, then in those of the fallback language, and gives an empty string when neither has the
 * term. A language is read at its first lookup and then kept.
 */
#include "engine/localisation/localisation.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/resources.h"

namespace Engine {
namespace {

// Each name is also the name of the language's file. Order counts: a plain "Chinese" matches the
// first Chinese entry, the traditional one.
constexpr Localisation::Language kLanguages[] = {
    {"English", "en"},
    {"Chinese (Traditional)", "zh-TW"},
    {"Chinese (Simplified)", "zh-CN"},
    {"French", "fr"},
    {"German", "de"},
    {"Italian", "it"},
    {"Portuguese", "pt"},
    {"Spanish", "es"},
    {"Japanese", "ja"},
    {"Malay", "ms"},
    {"Indonesian", "id"},
    {"Russian", "ru"},
    {"Korean", "ko"},
};

// With is_transparent and equal_to<>, a string_view can be looked up without building a string.
struct TermHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using Terms = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;

std::string currentLanguage{Localisation::kFallbackLanguage};
// Must be the entry of kFallbackLanguage, since SetLanguage returns early for the name already
// set.
const Localisation::Language* currentMatch = &kLanguages[0];

Terms ReadTerms(std::string_view language) {
    const std::string path = "languages/" + std::string(language) + ".json";
    try {
        // Without a file the language has no terms, so each lookup goes on to the fallback.
        return nlohmann::json::parse(Resources::ReadFile(path).value_or("{}")).get<Terms>();
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(path + " is damaged: " + error.what());
    }
}

const std::string* FindTerm(std::string_view language, std::string_view term) {
    // The keys are views, so the names passed in must last as long as this map, as those in
    // kLanguages do. When ReadTerms throws, nothing is stored and the next lookup reads again.
    static std::map<std::string_view, Terms> loaded;
    auto terms = loaded.find(language);
    if (terms == loaded.end()) terms = loaded.emplace(language, ReadTerms(language)).first;
    const auto found = terms->second.find(term);
    // An empty translation counts as missing.
    return found == terms->second.end() || found->second.empty() ? nullptr : &found->second;
}

// "Chinese (Simplified)" gives "chinesesimplified".
std::string LettersOf(std::string_view name) {
    std::string letters;
    // Unsigned, because std::isalpha is undefined for negative values.
    for (const unsigned char c : name)
        if (std::isalpha(c)) letters += static_cast<char>(std::tolower(c));
    return letters;
}

std::string_view WithoutVariant(std::string_view name) { return name.substr(0, name.find('(')); }

}  // namespace

std::span<const Localisation::Language> Localisation::Languages() { return kLanguages; }

// Case, spaces and punctuation are ignored. The full names are compared first, so that "chinese
// simplified" finds its own variant; only then are variants dropped, so that "French (Canada)"
// finds French. Null when both passes fail.
const Localisation::Language* Localisation::BestMatch(std::string_view name) {
    for (const Language& language : kLanguages)
        if (LettersOf(language.name) == LettersOf(name)) return &language;
    for (const Language& language : kLanguages)
        if (LettersOf(WithoutVariant(language.name)) == LettersOf(WithoutVariant(name))) return &language;
    return nullptr;
}

const std::string& Localisation::CurrentLanguage() { return currentLanguage; }

std::string_view Localisation::CurrentCode() { return currentMatch ? currentMatch->code : ""; }

void Localisation::SetLanguage(std::string_view name) {
    if (name == currentLanguage) return;
    currentLanguage = name;
    currentMatch = BestMatch(name);
    // Comes last, so that listeners already see the new language.
    Changed()();
}

// The reference stays valid after a change of language, as loaded terms are not dropped.
const std::string& Localisation::Translate(std::string_view term) {
    static const std::string kNothing;
    const std::string* text = currentMatch ? FindTerm(currentMatch->name, term) : nullptr;
    if (!text) text = FindTerm(kFallbackLanguage, term);
    return text ? *text : kNothing;
}

Signal<>& Localisation::Changed() {
    static Signal<> changed;
    return changed;
}

}  // namespace Engine
