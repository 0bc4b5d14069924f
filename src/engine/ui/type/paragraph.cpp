/*
 * Shapes a marked text into glyphs once and then lays them out at whatever size and width is asked
 * for. The constructor cuts the text into runs of one font, adds sprites and control characters as
 * gaps, and notes where lines may break. LineFrom finds a single line, and measuring, fitting and
 * placing all go through it, so they agree on the breaks. Advances and offsets are in ems, while
 * pens are in the box's units; Arrange must run before pens, LinkAt or Inked mean anything.
 */
#include "engine/ui/type/paragraph.h"

#include <linebreak.h>

#include <algorithm>
#include <string_view>

#include "engine/ui/type/font.h"

namespace Engine {
namespace {

constexpr float kTolerance = 0.01f;  // Ems: a text must fit the width that it was measured at.
constexpr float kShrinkStep = 0.96f;
constexpr float kSpriteGap = 0.08f;

bool IsHangul(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// The small kana and the long vowel mark, which Japanese never sets at the start of a line.
bool IsKanaNonStarter(char32_t c) {
    static constexpr std::u32string_view kSmall = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    return kSmall.find(c) != kSmall.npos || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF67 && c <= 0xFF70);
}

// Joiners, variation selectors and combining marks belong to the character before them.
bool IsAttached(char32_t c) {
    return c == 0x200D || c == 0x20E3 || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x300 && c <= 0x36F);
}

std::vector<char> FindBreaks(const std::u32string& characters) {
    // The static makes the library's set-up run once, before its first use.
    [[maybe_unused]] static const bool started = (init_linebreak(), true);
    const std::vector<utf32_t> codes(characters.begin(), characters.end());
    // Holds one entry for each character: the kind of break that may follow it.
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    // Korean may break inside a word, but reads far better when it does not. A forced break always breaks.
    for (std::size_t i = 0; i + 1 < codes.size(); ++i)
        if (breaks[i] == LINEBREAK_ALLOWBREAK &&
            ((IsHangul(codes[i]) && IsHangul(codes[i + 1])) || IsKanaNonStarter(codes[i + 1])))
            breaks[i] = LINEBREAK_NOBREAK;
    return breaks;
}

}  // namespace

Paragraph::Paragraph(MarkedText source, Typeface typeface) : text(std::move(source)) {
    const std::size_t count = text.characters.size();
    glyphs.reserve(count);  // about a glyph a letter
    for (std::size_t begin = 0, end = 0; begin < count; begin = end) {
        Font* font = FontOf(begin, typeface, nullptr);
        // Extends the run for as long as the same font serves. Changes of colour or scale do not
        // end it, so shaping sees the letters together.
        for (end = begin + 1; font && end < count && FontOf(end, typeface, font) == font;) ++end;
        if (font)
            AppendRun(*font, begin, end);
        else
            AppendGap(begin);
    }
    if (count > 0) MarkBreaks();
}

Font* Paragraph::FontOf(std::size_t letter, Typeface typeface, Font* previous) const {
    const char32_t character = text.characters[letter];
    if (text.letters[letter].sprite || character < U' ') return nullptr;
    // Keeping these in the run lets the shaper join them with their neighbours, as in an emoji
    // built from several. A previous font implies that letter is at least 1, so looking back is in
    // range.
    if (previous && (IsAttached(character) || text.characters[letter - 1] == 0x200D)) return previous;
    // The selector 0xFE0F asks for the emoji look, so U+2600 followed by it leaves the text font.
    // On the last letter the index reaches the string's terminating zero, which is valid to read.
    if (text.characters[letter + 1] == 0xFE0F && Fonts::Emoji().Has(character)) return &Fonts::Emoji();
    return &Fonts::For(text.letters[letter].style.bold ? Typeface::Bold : typeface, character);
}

void Paragraph::AppendRun(Font& font, std::size_t begin, std::size_t end) {
    for (const Font::Shaped& shaped : font.Shape({text.characters.data() + begin, end - begin})) {
        // Clusters count from the start of the run. A ligature yields one glyph that carries its
        // first letter, and the other letters have none.
        const std::size_t letter = begin + shaped.cluster;
        const float scale = text.letters[letter].style.scale;
        // A no-break space keeps a word and its number on one line, and reads as any other space.
        const char32_t c = text.characters[letter];
        const bool blank = c == U' ' || c == U'\u00A0' || c == U'\u3000';
        glyphs.push_back({.font = blank ? nullptr : &font,
                          .id = shaped.glyph,
                          .letter = static_cast<int>(letter),
                          .advance = shaped.advance * scale,
                          .offset = shaped.offset * scale,
                          .blank = blank});
    }
}

