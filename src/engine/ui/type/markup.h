#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprites/sprite.h"

namespace Engine {

// What the tags around a character ask of it.
struct LetterStyle {
    std::optional<Color> color;
    float scale = 1;
    bool bold = false;
    int link = -1;
};

// A text taken apart into its characters. An inline sprite counts as one.
struct MarkedText {
    struct Letter {
        LetterStyle style;
        Sprite sprite;
        bool tinted = false;  // The sprite takes the text's colour.
    };

    std::u32string characters;
    std::vector<Letter> letters;  // One for each character.
    std::vector<std::string> links;
};

// Reads <color=red>, <#53ce43>, <size=80%>, <b>, <br>, <style="Name">, <link="id"> and <sprite name="X" tint=0>.
// Whatever is not a well-formed tag stays in the text as it stands.
MarkedText ParseMarkup(std::string_view text);
MarkedText ParseLiteral(std::string_view text);

// Applies an entry of content/text-styles; false when there is none of that name.
bool ApplyTextStyle(std::string_view name, LetterStyle& style);

}  // namespace Engine
