#pragma once

#include <limits>
#include <span>

#include "engine/ui/type/markup.h"
#include "engine/ui/type/typeface.h"

namespace Engine {

class Font;

// The room that a paragraph is set in.
struct TextBox {
    Vec2 size{0};
    float fontSize = 24;
    float minFontSize = 24;    // How far the text may shrink to fit.
    int maxLines = 0;          // 0 for as many as it takes.
    Vec2 alignment{0.5f};      // (0, 0) is bottom left.
    bool breaksWords = false;  // A word that no size keeps whole on a line goes on over the next, as a name with no
                               // spaces must.

    bool operator==(const TextBox&) const = default;
};

// A shaped text. Shaping is done once, in ems, so that trying another size or width is only arithmetic.
class Paragraph {
public:
    enum class Break : char { Never, Allowed, Forced };

    struct Glyph {
        Font* font = nullptr;  // None for an inline sprite and for blanks.
        unsigned id = 0;
        int letter = 0;
        float advance = 0;
        Vec2 offset{0};
        Break after = Break::Never;
        bool blank = false;
        Vec2 pen{0};  // On the baseline, from the box's lower left corner. Set by Arrange.
    };

    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kCapHeight = 0.73f;
    static constexpr float kSpriteHeight = 1.2f;

    Paragraph() = default;
    Paragraph(MarkedText text, Typeface typeface);

    Vec2 Measure(float fontSize, float maxWidth = kUnlimited) const;
    float LongestWord(float fontSize) const;
    float WidestLetter(float fontSize) const;
    void Arrange(const TextBox& box);

    // What the last Arrange came to.
    float FontSize() const { return fontSize; }
    bool Overflows() const { return overflows; }
    int LinkAt(Vec2 point) const;
    // The part of its box that its letters take, once arranged; empty for none.
    Rect Inked() const;

    std::span<const Glyph> Glyphs() const { return glyphs; }
    const MarkedText& Source() const { return text; }
    bool HasMissingGlyph() const;

private:
    struct Line {
        std::size_t end = 0;
        float width = 0;
        bool splitsWord = false;
    };
    struct Extent {
        int lines = 0;
        float width = 0;
        bool splitsWord = false;
    };

    Font* FontOf(std::size_t letter, Typeface typeface, Font* previous) const;
    void AppendRun(Font& font, std::size_t begin, std::size_t end);
    void AppendGap(std::size_t letter);
    void MarkBreaks();
    Line LineFrom(std::size_t begin, float maxWidth) const;
    Extent ExtentAt(float maxWidth) const;
    bool Fits(const TextBox& box, bool breakingWords) const;
    void Shrink(const TextBox& box, bool breakingWords);
    float WrapWidth(const TextBox& box) const;

    MarkedText text;
    std::vector<Glyph> glyphs;
    float fontSize = 0;
    bool overflows = false;
};

}  // namespace Engine
