#include "tutorial/hole_shape.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Pellix {
namespace {

using Engine::Image, Engine::Rect, Engine::Vec2;

constexpr float kFingertip = 16;
// How far the edge keeps from the letters that it clears.
constexpr float kClearOfEdge = 3;
// A rectangle grows at least this far past its target, so that its rounded corners stay off the target's, and
// rounds its corners by this much at most.
constexpr float kLeastPadding = 8;
constexpr float kCornerRadius = 20;

float NearestPoint(const Rect& rect, Vec2 from) { return glm::length(glm::clamp(from, rect.min, rect.max) - from); }

float FarthestCorner(const Rect& rect, Vec2 from) {
    return glm::length(glm::max(glm::abs(rect.min - from), glm::abs(rect.max - from)));
}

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
        stretches.push_back({NearestPoint(text, middle) - kClearOfEdge, FarthestCorner(text, middle) + kClearOfEdge});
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

Image::Hole RoundedRectangle(const Rect& target, const AroundTarget& around, float reach) {
    float most = reach;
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
    const Vec2 halfSize = target.Size() / 2.0f + padding;
    return {target.Center(), halfSize, std::min({kCornerRadius, halfSize.x, halfSize.y})};
}

}  // namespace

Rect HoleRoom(const Rect& target) {
    const float reach = std::min(target.Width(), target.Height()) / 4 + kFingertip;
    return {target.min - reach, target.max + reach};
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

float RippleReach(const Image::Hole& hole, const std::vector<Rect>& texts, float most) {
    constexpr float kGap = 2, kLeast = 4;
    float reach = most;
    for (const Rect& text : texts)
        if (const float beyond = DistanceBeyond(hole, text); beyond > 0) reach = std::min(reach, beyond - kGap);
    return std::clamp(reach, std::min(kLeast, most), most);
}

}  // namespace Pellix
