#include "tutorial/hand_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/rect_distances.h"
#include "engine/ui/affine.h"
#include "tutorial/polygon_clipping.h"

namespace Pellix {
namespace {

using Engine::Affine, Engine::Count, Engine::DistanceToNearestPoint, Engine::Image, Engine::Rect, Engine::Vec2;

// The fingertip may rest this far from its target, no further.
constexpr float kFingerBreadth = 16;
// It walks out from a point of the target along the arm in steps of this, so many at most.
constexpr float kHandStep = 6;
constexpr int kHandSteps = 16;
constexpr int kFroms = 9;
constexpr int kPlaces = 4 * kFroms * kHandSteps;
// Less of a button than this may lie under the hand. Of a text, none: a long line, such as the ticker, lost a few
// letters at an end is cut where it should be read.
constexpr float kButtonSliver = 0.04f, kTextSliver = 0.002f;
constexpr float kHidesTooMuch = 1000;
// Where every place hides too much of the light, what hiding so much of it there costs, a text's most: the least of
// it hidden is the fewest letters lost, whatever the share of a line or a block that they are.
constexpr float kLitPatch = 100;
constexpr float kLitTextCost = 4, kLitButtonCost = 1;
// What hiding the whole of a part under the dim costs, against a step further out along the arm; a sliver of one in
// the light costs the same.
constexpr float kDimmedCost = 0.25f;
// What a step further out along the arm costs, against the share of something hidden.
constexpr float kStepCost = 0.5f / kHandSteps;
// A rounded corner of the hole's edge is drawn in so many straight pieces, a circle in four times as many.
constexpr int kArcPieces = 6;

bool Holds(const Rect& room, const Rect& rect) {
    return rect.min.x >= room.min.x && rect.min.y >= room.min.y && rect.max.x <= room.max.x && rect.max.y <= room.max.y;
}

constexpr std::array<Vec2, kFroms> kFromPoints{Vec2(0.5f), Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 0), Vec2(0.5f, 1),
                                               Vec2(0),    Vec2(1),       Vec2(0, 1),    Vec2(1, 0)};

// What the search weighs a place by: the places tried, the room, the asked side, the bobbing, what is lit and the
// poses.
std::vector<float> PlacesKey(int asked, const Rect& target, const Rect& room, const Image::Hole& lit, int texts,
                             const std::array<HandPose, 4>& poses, float bob) {
    std::vector<float> key{static_cast<float>(asked), bob, static_cast<float>(texts)};
    for (const Rect& each : {target, room}) key.insert(key.end(), {each.min.x, each.min.y, each.max.x, each.max.y});
    key.insert(key.end(), {lit.center.x, lit.center.y, lit.halfSize.x, lit.halfSize.y, lit.cornerRadius});
    for (const HandPose& pose : poses)
        key.insert(key.end(), {pose.degrees, pose.fromFingertip.x, pose.fromFingertip.y, pose.halfSide});
    return key;
}

Polygon Corners(const Rect& rect) {
    Polygon corners;
    for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)})
        corners.push_back(corner);
    return corners;
}

