#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/ui/sprites/bitmap.h"
#include "engine/ui/sprites/shape.h"
#include "engine/ui/sprites/sprite.h"
#include "engine/ui/type/typeface.h"

namespace Engine {

struct Node;

// How to paint a picture: layers of emoji, figures, labels and other pictures, placed from its middle with y up.
// It is painted when first drawn, at about the size that it is shown.
struct Recipe {
    NESTED_ENUM(Kind, Emoji, Sprite, Label, Box, Polygon, Star, Rays, Glow);

    struct Layer {
        Kind kind = Kind::Box;
        Vec2 at, size;
        float rotation = 0;
        bool flip = false;

        std::string text;  // The emoji, or the label's words.
        std::string term;  // A label shows this term's translation in capitals instead, when the language has it.
        Engine::Sprite sprite;
        Typeface typeface = Typeface::Bold;
        Fill fill;
        Vec4 radii;
        float stroke = 0, blur = 0;
        Color strokeColor;
        std::vector<Vec2> corners;
        int rays = 0;

        float alpha = 1, hue = 0, saturation = 1, brightness = 1;
        std::optional<Color> tint;  // Recolours it, keeping its light and shade.
    };

    // From a <picture> or a <poster>. Throws ContentError.
    static Recipe Read(const Node& node);
    static Recipe OfEmoji(std::string_view emoji);

    Bitmap Paint(int width, int height) const;

    Vec2 size{128};
    std::vector<Layer> layers;
};

// The emoji font's glyph for a text that is exactly one emoji.
std::optional<unsigned> FindEmoji(std::string_view emoji);

}  // namespace Engine
