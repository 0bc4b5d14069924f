/*
 * Lays out and draws marked-up text in two cached stages. Shaped parses the string into a
 * paragraph, and Arranged fits that paragraph to the current box; measuring needs only the first,
 * while drawing and link lookup need both. Invalidate drops both stages and marks the layout
 * dirty, so every change to the string or style has to pass through it. Texts with a term also
 * replace their string when the language changes.
 */
#include "engine/ui/graphics/text.h"

#include "engine/localisation/localisation.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/ui/draw/draw_list.h"
#include "engine/ui/type/font.h"
#include "engine/ui/type/paragraph.h"
#include "engine/ui/type/utf8.h"

namespace Engine {
namespace {

constexpr float kDefaultShrink = 0.6f;
constexpr float kLegibleSize = 13;

// Draws the first characters of an arranged paragraph, a layer at a time.
class ParagraphPainter {
public:
    // Keeps references to the list, brush and paragraph, so it must not outlive the call that made
    // it.
    ParagraphPainter(DrawList& list, const Brush& brush, const Paragraph& paragraph, Vec2 corner, int visibleCount)
        : list(list), brush(brush), paragraph(paragraph), corner(corner), visibleCount(visibleCount) {}

    // The letters alone, in one colour and thickened: a shadow or an outline.
    void DrawBacking(Color color, float thickening, Vec2 offset) const {
        // Inline sprites have no font and colour glyphs bring their own picture, so neither gets a
        // shadow or an outline.
        ForEachVisible([&](const Paragraph::Glyph& glyph, const MarkedText::Letter&, Vec2 pen, float size) {
            if (glyph.font && !glyph.font->IsColour())
                list.AddLetter(Tinted(color), pen + offset, size, glyph.font->Image(glyph.id), thickening);
        });
    }

    void DrawFace(Color textColor) const {
        ForEachVisible([&](const Paragraph::Glyph& glyph, const MarkedText::Letter& letter, Vec2 pen, float size) {
            // A colour from the markup replaces the text's colour but still fades with it: a
            // letter at alpha 0.5 in a text at 0.5 is drawn at 0.25. Emoji and untinted sprites
            // take only the alpha.
            Color color = letter.style.color.value_or(textColor.WithAlpha(1));
            color.a *= textColor.a;
            const Color untinted = kWhite.WithAlpha(color.a);
            if (letter.sprite) {
                const Vec2 native = letter.sprite.NativeSize();
                const Rect rect{pen, pen + native * (Paragraph::kSpriteHeight * size / native.y)};
                list.AddSprite(Tinted(letter.tinted ? color : untinted), rect, letter.sprite);
            } else if (glyph.font->IsColour()) {
                list.AddEmoji(Tinted(untinted), pen, size, glyph.font->Image(glyph.id));
            } else {
                list.AddLetter(Tinted(color), pen, size, glyph.font->Image(glyph.id), 0);
            }
        });
    }

private:
    template <class Visitor>
    void ForEachVisible(Visitor visit) const {
        for (const Paragraph::Glyph& glyph : paragraph.Glyphs()) {
            // Hiding letters happens here, after arranging, so revealing a text bit by bit never
            // moves the letters already shown.
            if (glyph.blank || glyph.letter >= visibleCount) continue;
            const MarkedText::Letter& letter = paragraph.Source().letters[glyph.letter];
            const float size = paragraph.FontSize();
            visit(glyph, letter, corner + glyph.pen + glyph.offset * size, size * letter.style.scale);
        }
    }

    Brush Tinted(Color color) const {
        Brush tinted = brush;
        tinted.tint = brush.tint * color;
        return tinted;
    }

    DrawList& list;
    const Brush& brush;
    const Paragraph& paragraph;
    Vec2 corner;
    int visibleCount;
};

}  // namespace

// An empty arrangedFor means that the paragraph has been shaped but not yet fitted to any box.
struct Text::Typeset {
    Paragraph paragraph;
    std::optional<TextBox> arrangedFor;
};

REGISTER_COMPONENT(Text);

// Defined here because the unique_ptr to Typeset needs the complete type, which the header only
// declares.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    Invalidate();
}

std::string Text::PlainText() const {
    const MarkedText& source = Shaped().Source();
    std::string plain;
    // Letters run parallel to characters, one for each, so a single index serves both.
    for (std::size_t i = 0; i < source.characters.size(); ++i)
        if (!source.letters[i].sprite) Utf8::Append(plain, source.characters[i]);
    return plain;
}

void Text::SetTerm(std::string_view value) {
    term = value;
    // Recorded now so that the next OnEnable does not translate again and overwrite values that
    // code has filled in since.
    translatedInto = Localisation::CurrentLanguage();
    SetText(Localisation::Translate(term));
}

void Text::OnEnable() {
    // The first text ever enabled registers one listener on behalf of all texts. The call at the
    // end catches up with a change of language that this text missed while disabled.
    static const bool isListening = [] {
        Localisation::Changed().Add([] {
            for (const Ref<Text>& each : Scenes::FindComponents<Text>()) each->FollowLanguage();
        });
        return true;
    }();
    if (isListening) FollowLanguage();
}