void Paragraph::AppendGap(std::size_t letter) {
    // A control character such as a newline stays a blank of no width, so that a break can be
    // attached to it.
    Glyph glyph{.letter = static_cast<int>(letter), .blank = true};
    if (const MarkedText::Letter& source = text.letters[letter]; source.sprite) {
        const Vec2 native = source.sprite.NativeSize();
        glyph.advance = (kSpriteHeight * native.x / native.y + kSpriteGap) * source.style.scale;
        // Centres the sprite on half the cap height. A square one at scale 1 advances 1.28 ems and
        // sits at (0.04, -0.235), so its middle is at 0.365, half of 0.73.
        glyph.offset = Vec2(kSpriteGap, kCapHeight - kSpriteHeight) / 2.0f * source.style.scale;
        glyph.blank = false;
    }
    glyphs.push_back(glyph);
}

void Paragraph::MarkBreaks() {
    const std::vector<char> breaks = FindBreaks(text.characters);
    // The last glyph is left out, so a newline at the very end adds no empty line.
    for (std::size_t i = 0; i + 1 < glyphs.size(); ++i) {
        if (glyphs[i + 1].letter == glyphs[i].letter) continue;
        // Looks just before the next glyph's letter to step over ligatures: if a glyph covers
        // letters 3 to 5 and the next starts at 6, entry 5 decides. Glyphs of the same letter are
        // never parted.
        const char kind = breaks[glyphs[i + 1].letter - 1];
        if (kind == LINEBREAK_MUSTBREAK) glyphs[i].after = Break::Forced;
        if (kind == LINEBREAK_ALLOWBREAK) glyphs[i].after = Break::Allowed;
    }
}

// Blanks at the end of a line hang over its edge.
Paragraph::Line Paragraph::LineFrom(std::size_t begin, float maxWidth) const {
    // `end` is one past the last glyph, so an `end` equal to `begin` means that no break has been
    // passed yet.
    Line line{begin}, atLastBreak{begin};
    float pen = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        pen += glyph.advance;
        // The test on `i` leaves at least one glyph on a line however narrow it is; without it the
        // loops over lines would not advance. With advances of 0.5 and a width of 2, "ab cd"
        // overflows at d and goes back to the break after the space, giving end 3 and width 1.
        if (!glyph.blank && pen > maxWidth + kTolerance && i > begin)
            return atLastBreak.end > begin ? atLastBreak : Line{line.end, line.width, true};
        line.end = i + 1;
        if (!glyph.blank) line.width = pen;
        if (glyph.after == Break::Forced) break;
        if (glyph.after == Break::Allowed) atLastBreak = line;
    }
    return line;
}

Paragraph::Extent Paragraph::ExtentAt(float maxWidth) const {
    Extent extent;
    for (std::size_t begin = 0; begin < glyphs.size(); ++extent.lines) {
        const Line line = LineFrom(begin, maxWidth);
        extent.width = std::max(extent.width, line.width);
        extent.splitsWord |= line.splitsWord;
        begin = line.end;
    }
    return extent;
}

Vec2 Paragraph::Measure(float size, float maxWidth) const {
    const Extent extent = ExtentAt(maxWidth / size);
    // An empty text still measures one line high.
    return Vec2(extent.width, static_cast<float>(std::max(extent.lines, 1)) * kLineHeight) * size;
}

float Paragraph::LongestWord(float size) const {
    float longest = 0, word = 0;
    for (const Glyph& glyph : glyphs) {
        // Blanks inside a stretch count once a letter follows, so two words joined by a no-break
        // space measure as one.
        word += glyph.advance;
        if (!glyph.blank) longest = std::max(longest, word);
        if (glyph.after != Break::Never) word = 0;
    }
    return longest * size;
}

