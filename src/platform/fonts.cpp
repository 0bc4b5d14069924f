// Hands the engine the installed fonts. Every program that links the platform gets them, with or without a display.

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

#include "engine/ui/type/font.h"

namespace Platform {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Takes Fontconfig's best match but throws unless its first family name is the wanted one, letter
// case aside. The weight is not checked, so the nearest one the family has is accepted.
Engine::FontFile FindFont(FcConfig* config, const std::string& family, int weight) {
    const auto* wanted = reinterpret_cast<const FcChar8*>(family.c_str());
    const Pattern query(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, wanted, FC_WEIGHT, FcTypeInteger, weight, nullptr),
        FcPatternDestroy);
    // Fills in what the query leaves open, such as the slant, which FcFontMatch needs for a proper
    // match.
    FcDefaultSubstitute(query.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config, query.get(), &result), FcPatternDestroy);

    // Fontconfig always answers with something, so see that it is the family that was asked for.
    FcChar8 *found = nullptr, *path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
        FcStrCmpIgnoreCase(found, wanted) != 0 || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw std::runtime_error("the font \"" + family + "\" is not installed; scripts/setup installs it");

    // The path belongs to the matched pattern and lasts only as long as match does; it is not
    // freed separately.
    Engine::FontFile file{reinterpret_cast<const char*>(path)};
    // One font file can hold several faces, as collections do, so the path alone does not say
    // which is meant. The result is not checked: without an index, faceIndex keeps its initial
    // value.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.faceIndex);
    return file;
}

// Loads a configuration of its own, used for all the lookups and freed on return. One missing
// family makes the whole call throw, so there is never a partly filled set.
Engine::FontFiles FindFonts() {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) throw std::runtime_error("the list of installed fonts cannot be read");
    return {.bold = FindFont(config.get(), "M PLUS 2", FC_WEIGHT_EXTRABOLD),
            .quiet = FindFont(config.get(), "M PLUS 2", FC_WEIGHT_MEDIUM),
            .poster = FindFont(config.get(), "League Spartan", FC_WEIGHT_EXTRABOLD),
            .boldFallback = FindFont(config.get(), "Noto Sans CJK SC", FC_WEIGHT_BOLD),
            .quietFallback = FindFont(config.get(), "Noto Sans CJK SC", FC_WEIGHT_REGULAR),
            .emoji = FindFont(config.get(), "Noto Color Emoji", FC_WEIGHT_REGULAR)};
}

// Initializing this constant registers FindFonts without a call from elsewhere. Only the
// function's address is passed, and the comma expression supplies the value for the bool.
[[maybe_unused]] const bool kHandedIn = (Engine::Fonts::SetSource(&FindFonts), true);

}  // namespace
}  // namespace Platform