// A pattern that code has filled in keeps its text until code fills it again: better the old language than "{0}".
void Text::FollowLanguage() {
    if (term.empty() || translatedInto == Localisation::CurrentLanguage()) return;
    translatedInto = Localisation::CurrentLanguage();
    const std::string& translation = Localisation::Translate(term);
    // With "{0} coins" as the translation, a text reading "5 coins" stays, while one still reading
    // "{0} coins" is replaced. The signal is raised either way, which gives its listeners the
    // moment to fill the pattern anew.
    if (translation.find('{') == std::string::npos || text.find('{') != std::string::npos) SetText(translation);
    onLocalize();
}

// Invalidates before the caller writes, so use the reference at once. A write through a kept one,
// after the text has been shaped again, goes unnoticed.
TextStyle& Text::EditStyle() {
    Invalidate();
    return style;
}

void Text::SetFontSize(float size) {
    if (size != style.fontSize && size > 0) EditStyle().fontSize = size;
}

void Text::Invalidate() {
    typeset.reset();
    GetRect().MarkLayoutDirty();
}

// Counts inline sprites too, unlike PlainText, and so matches the numbering that the limit on
// visible characters uses.
int Text::CharacterCount() const { return Count(Shaped().Source().characters); }

int Text::FindLink(Vec2 screenPoint) {
    // The paragraph measures from the lower left corner of the box, so that corner is subtracted
    // first.
    const Vec2 point = GetRect().ScreenToLocal(screenPoint) - GetRect().LocalRect().min;
    return Arranged().LinkAt(point);
}

const std::string& Text::LinkId(int index) const { return Shaped().Source().links.at(index); }

bool Text::Overflows() {
    // The fit depends on the laid-out box, so pending layout has to be settled before arranging.
    GetRect().RebuildLayout();
    return Arranged().Overflows();
}

float Text::FittedSize() {
    GetRect().RebuildLayout();
    return Arranged().FontSize();
}

Rect Text::InkRect() {
    if (text.empty()) return {};
    GetRect().RebuildLayout();
    const Rect inked = Arranged().Inked();
    const Vec2 corner = GetRect().LaidOutRect().min;
    return inked.IsEmpty() ? Rect{} : Rect{inked.min + corner, inked.max + corner};
}

bool Text::HasMissingGlyph() const { return Shaped().HasMissingGlyph(); }

// Rounded up, since a box even a fraction too narrow would make the text wrap or shrink.
float Text::PreferredWidth() const { return std::ceil(Shaped().Measure(style.fontSize).x); }

// The least width at the smallest size: the whole line if only one is allowed, one letter if words
// may break, otherwise the longest word.
float Text::MinimumWidth() const {
    if (style.maxLines == 1) return std::ceil(Shaped().Measure(SmallestSize()).x);
    return std::ceil(style.breaksWords ? Shaped().WidestLetter(SmallestSize()) : Shaped().LongestWord(SmallestSize()));
}

float Text::PreferredHeight(float width) const {
    // A word too long for the width shrinks the text rather than add a line, unless no size keeps it whole.
    const bool breaks = style.breaksWords && Shaped().LongestWord(SmallestSize()) > width;
    // Say the width is 100 and the longest word takes 140 at full size but 84 at the smallest. The
    // height is then measured as if the room were 140, because the text will shrink instead of
    // breaking that word.
    const float room = style.maxLines == 1 ? Paragraph::kUnlimited
                       : breaks            ? width
                                           : std::max(width, Shaped().LongestWord(style.fontSize));
    const float height = Shaped().Measure(style.fontSize, room).y;
    const float most = static_cast<float>(style.maxLines) * Paragraph::kLineHeight * style.fontSize;
    return std::ceil(style.maxLines > 1 ? std::min(height, most) : height);
}

float Text::SmallestSize() const {
    const float wanted =
        style.minFontSize > 0 ? style.minFontSize : std::max(kLegibleSize, style.fontSize * kDefaultShrink);
    // By default a size of 28 may shrink to 16.8, and 20 to 13 rather than 12. A size of 10 stays
    // at 10, as the minimum never exceeds the size itself.
    return std::min(wanted, style.fontSize);
}

Paragraph& Text::Shaped() const {
    if (!typeset) {
        typeset = std::make_unique<Typeset>();
        typeset->paragraph = Paragraph(style.richText ? ParseMarkup(text) : ParseLiteral(text), style.typeface);
    }
    return typeset->paragraph;
}

const Paragraph& Text::Arranged() {
    Paragraph& paragraph = Shaped();
    const TextBox box{.size = GetRect().LaidOutRect().Size(),
                      .fontSize = style.fontSize,
                      .minFontSize = SmallestSize(),
                      .maxLines = style.maxLines,
                      .alignment = style.alignment,
                      .breaksWords = style.breaksWords};
    // Stores the new box and compares the old one in one step. Arranging is repeated only when the
    // box or a fitting option differs, or after Invalidate.
    if (std::exchange(typeset->arrangedFor, box) != box) paragraph.Arrange(box);
    return paragraph;
}

void Text::Draw(DrawList& list, const Brush& brush) {
    if (text.empty()) return;
    const ParagraphPainter painter(list, brush, Arranged(), GetRect().LaidOutRect().min, maxVisibleCharacters);
    const Color fade = kWhite.WithAlpha(GetColor().a);
    // Drawn from back to front: shadow, outline, face. The shadow is thickened by the outline as
    // well, so that it matches the outlined letters.
    if (style.shadow != 0) painter.DrawBacking(style.shadowColor * fade, style.outline, {0, -style.shadow});
    if (style.outline > 0) painter.DrawBacking(style.outlineColor * fade, style.outline, {});
    painter.DrawFace(GetColor());
}

}  // namespace Engine
