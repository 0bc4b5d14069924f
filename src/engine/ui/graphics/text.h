#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/type/typeface.h"

namespace Engine {

class Paragraph;

struct TextStyle {
    Typeface typeface = Typeface::Bold;
    float fontSize = 28;
    float minFontSize = 0;  // How far it may shrink to fit; 0 leaves that to the toolkit.
    int maxLines = 0;       // 0 for as many as it takes.
    Vec2 alignment{0.5f};
    bool richText = true;
    bool breaksWords = false;  // Breaks a word that no size keeps whole on its line, rather than spill.
    float outline = 0;
    Color outlineColor = kBlack;
    float shadow = 0;  // How far below the letters.
    Color shadowColor = kBlack;
};

// A rich text. It asks for the room that it needs, and wraps and shrinks when it gets less.
class Text final : public Graphic, public LayoutContent {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    template <std::integral Number>
    void SetText(Number number) {
        SetText(std::to_string(number));
    }
    // What the player reads: no tags, and no inline sprites.
    std::string PlainText() const;

    // A text with a term shows its translation, and follows the language. Empty for none.
    const std::string& Term() const { return term; }
    void SetTerm(std::string_view value);
    // Raised after it has followed a change of language.
    Signal<> onLocalize;

    const TextStyle& Style() const { return style; }
    TextStyle& EditStyle();
    float FontSize() const { return style.fontSize; }
    void SetFontSize(float size);
    void SetRichText(bool on) { EditStyle().richText = on; }

    // Characters, tags left out.
    int CharacterCount() const;
    void SetMaxVisibleCharacters(int count) { maxVisibleCharacters = count; }
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }

    // The index of the link under a screen point, or -1.
    int FindLink(Vec2 screenPoint);
    const std::string& LinkId(int index) const;

    // Whether it does not fit even at its smallest size.
    bool Overflows();
    // The size that it is drawn at, in its canvas's units, once it has been fitted to its box.
    float FittedSize();
    bool HasMissingGlyph() const;
    // The part of its box that its letters take, in its own space; empty when it shows none.
    Rect InkRect();

    float PreferredWidth() const override;
    float MinimumWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list, const Brush& brush) override;

private:
    struct Typeset;

    void OnEnable() override;
    void FollowLanguage();
    void Invalidate();
    float SmallestSize() const;
    Paragraph& Shaped() const;
    const Paragraph& Arranged();

    std::string text, term;
    std::string translatedInto;
    TextStyle style;
    int maxVisibleCharacters = kIntMax;
    mutable std::unique_ptr<Typeset> typeset;
};

}  // namespace Engine
