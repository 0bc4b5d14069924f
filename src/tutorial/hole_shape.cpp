#include "tutorial/hole_shape.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/core/rect_distances.h"

namespace Pellix {
namespace {

using Engine::DistanceToFarthestCorner, Engine::DistanceToNearestPoint, Engine::Image, Engine::Rect, Engine::Vec2,
    Engine::Vec4;

constexpr float kFingertip = 16;
// How far the edge keeps from the letters that it clears.
constexpr float kClearOfEdge = 3;
// A rectangle grows at least this far past its target, so that its rounded corners stay off the target's, and
// rounds its corners by this much at most.
constexpr float kLeastPadding = 8;
constexpr float kCornerRadius = 20;
// A side set just clear of a text is set this much further, so that rounding leaves it clear.
constexpr float kHair = 0.01f;
// The ring's ripple keeps this far off a text beyond the hole, and grows at least this far where it cannot.
constexpr float kRippleGap = 2, kLeastRipple = 4;

// The least size from `least` up to `most` that lies in none of the stretches, each (from, to) cutting the sizes
// strictly between; none where every size cuts one.
std::optional<float> LeastClear(float least, float most, std::vector<Vec2> stretches) {
    std::ranges::sort(stretches, {}, [](const Vec2& each) { return each.x; });
    float size = least;
    // In order of where they begin, a stretch that begins past the size leaves it uncut, and so do all after it.
    for (const Vec2& each : stretches) {
        if (each.x >= size) break;
        size = std::max(size, each.y);
    }
    if (size > most) return std::nullopt;
    return size;
}

// How many of the stretches cut this size.
int CutsAt(float size, const std::vector<Vec2>& stretches) {
    return static_cast<int>(
        std::ranges::count_if(stretches, [&](Vec2 each) { return each.x < size && size < each.y; }));
}

std::optional<Image::Hole> Circle(const Rect& target, const AroundTarget& around, const Rect& room) {
    const Vec2 middle = target.Center();
    // The circle round the target, half its diagonal, and no wider than its room lets it be.
    const float least = glm::length(target.Size() / 2.0f);
    float most = std::min(middle.x - room.min.x, middle.y - room.min.y);
    for (const Vec2& button : around.buttons) most = std::min(most, glm::length(button - middle) - 1);
    std::vector<Vec2> stretches;
    for (const Rect& text : around.texts)
        stretches.push_back({DistanceToNearestPoint(text, middle) - kClearOfEdge,
                             DistanceToFarthestCorner(text, middle) + kClearOfEdge});
    const std::optional<float> radius = LeastClear(least, most, std::move(stretches));
    if (!radius) return std::nullopt;
    return Image::Hole::Circle(middle, *radius);
}

// How far a rectangle must grow past the target to hold the rectangle whole, and how far it may grow before it meets
// it: between the two its edge cuts it.
Vec2 CutBetween(const Rect& target, const Rect& text) {
    const Vec2 gap = glm::max(target.min - text.max, text.min - target.max);
    const Vec2 past = glm::max(target.min - text.min, text.max - target.max);
    return {std::max(gap.x, gap.y) - kClearOfEdge, std::max(past.x, past.y) + kClearOfEdge};
}

// How a hole lies over the texts: how many its edge cuts, and how many it lights whole.
struct OverTexts {
    int cuts = 0, whole = 0;
};

OverTexts Judge(const Rect& hole, const std::vector<Rect>& texts) {
    OverTexts over;
    const Rect inner{hole.min + kClearOfEdge, hole.max - kClearOfEdge};
    const Rect outer{hole.min - kClearOfEdge, hole.max + kClearOfEdge};
    for (const Rect& text : texts) {
        const bool isWhole =
            glm::all(glm::greaterThanEqual(text.min, inner.min)) && glm::all(glm::lessThanEqual(text.max, inner.max));
        const bool isApart =
            glm::any(glm::lessThanEqual(text.max, outer.min)) || glm::any(glm::greaterThanEqual(text.min, outer.max));
        over.whole += isWhole;
        over.cuts += !isWhole && !isApart;
    }
    return over;
}

// The padding of each side (left, bottom, right, top), pulled in from the one that the hole grew by all round: a text
// that made it grow past one side need not make it grow past the others, as where a button's label is wider than the
// button. A side goes in as far as it may cutting no more texts and lighting no more of them whole: to `least` where
// it can, nearer still where only that keeps a text beyond its edge.
Vec4 PulledIn(const Rect& target, const std::vector<Rect>& texts, Vec4 sides, float least) {
    const auto hole = [&](Vec4 each) {
        return Rect{target.min - Vec2(each.x, each.y), target.max + Vec2(each.z, each.w)};
    };
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const bool isMin = side < 2;
        // Paddings of this side that just leave a text beyond the edge, or just hold it.
        std::vector<float> tried{sides[side], least};
        for (const Rect& text : texts) {
            const float edge = isMin ? target.min[axis] : target.max[axis];
            const float nearSide = isMin ? edge - text.max[axis] : text.min[axis] - edge;
            const float farSide = isMin ? edge - text.min[axis] : text.max[axis] - edge;
            tried.insert(tried.end(), {nearSide - kClearOfEdge - kHair, farSide + kClearOfEdge + kHair});
        }
        // The fewest cut, then the fewest lit whole, then the nearest to `least` from outside, else from within.
        const auto cost = [&](float padding) {
            Vec4 trial = sides;
            trial[side] = padding;
            const OverTexts over = Judge(hole(trial), texts);
            const float fromLeast = padding >= least ? padding - least : 1e6f + least - padding;
            return std::tuple(over.cuts, over.whole, fromLeast);
        };
        float best = sides[side];
        for (const float padding : tried)
            if (padding >= 0 && padding <= sides[side] && cost(padding) < cost(best)) best = padding;
        sides[side] = best;
    }
    return sides;
}

Image::Hole RoundedRectangle(const Rect& target, const AroundTarget& around, float roomPadding) {
    float most = roomPadding;
    // A button's middle lies in the hole once the hole grows past it on both axes.
    for (const Vec2& button : around.buttons) {
        const Vec2 past = glm::max(target.min - button, button - target.max);
        most = std::min(most, std::max(past.x, past.y) - 1);
    }
    std::vector<Vec2> stretches;
    for (const Rect& text : around.texts) stretches.push_back(CutBetween(target, text));
    const float least = std::clamp(most, 0.0f, kLeastPadding);
    float padding = least;
    if (const std::optional<float> clear = LeastClear(least, most, stretches))
        padding = *clear;
    else {
        // It cuts something wherever it lies: the size that cuts the fewest, the least of those.
        int fewest = CutsAt(padding, stretches);
        for (const Vec2& each : stretches)
            if (const int cuts = each.y > least && each.y <= most ? CutsAt(each.y, stretches) : fewest + 1;
                cuts < fewest || (cuts == fewest && each.y < padding))
                padding = each.y, fewest = cuts;
    }
    const Vec4 sides = padding > least ? PulledIn(target, around.texts, Vec4(padding), least) : Vec4(padding);
    const Rect lit{target.min - Vec2(sides.x, sides.y), target.max + Vec2(sides.z, sides.w)};
    // Where a side hugs the target, corners rounded less, so as to keep off the target's own.
    const float nearest = std::min({sides.x, sides.y, sides.z, sides.w});
    const float radius = std::min({kCornerRadius, nearest / (1 - 0.7071f), lit.Width() / 2, lit.Height() / 2});
    return {lit.Center(), lit.Size() / 2.0f, radius};
}

}  // namespace

