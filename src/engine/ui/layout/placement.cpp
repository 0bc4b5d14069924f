/*
 * Reads the text forms of edges, lengths and anchors into the structs that the layout works with.
 * Words and numbers it does not take raise an exception or are left to ParseAs.
 */
#include "engine/ui/layout/placement.h"

#include <stdexcept>

#include "engine/assets/parse.h"

namespace Engine {
namespace {

Anchor AnchorFromWords(std::string_view text) {
    Anchor anchor;
    bool pinned[2] = {}, fills = false;
    // Pinning also sets the alignment, so "top-right" puts the rectangle's own top right corner on
    // the parent's.
    const auto pin = [&](Axis axis, float at) {
        anchor.min[axis] = anchor.max[axis] = anchor.alignment[axis] = at;
        pinned[axis] = true;
    };
    for (const std::string_view word : SplitList(text, '-')) {
        if (word == "left" || word == "right")
            pin(kHorizontal, word == "right" ? 1 : 0);
        else if (word == "bottom" || word == "top")
            pin(kVertical, word == "top" ? 1 : 0);
        else if (word == "center" || word == "middle")
            pin(word == "center" && !pinned[kHorizontal] ? kHorizontal : kVertical, 0.5f);
        else if (word == "fill")
            fills = true;
        else
            throw std::invalid_argument("expected left, right, top, bottom, center, middle or fill, joined by '-'");
    }
    // Fill stretches only the axes that no word has pinned: "bottom-fill" spans the width and
    // stays at the bottom. An axis that is neither pinned nor filled keeps 0.5.
    for (const int axis : {kHorizontal, kVertical}) {
        if (!fills || pinned[axis]) continue;
        anchor.min[axis] = 0;
        anchor.max[axis] = 1;
    }
    return anchor;
}

}  // namespace

void Parse(std::string_view text, Edges& edges) {
    const std::vector<std::string_view> parts = SplitList(text, ' ');
    if (parts.empty() || parts.size() > 4) throw std::invalid_argument("expected one to four numbers");
    const auto part = [&](std::size_t index, float otherwise) {
        return index < parts.size() ? ParseAs<float>(parts[index]) : otherwise;
    };
    // A missing side copies the opposite one, or the top if there is only one number: "8 16" gives
    // 8 above and below, 16 left and right.
    const float top = part(0, 0), right = part(1, top);
    edges = {{part(3, right), part(2, top)}, {right, top}};
}

void Parse(std::string_view text, Length& length) {
    if (text == "auto")
        length = {};
    else if (text == "fill")
        length = {Length::Kind::Fill};
    else if (text.ends_with('%'))
        length = {Length::Kind::Share, ParseAs<float>(text.substr(0, text.size() - 1)) / 100};
    else
        length = Length::Of(ParseAs<float>(text));
}

void Parse(std::string_view text, Anchor& anchor) {
    // Numbers leave the alignment at its default, so "1 1" puts the rectangle's middle, not its
    // corner, on the parent's top right.
    switch (SplitList(text, ' ').size()) {
        case 1: anchor = AnchorFromWords(text); break;
        case 2: anchor = {ParseAs<Vec2>(text), ParseAs<Vec2>(text)}; break;
        default: const Vec4 corners = ParseAs<Vec4>(text); anchor = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
}

}  // namespace Engine
