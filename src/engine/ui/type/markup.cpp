/*
 * Turns tagged text into a flat list of characters with a style for each. Reader eats the text
 * from the front, taking either a whole tag or one character, and keeps a stack of open tags. Each
 * stack entry holds the complete style in force inside its tag, so closing a tag brings back the
 * outer style without undoing anything. Characters and letters grow together and must stay equally
 * long, since Paragraph uses one index for both.
 */
#include "engine/ui/type/markup.h"

#include <charconv>

#include "engine/assets/node_reader.h"
#include "engine/assets/resources.h"
#include "engine/ui/type/utf8.h"

namespace Engine {
namespace {

// Stands in for an inline sprite, so that the sprite has an index and takes part in line breaking.
constexpr char32_t kObjectCharacter = 0xFFFC;

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"red", 0xff4757},    {"green", 0x23a347}, {"blue", 0x2f8ff0},  {"yellow", 0xffcf4d}, {"orange", 0xff8a1f},
    {"purple", 0xa557f0}, {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0x7d7399},
};

std::string_view Unquoted(std::string_view text) {
    // The length check keeps a lone quotation mark from counting as both the opening and the
    // closing one.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors)
        if (name == text) return Color::FromRgb(rgb);
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    // The lengths include the '#', so three, six or eight digits are accepted.
    if (!isHex || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    return ParseAs<Color>(text);
}

class Reader {
public:
    MarkedText Read(std::string_view text) && {
        while (!text.empty()) {
            // When the tag is refused only its '<' is taken as text, and reading goes on right
            // behind it: "<i>" yields three plain characters.
            const std::size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && TakeTag(text.substr(1, close - 1)))
                text.remove_prefix(close + 1);
            else
                Append(Utf8::Take(text));
        }
        return std::move(marked);
    }

private:
    struct OpenTag {
        // Points into the text being read, or at the literal "color".
        std::string_view name;
        LetterStyle style;
    };

    LetterStyle Current() const { return open.empty() ? LetterStyle{} : open.back().style; }

    void Append(char32_t character, Sprite sprite = {}, bool tinted = false) {
        marked.characters += character;
        marked.letters.push_back({Current(), sprite, tinted});
    }

    bool TakeTag(std::string_view tag) {
        if (tag == "br") return Append(U'\n'), true;
        if (tag.starts_with('/')) return Close(tag.substr(1));
        // Opened under the name "color", so <#53ce43> is closed by </color>.
        if (tag.starts_with('#')) return Open("color", tag);
        if (tag.starts_with("sprite ")) return TakeSprite(tag);
        const std::size_t equals = tag.find('=');
        return Open(tag.substr(0, equals), equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1)));
    }

    bool TakeSprite(std::string_view tag) {
        std::string_view name;
        bool tinted = false;
        for (const std::string_view word : SplitList(tag, ' ')) {
            if (word.starts_with("name=")) name = Unquoted(word.substr(word.find('=') + 1));
            tinted |= word == "tint=1";
        }
        // A name that finds no sprite makes the tag vanish without a character, while a tag
        // without a name stays in the text.
        if (const Sprite sprite = Sprite::Find(name)) Append(kObjectCharacter, sprite, tinted);
        return !name.empty();
    }

    bool Open(std::string_view name, std::string_view value) {
        // Works on a copy, so a refused tag leaves no trace in the style.
        LetterStyle style = Current();
        if (!Apply(name, value, style)) return false;
        open.push_back({name, style});
        return true;
    }

    bool Apply(std::string_view name, std::string_view value, LetterStyle& style) {
        if (name == "b") return style.bold = value.empty();
        if (name == "color") return (style.color = ReadColor(value)).has_value();
        if (name == "size") return ApplySize(value, style);
        if (name == "style") return ApplyTextStyle(value, style);
        if (name != "link") return false;
        // Counted before the link is added, which makes it the index of the new entry.
        style.link = Count(marked.links);
        marked.links.emplace_back(value);
        return true;
    }

    static bool ApplySize(std::string_view value, LetterStyle& style) {
        int percent = 0;
        const char* end = value.data() + value.size();
        const char* rest = std::from_chars(value.data(), end, percent).ptr;
        // Replaces the outer scale and does not multiply it: 50% inside 80% gives 0.5. For "80"
        // the rest is empty and for "80.5%" it is ".5%", so both are refused.
        style.scale = static_cast<float>(percent) / 100;
        return percent > 0 && std::string_view(rest, end) == "%";
    }

    // Closing a tag also closes whatever was left open inside it.
    bool Close(std::string_view name) {
        // Searches from the innermost tag outwards. With color, b and size open, closing b removes
        // b and size and leaves color; a closing tag without a partner stays in the text.
        const auto found = std::ranges::find(open.rbegin(), open.rend(), name, &OpenTag::name);
        if (found == open.rend()) return false;
        open.erase(std::next(found).base(), open.end());
        return true;
    }

    MarkedText marked;
    std::vector<OpenTag> open;
};

}  // namespace

bool ApplyTextStyle(std::string_view name, LetterStyle& style) {
    const NodePtr node = Resources::FindNode("text-styles/" + std::string(name));
    if (!node) return false;
    NodeReader reader(*node);
    reader.Take("name");
    reader.Read("color", style.color);
    reader.Read("scale", style.scale);
    reader.Read("bold", style.bold);
    reader.Finish();
    return true;
}

MarkedText ParseMarkup(std::string_view text) { return Reader().Read(text); }

MarkedText ParseLiteral(std::string_view text) {
    MarkedText marked;
    while (!text.empty()) marked.characters += Utf8::Take(text);
    // Gives each character a default style, as Paragraph reads a letter for every character.
    marked.letters.resize(marked.characters.size());
    return marked;
}

}  // namespace Engine