Rect HoleRoom(const Rect& target) {
    const float padding = std::min(target.Width(), target.Height()) / 4 + kFingertip;
    return {target.min - padding, target.max + padding};
}

Image::Hole HoleHugging(const Rect& target, const AroundTarget& around) {
    const Rect room = HoleRoom(target);
    if (const std::optional<Image::Hole> circle = Circle(target, around, room)) return *circle;
    return RoundedRectangle(target, around, target.min.x - room.min.x);
}

// A rounded rectangle is its inner rectangle grown by its corner's radius all round.
float DistanceBeyond(const Image::Hole& hole, const Rect& rect) {
    const Vec2 inner = glm::max(hole.halfSize - hole.cornerRadius, 0.0f);
    const Vec2 gap = glm::max(glm::max(rect.min - (hole.center + inner), (hole.center - inner) - rect.max), 0.0f);
    return std::max(glm::length(gap) - hole.cornerRadius, 0.0f);
}

float RippleGrowth(const Image::Hole& hole, const std::vector<Rect>& texts, float most) {
    float growth = most;
    for (const Rect& text : texts)
        if (const float beyond = DistanceBeyond(hole, text); beyond > 0) growth = std::min(growth, beyond - kRippleGap);
    return std::clamp(growth, std::min(kLeastRipple, most), most);
}

// A text counts while it lies less than `most` and the gap beyond the hole's edge, and so within its box grown by as
// much.
Rect RippleSpan(const Image::Hole& hole, float most) {
    const Vec2 half = hole.halfSize + most + kRippleGap;
    return {hole.center - half, hole.center + half};
}

}  // namespace Pellix