// The hole's edge, anticlockwise, its round corners in straight pieces that lie just within the curve: what a corner
// of the hole's bounding square holds beyond the curve lies under the dim.
Polygon Outline(const Image::Hole& hole) {
    const float radius = std::clamp(hole.cornerRadius, 0.0f, std::min(hole.halfSize.x, hole.halfSize.y));
    if (radius <= 0) return Corners({hole.center - hole.halfSize, hole.center + hole.halfSize});
    const Vec2 inner = hole.halfSize - radius;
    Polygon outline;
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const float from = std::atan2(side.y, side.x) - glm::radians(45.0f);
        for (int piece = 0; piece < kArcPieces; ++piece) {
            const float angle = from + glm::radians(90.0f) * static_cast<float>(piece) / kArcPieces;
            outline.push_back(hole.center + inner * side + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

}  // namespace

// The picture of the hand for a tip, placed by its fingertip. Hands are tried in many places, so each is made from its
// pose's turn, worked out once.
struct HandSearch::Hand {
    Affine turn;  // From the square's own space, its middle at the origin.
    float halfSide;

    static Vec2 Right(const HandPose& pose) { return Affine::Placed({}, pose.degrees).x; }
    Hand(const HandPose& pose, Vec2 right, Vec2 fingertip) : halfSide(pose.halfSide) {
        const Vec2 up{-right.y, right.x};
        turn = {Affine{fingertip, right, up}(pose.fromFingertip), right, up};
    }

    Vec2 Middle() const { return turn.origin; }
    // The upright box round its square, a unit wider each way so that no rounding lets a point that it holds fall
    // outside: what lies clear of it is hidden by none of it.
    Rect Box() const {
        const Rect box = turn.Around({Vec2(-halfSide), Vec2(halfSide)});
        return {box.min - 1.0f, box.max + 1.0f};
    }
    // The box round it wherever its bobbing takes it.
    Rect Bounds(float bob) const {
        const Rect box = Box();
        return {box.min - bob, box.max + bob};
    }
    // The share of `area` that it hides of a convex shape, either where it rests or bobbed back: measured, not
    // sampled, as a sliver of a long bar falls between samples.
    float Hides(const Polygon& shape, float area, Vec2 bobbed) const {
        Polygon atRest;
        for (size_t i = 0; i < shape.size(); ++i) atRest.push_back(turn.Inverse(shape[i]));
        // In the square's own space, where the square stands still and the shape moves the other way.
        const Vec2 back = turn.Inverse(turn.origin + bobbed);
        Polygon whenBobbed = atRest, underBoth = ClipToSquare(atRest, halfSide);
        whenBobbed.Move(-back);
        const float hiddenAtRest = Area(underBoth);
        underBoth.Move(-back);
        const float hidden =
            hiddenAtRest + Area(ClipToSquare(whenBobbed, halfSide)) - Area(ClipToSquare(underBoth, halfSide));
        return hidden / area;
    }
};

Rect HandBounds(const HandPose& pose, Vec2 fingertip, float bob) {
    return HandSearch::Hand(pose, HandSearch::Hand::Right(pose), fingertip).Bounds(bob);
}

bool HiddenShares::Begin(std::vector<float> places, int newPlaceCount, const std::vector<Rect>& parts) {
    if (places != key || newPlaceCount != placeCount || Count(parts) != count) {
        key = std::move(places);
        placeCount = newPlaceCount;
        count = Count(parts);
        kept = parts;
        shares.assign(static_cast<size_t>(placeCount) * count, {});
        known.assign(shares.size(), 0);
        moved.assign(count, 0);
        return false;
    }
    for (int i = 0; i < count; ++i)
        if ((moved[i] = parts[i] != kept[i])) {
            kept[i] = parts[i];
            for (int place = 0; place < placeCount; ++place) known[At(place, i)] = 0;
        }
    return true;
}

std::optional<HandPlace> HandSearch::Place(int asked, const Rect& target, const Rect& room, const Image::Hole& lit,
                                           const std::vector<Rect>& readable, int texts,
                                           const std::array<HandPose, 4>& poses, float bob, Rect& handsTried) {
    if (!hidden.Begin(PlacesKey(asked, target, room, lit, texts, poses, bob), kPlaces, readable))
        hidesTooMuch.assign(kPlaces, -1);
    FindWhatIsLit(lit, readable, texts);
    std::optional<HandPlace> best;
    float bestCost = std::numeric_limits<float>::max();
    // The asked pose first, so that it wins its ties.
    for (int order = 0; order < Count(poses); ++order) {
        const int each = order == 0 ? asked : (order <= asked ? order - 1 : order);
        const HandPose& pose = poses.at(each);
        const Vec2 right = Hand::Right(pose);
        const Vec2 away = glm::normalize(Hand(pose, right, {}).Middle());
        const Vec2 bobbed = Affine::Placed({}, pose.degrees)(Vec2(0, -bob));
        for (int from = 0; from < kFroms; ++from)
            for (int step = 0; step < kHandSteps; ++step) {
                const Vec2 fingertip = glm::mix(target.min, target.max, kFromPoints[from]) + away * (kHandStep * step);
                if (DistanceToNearestPoint(target, fingertip) > kFingerBreadth) break;
                const Hand hand(pose, right, fingertip);
                const Rect whole = hand.Bounds(bob);
                if (!Holds(room, whole)) continue;
                handsTried = {glm::min(handsTried.min, whole.min), glm::max(handsTried.max, whole.max)};
                const int at = (each * kFroms + from) * kHandSteps + step;
                if (const float cost =
                        CostAt(at, kStepCost * static_cast<float>(step), hand, bobbed, readable, bestCost);
                    cost < bestCost)
                    best = HandPlace{each, fingertip}, bestCost = cost;
            }
    }
    return best;
}

void HandSearch::FindWhatIsLit(const Image::Hole& lit, const std::vector<Rect>& readable, int texts) {
    const Rect litBox{lit.center - lit.halfSize, lit.center + lit.halfSize};
    const Polygon outline = Outline(lit);
    parts.assign(readable.size(), {});
    for (int i = 0; i < Count(readable); ++i) {
        const Rect& rect = readable[i];
        Part& part = parts[i];
        part.sliver = i < texts ? kTextSliver : kButtonSliver;
        const float area = rect.Width() * rect.Height();
        part.litCost = (i < texts ? kLitTextCost : kLitButtonCost) * area / kLitPatch;
        if (litBox.IsEmpty() || rect.Intersection(litBox).IsEmpty()) continue;
        part.lit = ClipToConvex(Corners(rect), outline);
        const float litArea = Area(part.lit);
        if (litArea <= 0) part.lit = {};
        part.isWhollyLit = litArea >= area * 0.999f;
    }
}

Hidden HandSearch::HiddenAt(const Hand& hand, const Rect& rect, const Part& part, Vec2 bobbed, const Rect& box) const {
    const float area = rect.Width() * rect.Height();
    const Rect bobbedBox{box.min + bobbed, box.max + bobbed};
    if (area <= 0 || (rect.Intersection(box).IsEmpty() && rect.Intersection(bobbedBox).IsEmpty())) return {};
    const float whole = hand.Hides(Corners(rect), area, bobbed);
    if (part.isWhollyLit) return {whole, whole};
    return {whole, part.lit.size() > 0 ? hand.Hides(part.lit, area, bobbed) : 0};
}

// A place where something lies too much under the hand in the light loses to any place that hides no more than
// slivers there, and once one such is found it is passed over while what it hides stands, whatever else moves. What
// it hides only adds to the cost, so a place is given up once it costs as much as the best.
float HandSearch::CostAt(int at, float cost, const Hand& hand, Vec2 bobbed, const std::vector<Rect>& readable,
                         float bestCost) {
    int& tooMuch = hidesTooMuch[at];
    if (bestCost < kHidesTooMuch && tooMuch >= 0 && hidden.Has(at, tooMuch)) return kHidesTooMuch;
    const Rect box = hand.Box();
    const auto share = [&](int i) {
        return hidden.Get(at, i, [&] { return HiddenAt(hand, readable[i], parts[i], bobbed, box); });
    };
    tooMuch = -1;
    for (int i = 0; i < Count(readable) && cost < bestCost; ++i) {
        // Rounding may leave a share a hair below nought where a corner meets the hand's edge: it hides nothing, and
        // must not make a place cheaper.
        const Hidden part = share(i);
        const float whole = std::max(part.whole, 0.0f), lit = std::clamp(part.lit, 0.0f, whole);
        if (lit <= parts[i].sliver) {
            cost += whole * kDimmedCost;
            continue;
        }
        if (cost < kHidesTooMuch) cost += kHidesTooMuch;
        cost += lit * parts[i].litCost + (whole - lit) * kDimmedCost;
        if (tooMuch < 0 && !hidden.HasMoved(i)) tooMuch = i;
    }
    // Where only what has just moved was seen to lie too much under the hand, something that stands still may too, and
    // then the place is passed over while it stands.
    for (int i = 0; cost >= kHidesTooMuch && tooMuch < 0 && i < Count(readable); ++i)
        if (!hidden.HasMoved(i) && share(i).lit > parts[i].sliver) tooMuch = i;
    return cost;
}

}  // namespace Pellix
