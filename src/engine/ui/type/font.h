#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/sprites/bitmap.h"
#include "engine/ui/type/typeface.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

// The installed fonts that the platform hands in.
struct FontFiles {
    FontFile bold, quiet, poster;
    FontFile boldFallback, quietFallback, emoji;
};

// A glyph's look. Letters hold a distance field, so that one image serves every size and any outline.
struct GlyphImage {
    static constexpr float kPixelsPerEm = 48;
    static constexpr float kSpread = 8;  // Pixels from the letter's edge (0.5) to either end of the field.

    Bitmap bitmap;
    Vec2 origin{0};  // The lower left corner from the pen, in ems.
    Vec2 size{0};    // In ems.
};

// One font file: turns characters into glyphs and glyphs into images.
class Font {
public:
    struct Shaped {
        unsigned glyph;
        unsigned cluster;  // Index of the first character that it stands for.
        float advance;     // In ems.
        Vec2 offset;
    };

    explicit Font(const FontFile& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Has(char32_t character) const;
    bool IsColour() const { return colour; }
    std::vector<Shaped> Shape(std::span<const char32_t> characters) const;
    const GlyphImage& Image(unsigned glyph);

private:
    GlyphImage RenderLetter(unsigned glyph) const;
    GlyphImage RenderEmoji(unsigned glyph) const;

    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    bool colour = false;
    std::unordered_map<unsigned, GlyphImage> images;
};

namespace Fonts {

// Names who finds the files. It is asked when the first text is set, and throws if it cannot.
void SetSource(FontFiles (*source)());

// The first font of the typeface's fallback chain that has the character, or else its own.
Font& For(Typeface typeface, char32_t character);
Font& Emoji();
// Whether any of the fonts has the character.
bool CanDraw(char32_t character);

}  // namespace Fonts
}  // namespace Engine
