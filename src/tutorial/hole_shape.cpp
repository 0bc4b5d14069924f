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

// How far within a rectangle's edge a text that it holds keeps: clear of the edge, and of the ring drawn inside it.
float Inside(const AroundTarget& around) { return std::max(kClearOfEdge, around.rim + 1); }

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

std::optional<Image::Hole> Circle(const Rect& target, const AroundTarget& around, const Rect& room) {
    const Vec2 middle = target.Center();
    // The circle round the target, half its diagonal, and no wider than its room lets it be.
    const float least = glm::length(target.Size() / 2.0f);
    float most = std::min(middle.x - room.min.x, middle.y - room.min.y);
    for (const Vec2& button : around.buttons) most = std::min(most, glm::length(button - middle) - 1);
    // Nor may it reach into another button by more than a tenth of its depth, which lights no more than a tenth of it.
    for (const Rect& other : around.others)
        most = std::min(most, DistanceToNearestPoint(other, middle) + std::min(other.Width(), other.Height()) / 10);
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
Vec2 CutBetween(const Rect& target, const Rect& text, float inside) {
    const Vec2 gap = glm::max(target.min - text.max, text.min - target.max);
    const Vec2 past = glm::max(target.min - text.min, text.max - target.max);
    return {std::max(gap.x, gap.y) - kClearOfEdge, std::max(past.x, past.y) + inside};
}

// The target grown by each side's padding: left, bottom, right, top.
Rect Grown(const Rect& target, Vec4 sides) {
    return {target.min - Vec2(sides.x, sides.y), target.max + Vec2(sides.z, sides.w)};
}

// How a hole lies over the texts: how many of the target's own, those that meet it, its edge cuts, how many others it
// cuts, and how many it lights whole. The target's own label comes first, before a neighbour's badge that reaches
// over it.
struct OverTexts {
    int ownCuts = 0, cuts = 0, whole = 0;

    auto Cost() const { return std::tuple(ownCuts, cuts, whole); }
};

OverTexts Judge(const Rect& target, Vec4 sides, const std::vector<Rect>& texts, float inside) {
    OverTexts over;
    const Rect hole = Grown(target, sides);
    const Rect inner{hole.min + inside, hole.max - inside};
    const Rect outer{hole.min - kClearOfEdge, hole.max + kClearOfEdge};
    for (const Rect& text : texts) {
        const bool isWhole =
            glm::all(glm::greaterThanEqual(text.min, inner.min)) && glm::all(glm::lessThanEqual(text.max, inner.max));
        const bool isApart =
            glm::any(glm::lessThanEqual(text.max, outer.min)) || glm::any(glm::greaterThanEqual(text.min, outer.max));
        over.whole += isWhole;
        (text.Intersection(target).IsEmpty() ? over.cuts : over.ownCuts) += !isWhole && !isApart;
    }
    return over;
}

// The padding of each side (left, bottom, right, top), pulled in from where the hole grew to: a text that made it grow
// past one side need not make it grow past the others, as where a button's label is wider than the button. A side goes
// in as far as it may cutting no more texts and lighting no more of them whole: to `least` where it can, nearer still
// where only that keeps a text beyond its edge.
Vec4 PulledIn(const Rect& target, const std::vector<Rect>& texts, float inside, Vec4 sides, Vec4 least) {
    for (int side = 0; side < 4; ++side) {
        const int axis = side % 2;
        const bool isMin = side < 2;
        // Paddings of this side that just leave a text beyond the edge, or just hold it.
        std::vector<float> tried{sides[side], least[side]};
        for (const Rect& text : texts) {
            const float edge = isMin ? target.min[axis] : target.max[axis];
            const float nearSide = isMin ? edge - text.max[axis] : text.min[axis] - edge;
            const float farSide = isMin ? edge - text.min[axis] : text.max[axis] - edge;
            tried.insert(tried.end(), {nearSide - kClearOfEdge - kHair, farSide + inside + kHair});
        }
        // The fewest cut, then the fewest lit whole, then the nearest to `least` from outside, else from within.
        const auto cost = [&](float padding) {
            Vec4 trial = sides;
            trial[side] = padding;
            const float fromLeast = padding >= least[side] ? padding - least[side] : 1e6f + least[side] - padding;
            return std::tuple_cat(Judge(target, trial, texts, inside).Cost(), std::tuple(fromLeast));
        };
        float best = sides[side];
        for (const float padding : tried)
            if (padding >= 0 && padding <= sides[side] && cost(padding) < cost(best)) best = padding;
        sides[side] = best;
    }
    return sides;
}

// How far each side may grow before it meets what lies beyond it: a text or another button clear of the target stops
// the side that faces it, its edge in the gap between the two, so that the hole lights no part of a neighbour or of
// its label. One that lies beyond two sides stops the side that it lies further beyond; the other stops short of it
// in its own gap, or the corner's rounding keeps it dark. The target's own label, which meets it, is held all the
// same, even where another's badge reaches over it.
Vec4 ClearOfNeighbours(const Rect& target, const AroundTarget& around, float roomPadding) {
    Vec4 most(roomPadding);
    const Rect room{target.min - roomPadding, target.max + roomPadding};
    const auto stop = [&](const Rect& other) {
        const Vec2 before = target.min - other.max, after = other.min - target.max;
        const Vec2 gap = glm::max(before, after);
        if ((gap.x < 0 && gap.y < 0) || other.Intersection(room).IsEmpty()) return;
        const int axis = gap.y > gap.x ? 1 : 0;
        const int side = axis + (after[axis] >= 0 ? 2 : 0);
        most[side] = std::min(most[side], std::max(gap[axis] - kClearOfEdge, 0.0f));
    };
    for (const Rect& text : around.texts) stop(text);
    for (const Rect& button : around.others) stop(button);
    // The target's own texts, those that meet it, stay whole in the light all the same.
    for (const Rect& text : around.texts)
        if (!text.Intersection(target).IsEmpty()) {
            const Vec4 past{target.min.x - text.min.x, target.min.y - text.min.y, text.max.x - target.max.x,
                            text.max.y - target.max.y};
            most = glm::max(most, glm::min(past + Inside(around) + kHair, Vec4(roomPadding)));
        }
    return most;
}

Image::Hole RoundedRectangle(const Rect& target, const AroundTarget& around, float roomPadding) {
    float uniform = roomPadding;
    // A button's middle lies in the hole once the hole grows past it on both axes.
    for (const Vec2& button : around.buttons) {
        const Vec2 past = glm::max(target.min - button, button - target.max);
        uniform = std::min(uniform, std::max(past.x, past.y) - 1);
    }
    const Vec4 most = glm::min(ClearOfNeighbours(target, around, roomPadding), Vec4(uniform));
    const Vec4 least = glm::clamp(most, 0.0f, kLeastPadding);
    // The least growth all round, each side no further than it may go, that cuts the fewest of the target's own texts,
    // then of others.
    std::vector<float> tried{kLeastPadding};
    const float inside = Inside(around);
    for (const Rect& text : around.texts) tried.push_back(CutBetween(target, text, inside).y + kHair);
    std::ranges::sort(tried);
    Vec4 sides = least;
    const auto cuts = [&](Vec4 trial) {
        const OverTexts over = Judge(target, trial, around.texts, inside);
        return std::pair(over.ownCuts, over.cuts);
    };
    auto fewest = cuts(sides);
    for (const float padding : tried) {
        const Vec4 trial = glm::clamp(Vec4(padding), least, most);
        if (const auto each = cuts(trial); each < fewest) sides = trial, fewest = each;
    }
    if (sides != least) sides = PulledIn(target, around.texts, inside, sides, least);
    const Rect lit = Grown(target, sides);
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
