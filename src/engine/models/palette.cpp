/*
 * Reads a colour from text by splitting it at '*': the first piece names the base colour and each
 * later one shades the result so far. The named colours are gathered once, at the first lookup of
 * a name.
 */
#include "engine/models/palette.h"

#include <map>

#include "engine/assets/parse.h"
#include "engine/assets/resources.h"

namespace Engine {
namespace {

using Palette = std::map<std::string, Color, std::less<>>;

Palette ReadPalettes() {
    Palette palette;
    for (const std::string& address : Resources::Addresses("models/palette")) {
        const NodePtr node = Resources::FindNode(address);
        // A name that occurs in several palettes keeps the value read last.
        for (const Attribute& entry : node->attributes)
            if (entry.name != "name") palette[entry.name] = ParseAs<Color>(entry.value);
    }
    return palette;
}

Color BaseColor(std::string_view name) {
    if (name.starts_with('#')) return ParseAs<Color>(name);
    static const Palette palette = ReadPalettes();
    const auto found = palette.find(name);
    if (found == palette.end()) throw std::invalid_argument("no colour is called " + std::string(name));
    return found->second;
}

}  // namespace

void Parse(std::string_view text, Swatch& swatch) {
    const std::vector<std::string_view> factors = SplitList(text, '*');
    if (factors.empty()) throw std::invalid_argument("a colour is needed");
    Color color = BaseColor(factors[0]);
    for (const std::string_view factor : std::span(factors).subspan(1)) {
        const auto shade = ParseAs<float>(factor);
        // Up to 1 a factor darkens; above 1 the excess is the share of white, so 1.2 goes a fifth
        // of the way. Alpha is put back because shading would change it too.
        color = (shade <= 1 ? color * shade : Lerp(color, kWhite, shade - 1)).WithAlpha(color.a);
    }
    swatch.color = color;
}

}  // namespace Engine