float Paragraph::WidestLetter(float size) const {
    float widest = 0;
    for (const Glyph& glyph : glyphs)
        if (!glyph.blank) widest = std::max(widest, glyph.advance);
    return widest * size;
}

// A single-line box is not wrapped; a text too wide for it has to shrink instead.
float Paragraph::WrapWidth(const TextBox& box) const { return box.maxLines == 1 ? kUnlimited : box.size.x / fontSize; }

bool Paragraph::Fits(const TextBox& box, bool breakingWords) const {
    const Extent extent = ExtentAt(WrapWidth(box));
    // The last line counts as 1 em without its spacing, so three lines need 3.5 ems and not 3.75.
    const float height = extent.lines > 0 ? static_cast<float>(extent.lines - 1) * kLineHeight + 1 : 0;
    return (!extent.splitsWord || breakingWords) && (box.maxLines <= 1 || extent.lines <= box.maxLines) &&
           extent.width <= box.size.x / fontSize + kTolerance && height <= box.size.y / fontSize + kTolerance;
}

void Paragraph::Shrink(const TextBox& box, bool breakingWords) {
    fontSize = box.fontSize;
    // Fitting is tested at the smallest size too, so `overflows` holds the verdict for the size
    // that is kept. From 24 with a minimum of 20 the sizes are 24, 23.04, 22.12, 21.23, 20.38 and
    // 20.
    while ((overflows = !Fits(box, breakingWords)) && fontSize > box.minFontSize)
        fontSize = std::max(box.minFontSize, fontSize * kShrinkStep);
}

void Paragraph::Arrange(const TextBox& box) {
    // A word is broken only where no size down to the smallest keeps it whole.
    Shrink(box, false);
    // Starts again from the full size, since a text that may break its words can fit at a larger
    // one.
    if (overflows && box.breaksWords) Shrink(box, true);

    const float wrapWidth = WrapWidth(box), lineHeight = kLineHeight * fontSize;
    const float height = static_cast<float>(ExtentAt(wrapWidth).lines) * lineHeight;
    // Centres the capitals in their line. One line of size 24 in the middle of a box 100 high gets
    // its baseline at 41.24, and capitals 17.52 high then centre on 50.
    float baseline = (box.size.y - height) * box.alignment.y + height - (lineHeight + kCapHeight * fontSize) / 2;
    for (std::size_t i = 0; i < glyphs.size(); baseline -= lineHeight) {
        const Line line = LineFrom(i, wrapWidth);
        // The inner loop moves `i` on to the next line. Trailing blanks are not in the width, so
        // they do not shift the alignment.
        for (float x = (box.size.x - line.width * fontSize) * box.alignment.x; i < line.end; ++i) {
            glyphs[i].pen = {x, baseline};
            x += glyphs[i].advance * fontSize;
        }
    }
}

int Paragraph::LinkAt(Vec2 point) const {
    for (const Glyph& glyph : glyphs) {
        const Vec2 ems = (point - glyph.pen) / fontSize;
        // The hit area is the glyph's advance by a full line height, not its outline. The first
        // glyph that contains the point decides, even if it has no link.
        const bool inside = ems.x >= 0 && ems.x <= glyph.advance && std::abs(ems.y - kCapHeight / 2) <= kLineHeight / 2;
        if (inside) return text.letters[glyph.letter].style.link;
    }
    return -1;
}

Rect Paragraph::Inked() const {
    // Starts inside out, so the first glyph that is not blank sets both corners.
    Rect inked{Vec2(kUnlimited), Vec2(-kUnlimited)};
    for (const Glyph& glyph : glyphs) {
        if (glyph.blank) continue;
        const Vec2 low = glyph.pen + Vec2(0, (kCapHeight - kLineHeight) / 2) * fontSize;
        const Vec2 high = glyph.pen + Vec2(glyph.advance, (kCapHeight + kLineHeight) / 2) * fontSize;
        inked = {glm::min(inked.min, low), glm::max(inked.max, high)};
    }
    return inked.IsEmpty() ? Rect{} : inked;
}

bool Paragraph::HasMissingGlyph() const {
    // Glyph 0 is a font's sign for a character it lacks. Sprites have id 0 as well, hence the test
    // for a font.
    return std::ranges::any_of(glyphs, [](const Glyph& glyph) { return glyph.font && glyph.id == 0; });
}

}  // namespace Engine
