#include "tutorial/guide_manager.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"

namespace Pellix {
namespace {

constexpr float kDarkness = 0.7f;
constexpr float kHandStep = 4;
// Less of a text or a button than this may lie under the hand, which it leaves readable.
constexpr float kHandSliver = 0.04f;
constexpr float kHidesTooMuch = 1000;
constexpr int kHandSteps = 60;
constexpr int kHandStepsFurther = 12;
// Where a circle may go to keep its edge off what lies around its target: in steps of this share of the target's
// half-diagonal, so many each way; and how far its edge stays from what it clears.
constexpr float kCircleShift = 0.25f;
constexpr int kCircleShifts = 8;
constexpr float kClearOfEdge = 3;
// A hole kept to what lies around its target grows no wider than this many times the circle round it; one wider than
// that leaves the ring to its target. The ring's room.
constexpr float kWideHole = 1.6f;
constexpr float kRingRoom = 6;
// Off a pop-up, a hole may light no more of the screen than this to keep its edge off what lies around its target.
constexpr float kMostLit = 0.4f;

Rect InMask(RectTransform& mask, const Rect& onScreen) {
    return {mask.ScreenToLocal(onScreen.min), mask.ScreenToLocal(onScreen.max)};
}

float FarthestCorner(const Rect& rect, Vec2 from) {
    return glm::length(glm::max(glm::abs(rect.min - from), glm::abs(rect.max - from)));
}

float NearestPoint(const Rect& rect, Vec2 from) { return glm::length(glm::clamp(from, rect.min, rect.max) - from); }

// Figures worked out for each text or button from each of many places that the guide tries, kept from one placement
// to the next while the places stay as they were: a page's texts mostly stand still while one of them bobs, and only
// the figures of what has moved are worked out again.
template <class Figure>
class KeptFigures {
public:
    // Forgets everything unless the places and the count of parts are those of last time, and otherwise what has
    // moved since. Whether it kept anything.
    bool Begin(std::vector<float> places, int placeCount, const std::vector<Rect>& readable) {
        if (places != key || placeCount != this->placeCount || Count(readable) != count) {
            key = std::move(places);
            this->placeCount = placeCount;
            count = Count(readable);
            kept = readable;
            figures.assign(static_cast<size_t>(placeCount) * count, {});
            known.assign(figures.size(), 0);
            moved.assign(count, 0);
            return false;
        }
        for (int i = 0; i < count; ++i)
            if ((moved[i] = readable[i] != kept[i])) {
                kept[i] = readable[i];
                for (int place = 0; place < placeCount; ++place) known[static_cast<size_t>(place) * count + i] = 0;
            }
        return true;
    }
    bool Has(int place, int i) const { return known[static_cast<size_t>(place) * count + i]; }
    // Whether it has moved since the last placement.
    bool HasMoved(int i) const { return moved[i]; }
    template <class Work>
    const Figure& Get(int place, int i, Work&& work) {
        const size_t at = static_cast<size_t>(place) * count + i;
        if (!known[at]) figures[at] = work(), known[at] = 1;
        return figures[at];
    }

private:
    std::vector<float> key;
    int placeCount = 0, count = 0;
    std::vector<Rect> kept;
    std::vector<Figure> figures;
    std::vector<char> known, moved;
};

// A circle holds the whole of its target, and the whole of whatever lies mostly within the circle around the target
// alone, or with `holdsAll` the whole of everything readable. Its edge should cut no other text or button, which would
// be left half read: it grows past one that it would cut, and may leave the target's middle if a smaller circle does it
// there. It grows no wider than `widest`: beyond that it would light most of the page and no longer show what to tap,
// so it leaves the fewest of them cut.
//
// A circle about a centre so ends at the least radius, no smaller than it starts, that lies in none of the stretches of
// radius over which its edge would cut what it may grow past: from a part's nearest point to just beyond its farthest
// corner. What stands still gives each centre the same stretches from one placement to the next, so they are kept
// merged, and the few parts that have moved since, such as a button that pulses, are laid over them each time: a look
// from each centre at what moved rather than at the whole page.
class CircleSearch {
public:
    Image::Hole Over(const Rect& target, const std::vector<Rect>& readable, float widest, bool holdsAll,
                     PellixGuideManager::Reach& reach);

private:
    struct Centre {
        Vec2 at{0};
        int index = 0;
        // No circle about it costs less than the one round the target alone.
        float leastCost = 0;
        // Of what stands still: the radius that holds the target and what the circle holds whole, the stretches to grow
        // past, merged and in order, and what it does not grow past, as (nearest, farthest) by the nearest.
        bool isKept = false;
        float start = 0;
        std::vector<Vec2> stretches, tooWide;
    };

    void Begin(const Rect& target, const std::vector<Rect>& readable, float widest, bool holdsAll);
    void Keep(Centre& centre) const;
    // How near and how far a part lies from a centre.
    Vec2 Distances(int part, Vec2 center) const {
        return {NearestPoint(kept[part], center), FarthestCorner(kept[part], center)};
    }
    float Held(float farthest) const { return farthest + (holdsAll ? kClearOfEdge : 0); }

    Rect area{Vec2(0), Vec2(-1)};
    float widest = -1;
    bool holdsAll = false;
    std::vector<Rect> kept;
    std::vector<char> isHeld, isMoved;
    std::vector<int> moved;
    // In the order tried, from the one that may cost least; a tie goes to the first in the grid.
    std::vector<Centre> centres;
    Rect centerBox;
};

// Anew for another target, another widest circle, a pop-up or another count of parts. Otherwise what moved since is
// laid over what is kept; a part that had stood still till now is taken out of what is kept, with all that has moved
// this time, and the rest of what moved before stands still again.
void CircleSearch::Begin(const Rect& target, const std::vector<Rect>& readable, float newWidest, bool newHoldsAll) {
    const Vec2 middle = target.Center();
    const float around = glm::length(target.Size() / 2.0f);
    const auto holds = [&](const Rect& each) { return newHoldsAll || glm::length(each.Center() - middle) < around; };
    if (newHoldsAll || holdsAll || target != area || newWidest != widest || Count(readable) != Count(kept)) {
        area = target, widest = newWidest, holdsAll = newHoldsAll, kept = readable, moved.clear();
        isMoved.assign(kept.size(), 0);
        isHeld.clear();
        for (const Rect& each : kept) isHeld.push_back(holds(each));
        centres.clear();
        centerBox = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int x = -kCircleShifts; x <= kCircleShifts; ++x)
            for (int y = -kCircleShifts; y <= kCircleShifts; ++y) {
                const Vec2 at = middle + Vec2(x, y) * (around * kCircleShift);
                centres.push_back({.at = at, .index = Count(centres)});
                centerBox = {glm::min(centerBox.min, at), glm::max(centerBox.max, at)};
            }
        // The smallest circle round all of it lies in its middle, which may be further off than a small target's steps.
        if (holdsAll) {
            Rect all = area;
            for (const Rect& each : kept) all = {glm::min(all.min, each.min), glm::max(all.max, each.max)};
            centres.push_back({.at = all.Center(), .index = Count(centres)});
        }
        for (Centre& centre : centres)
            centre.leastCost = FarthestCorner(area, centre.at) + glm::length(centre.at - middle);
        std::ranges::stable_sort(centres, {}, &Centre::leastCost);
        return;
    }
    std::vector<int> changed;
    for (int i = 0; i < Count(kept); ++i)
        if (readable[i] != kept[i]) changed.push_back(i), kept[i] = readable[i], isHeld[i] = holds(kept[i]);
    if (std::ranges::all_of(changed, [&](int i) { return isMoved[i]; })) return;
    for (const int i : moved) isMoved[i] = 0;
    moved = std::move(changed);
    for (const int i : moved) isMoved[i] = 1;
    for (Centre& centre : centres) centre.isKept = false;
}

void CircleSearch::Keep(Centre& centre) const {
    centre.start = FarthestCorner(area, centre.at);
    centre.stretches.clear();
    centre.tooWide.clear();
    for (int i = 0; i < Count(kept); ++i) {
        if (isMoved[i]) continue;
        const Vec2 distances = Distances(i, centre.at);
        if (isHeld[i]) centre.start = std::max(centre.start, Held(distances.y));
        if (const float clear = distances.y + kClearOfEdge; clear <= widest)
            centre.stretches.push_back({distances.x, clear});
        else
            centre.tooWide.push_back(distances);
    }
    const auto from = [](const Vec2& each) { return each.x; };
    std::ranges::sort(centre.stretches, {}, from);
    std::ranges::sort(centre.tooWide, {}, from);
    // Stretches that overlap are one; two that only meet leave the radius where they meet uncut.
    size_t merged = 0;
    for (const Vec2& each : centre.stretches)
        if (merged > 0 && each.x < centre.stretches[merged - 1].y)
            centre.stretches[merged - 1].y = std::max(centre.stretches[merged - 1].y, each.y);
        else
            centre.stretches[merged++] = each;
    centre.stretches.resize(merged);
    centre.isKept = true;
}

Image::Hole CircleSearch::Over(const Rect& target, const std::vector<Rect>& readable, float widest, bool holdsAll,
                               PellixGuideManager::Reach& reach) {
    Begin(target, readable, widest, holdsAll);
    const Vec2 middle = area.Center();
    const float around = glm::length(area.Size() / 2.0f);
    reach.holdsAll = reach.holdsAll || holdsAll;
    reach.middle = middle;
    reach.around = around;
    reach.centers = {glm::min(reach.centers.min, centerBox.min), glm::max(reach.centers.max, centerBox.max)};
    std::vector<Vec2> movedDistances(moved.size());
    Image::Hole best;
    float bestCost = std::numeric_limits<float>::max();
    int bestIndex = 0;
    for (Centre& centre : centres) {
        // Once the best so far costs less than a circle round the target, no further circle can win.
        if (centre.leastCost > bestCost) break;
        if (!centre.isKept) Keep(centre);
        float radius = centre.start;
        for (size_t k = 0; k < moved.size(); ++k) {
            movedDistances[k] = Distances(moved[k], centre.at);
            if (isHeld[moved[k]]) radius = std::max(radius, Held(movedDistances[k].y));
        }
        // The stretches kept are merged, so a radius that one of them ends lies in none of them; what moved may carry
        // it on into another.
        for (bool grew = true; grew;) {
            const auto after = std::ranges::lower_bound(centre.stretches, radius, {}, [](Vec2 each) { return each.x; });
            if (after != centre.stretches.begin() && std::prev(after)->y > radius) radius = std::prev(after)->y;
            grew = false;
            for (const Vec2& each : movedDistances)
                if (const float clear = each.y + kClearOfEdge; each.x < radius && clear > radius && clear <= widest)
                    radius = clear, grew = true;
        }
        reach.widest = std::max(reach.widest, radius);
        // A circle off the middle looks less sure of what it points at, so it must save more than it moves; one
        // that cuts something costs as much as a circle round the target again.
        float cost = radius + glm::length(centre.at - middle);
        const auto isCut = [&](const Vec2& each) { return each.x < radius && each.y > radius; };
        for (const Vec2& each : centre.tooWide) {
            if (each.x >= radius) break;
            if (isCut(each)) cost += around;
        }
        for (const Vec2& each : movedDistances)
            if (each.y + kClearOfEdge > widest && isCut(each)) cost += around;
        if (cost < bestCost || (cost == bestCost && centre.index < bestIndex))
            best = Image::Hole::Circle(centre.at, radius), bestCost = cost, bestIndex = centre.index;
    }
    return best;
}

// A convex polygon, kept on the stack: clipped by a side, it gains a corner at most, so a rectangle clipped to a square
// and then to the square moved has 12 at most.
class Polygon {
public:
    void push_back(Vec2 corner) { corners.at(count++) = corner; }
    size_t size() const { return count; }
    Vec2& operator[](size_t i) { return corners[i]; }
    Vec2 operator[](size_t i) const { return corners[i]; }
    Vec2* begin() { return corners.data(); }
    Vec2* end() { return corners.data() + count; }

private:
    std::array<Vec2, 12> corners;
    size_t count = 0;
};

// What of a convex polygon lies within the upright square of this half-side round the origin.
Polygon ClipToSquare(Polygon polygon, float halfSide) {
    for (const int axis : {0, 1})
        for (const float side : {-1.0f, 1.0f}) {
            const auto isInside = [&](Vec2 point) { return point[axis] * side <= halfSide; };
            Polygon kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
                if (isInside(from)) kept.push_back(from);
                if (isInside(from) != isInside(to))
                    kept.push_back(glm::mix(from, to, (halfSide * side - from[axis]) / (to[axis] - from[axis])));
            }
            polygon = kept;
        }
    return polygon;
}

float Area(const Polygon& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += from.x * to.y - from.y * to.x;
    }
    return std::abs(twice) / 2;
}

// The picture of the hand for a tip, placed by its fingertip. Hands are tried in many places, so each is made from its
// pose's turn, worked out once.
struct Hand {
    Affine turn;  // From the square's own space, its middle at the origin.
    float halfSide;

    static Vec2 Right(const HandPose& pose) { return Affine::Placed({}, pose.degrees).x; }
    Hand(const HandPose& pose, Vec2 right, Vec2 fingertip) : halfSide(pose.halfSide) {
        const Vec2 up{-right.y, right.x};
        turn = {Affine{fingertip, right, up}(pose.fromFingertip), right, up};
    }

    Vec2 Middle() const { return turn.origin; }
    bool Holds(Vec2 point) const {
        const Vec2 local = turn.Inverse(point);
        return std::max(std::abs(local.x), std::abs(local.y)) <= halfSide;
    }
    // Sampled both ways, which is close enough for a hand.
    bool Covers(const Rect& rect) const {
        for (int x = 0; x <= 4; ++x)
            for (int y = 0; y <= 4; ++y)
                if (Holds(glm::mix(rect.min, rect.max, Vec2(x, y) / 4.0f)) ||
                    rect.Contains(turn(halfSide * (Vec2(x, y) / 2.0f - 1.0f))))
                    return true;
        return false;
    }
    // The upright box round its square, a unit wider each way so that no rounding lets a point that it holds fall
    // outside: what lies clear of it is hidden by none of it.
    Rect Box() const {
        const Rect box = turn.Around({Vec2(-halfSide), Vec2(halfSide)});
        return {box.min - 1.0f, box.max + 1.0f};
    }
    // The share of the rectangle that it hides, either where it rests or bobbed back: measured, not sampled, as a
    // sliver of a long bar falls between samples.
    float Hides(const Rect& rect, Vec2 bobbed, const Rect& box) const {
        const float area = rect.Width() * rect.Height();
        const Rect bobbedBox{box.min + bobbed, box.max + bobbed};
        if (area <= 0 || (rect.Intersection(box).IsEmpty() && rect.Intersection(bobbedBox).IsEmpty())) return 0;
        Polygon atRest;
        for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)})
            atRest.push_back(turn.Inverse(corner));
        // In the square's own space, where the square stands still and the rectangle moves the other way.
        const Vec2 back = turn.Inverse(turn.origin + bobbed);
        Polygon whenBobbed = atRest, underBoth = ClipToSquare(atRest, halfSide);
        for (Vec2& corner : whenBobbed) corner -= back;
        const float hiddenAtRest = Area(underBoth);
        for (Vec2& corner : underBoth) corner -= back;
        const float hidden =
            hiddenAtRest + Area(ClipToSquare(whenBobbed, halfSide)) - Area(ClipToSquare(underBoth, halfSide));
        return hidden / area;
    }
    // A hand may reach in from the edge of the screen, but not from beyond it.
    bool FitsIn(const Rect& room, Vec2 fingertip) const {
        const Rect inner{room.min + halfSide / 2, room.max - halfSide / 2};
        return inner.Contains(Middle()) && inner.Contains(fingertip);
    }
};

// What the hand's search keeps for the next time: the places tried follow from the target, the room and the side asked,
// and what each hides is kept.
struct HandSearch {
    static constexpr int kFroms = 9;
    KeptFigures<float> hidden;
    // Where the fingertip first clears the target, off each of its points on each side; none where it never does.
    std::array<std::optional<std::optional<Vec2>>, 5 * kFroms> clears;
    // For each place, a text or button found to lie too much under the hand there.
    std::vector<int> hidesTooMuch;
};

// The fingertip rests just outside the target, so that the hand hides none of it, at the place that hides the least of
// whatever else the player may read, wherever its bobbing takes it: off the middle of the target, or off one of its
// ends or corners, and further out along its arm if that hides less. The side that the step asks for wins a tie.
// None when every place hides more than a sliver of something.
std::optional<std::pair<GuideTipType, Vec2>> PlaceHand(GuideTipType asked, const Rect& target, const Rect& room,
                                                       const std::vector<Rect>& readable,
                                                       const std::array<HandPose, 4>& poses, float bob,
                                                       HandSearch& search, PellixGuideManager::Reach& reach) {
    std::pair best{asked, target.Center()};
    float bestCost = std::numeric_limits<float>::max();
    constexpr int kFroms = HandSearch::kFroms;
    auto& [hidden, clears, hidesTooMuch] = search;
    std::vector<float> places{target.min.x, target.min.y, target.max.x,
                              target.max.y, room.min.x,   room.min.y,
                              room.max.x,   room.max.y,   static_cast<float>(ToInt(asked)),
                              bob};
    for (const HandPose& pose : poses)
        places.insert(places.end(), {pose.degrees, pose.fromFingertip.x, pose.fromFingertip.y, pose.halfSide});
    constexpr int kPlaces = 5 * kFroms * (kHandStepsFurther + 1);
    if (!hidden.Begin(std::move(places), kPlaces, readable))
        clears.fill(std::nullopt), hidesTooMuch.assign(kPlaces, -1);
    int place = -1;
    bool hasTriedAsked = false;
    for (const GuideTipType tip : {asked, GuideTipType::CircleLeft, GuideTipType::CircleRight,
                                   GuideTipType::CircleLeftBottom, GuideTipType::CircleRightBottom}) {
        // Tried first, the asked side has won its ties already.
        if (tip == asked && std::exchange(hasTriedAsked, true)) continue;
        const HandPose& pose = poses.at(ToInt(tip));
        const Vec2 right = Hand::Right(pose);
        const Vec2 away = glm::normalize(Hand(pose, right, {}).Middle());
        const Vec2 bobbed = Affine::Placed({}, pose.degrees)(Vec2(0, -bob));
        for (const Vec2& from : std::array<Vec2, kFroms>{Vec2(0.5f), Vec2(0, 0.5f), Vec2(1, 0.5f), Vec2(0.5f, 0),
                                                         Vec2(0.5f, 1), Vec2(0), Vec2(1), Vec2(0, 1), Vec2(1, 0)}) {
            const int firstPlace = place + 1;
            place += kHandStepsFurther + 1;
            std::optional<std::optional<Vec2>>& clear = clears.at(firstPlace / (kHandStepsFurther + 1));
            if (!clear) {
                Vec2 fingertip = glm::mix(target.min, target.max, from);
                for (int step = 0; step < kHandSteps && Hand(pose, right, fingertip).Covers(target); ++step)
                    fingertip += away * kHandStep;
                clear = Hand(pose, right, fingertip).Covers(target) ? std::nullopt : std::optional(fingertip);
            }
            if (!*clear) continue;
            Vec2 fingertip = **clear;
            // A little further costs less than a little covered.
            for (int further = 0; further <= kHandStepsFurther; ++further, fingertip += away * kHandStep) {
                const Hand hand(pose, right, fingertip);
                if (!hand.FitsIn(room, fingertip)) continue;
                const Rect box = hand.Box();
                reach.hands = {glm::min(reach.hands.min, glm::min(box.min, box.min + bobbed)),
                               glm::max(reach.hands.max, glm::max(box.max, box.max + bobbed))};
                // A place where something lies too much under the hand costs too much while that stands, whatever
                // else moves: it loses to any place that hides no more than slivers, and where none does, there is no
                // hand.
                const int at = firstPlace + further;
                int& tooMuch = hidesTooMuch[at];
                if (tooMuch >= 0 && hidden.Has(at, tooMuch)) continue;
                const auto share = [&](int i) {
                    return hidden.Get(at, i, [&] { return hand.Hides(readable[i], bobbed, box); });
                };
                // What it hides only adds to the cost, so a place is given up once it costs as much as the best.
                float cost = static_cast<float>(further) / kHandStepsFurther;
                tooMuch = -1;
                for (int i = 0; i < Count(readable) && cost < bestCost; ++i) {
                    const float each = share(i);
                    // Rounding may leave a share a hair below nought where a corner meets the hand's edge: it hides
                    // nothing, and must not make a place cheaper.
                    if (each <= kHandSliver) {
                        cost += std::max(each, 0.0f);
                        continue;
                    }
                    cost += kHidesTooMuch;
                    if (tooMuch < 0 && !hidden.HasMoved(i)) tooMuch = i;
                }
                // Where only what has just moved was seen to lie too much under the hand, something that stands still
                // may too, and then the place is passed over while it stands.
                for (int i = 0; cost >= kHidesTooMuch && tooMuch < 0 && i < Count(readable); ++i)
                    if (!hidden.HasMoved(i) && share(i) > kHandSliver) tooMuch = i;
                if (cost < bestCost) best = {tip, fingertip}, bestCost = cost;
            }
        }
    }
    if (bestCost >= kHidesTooMuch) return std::nullopt;
    return best;
}

// The share of the screen that a circle lights, sampled.
float LitShare(const Image::Hole& hole, const Rect& screen) {
    constexpr int kSamples = 32;
    int lit = 0;
    for (int x = 0; x < kSamples; ++x)
        for (int y = 0; y < kSamples; ++y)
            lit += glm::length(glm::mix(screen.min, screen.max, (Vec2(x, y) + 0.5f) / float(kSamples)) - hole.center) <
                   hole.halfSize.x;
    return static_cast<float>(lit) / (kSamples * kSamples);
}

// What the searches keep from one placement to the next, for the two circles off a pop-up and for the hand.
struct Searches {
    CircleSearch free, narrow;
    HandSearch hand;
};

Image::Hole HoleOver(RectTransform& target, const Rect& area, GuideShapeType shape, bool isOverPopUp, const Rect& room,
                     const std::vector<Rect>& readable, Searches& searches, PellixGuideManager::Reach& reach) {
    if (shape != GuideShapeType::Circle) return {area.Center(), area.Size() / 2.0f - RaycastMargins(target)};
    // A pop-up is all that the step is about: every text and button of it is lit, however far from the target.
    // Elsewhere a circle grown past all that its edge would cut may light most of a busy page, and then no longer shows
    // what to tap: it keeps to what lies around its target instead.
    constexpr float kNoEnd = std::numeric_limits<float>::max();
    if (isOverPopUp) return CircleSearch().Over(area, readable, kNoEnd, true, reach);
    const Image::Hole free = searches.free.Over(area, readable, kNoEnd, false, reach);
    if (LitShare(free, room) <= kMostLit) return free;
    return searches.narrow.Over(area, readable, kWideHole * glm::length(area.Size() / 2.0f), false, reach);
}

void SendDone() { PellixNoviceManager::Instance()->PostExecute(); }

}  // namespace

// Of types that are this file's own.
struct PellixGuideManager::Searches : Pellix::Searches {};

REGISTER_COMPONENT(PellixGuideManager);

// A circle tried about a center is grown only past what comes nearer to that center than its radius, and the hand
// hides only what meets one of its boxes. A unit to spare keeps rounding out of it.
bool PellixGuideManager::Reach::Meets(const Rect& each) const {
    if (holdsAll || each.IsEmpty()) return true;
    if (around >= 0 && glm::length(each.Center() - middle) < around) return true;
    const Vec2 gap = glm::max(glm::max(centers.min - each.max, each.min - centers.max), Vec2(0));
    if (widest >= 0 && glm::length(gap) < widest + 1) return true;
    return !each.Intersection(hands).IsEmpty();
}

bool PellixGuideManager::View::Holds(const View& now) const {
    if (now.target != target || now.shape != shape || now.tip != tip || now.isOverPopUp != isOverPopUp ||
        now.area != area || now.room != room)
        return false;
    // Only what the placement met must stand as it was, in the same order.
    auto was = readable.begin(), is = now.readable.begin();
    while (true) {
        was = std::find_if(was, readable.end(), [&](const Rect& each) { return reach.Meets(each); });
        is = std::find_if(is, now.readable.end(), [&](const Rect& each) { return reach.Meets(each); });
        if (was == readable.end() || is == now.readable.end()) return was == readable.end() && is == now.readable.end();
        if (*was++ != *is++) return false;
    }
}

Vec2 RaycastMargins(const RectTransform& target) {
    const Ref<Image> image = target.GetComponent<Image>();
    const Vec4 margins = image ? image->RaycastPadding() : Vec4();
    return margins.x != 0 ? Vec2(margins.x + margins.z, margins.y + margins.w) : Vec2();
}

void PellixGuideManager::Init() {
    mask = GetComponent<Image>();
    // Each tip is laid out as a turned square picture behind its fingertip.
    const std::array tips{circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip};
    for (int i = 0; i < Count(tips); ++i) {
        const Ref<Image> picture = tips[i]->Object().GetComponentInChildren<Image>(Inactive::Include);
        handPoses[i] = {.degrees = tips[i]->Object().LocalEulerAngles().z,
                        .fromFingertip = picture->GetRect().AnchoredPosition(),
                        .halfSide = picture->GetRect().Size().x / 2};
    }
    Hide();
}

void PellixGuideManager::Hide() {
    pointedAt = {};
    SetActive(false);
}

bool PellixGuideManager::IsPointingInto(const GameObject& object) const {
    if (!IsActiveInHierarchy()) return false;
    for (Ref<GameObject> each = pointedAt; each; each = each->Parent())
        if (each.Get() == &object) return true;
    return false;
}

std::vector<Ref<GameObject>> PellixGuideManager::Beneath(Vec2 point) const {
    std::vector<Ref<GameObject>> hits = EventSystem::RaycastAll(point);
    // The tutorial's own pictures (the mask, the ring, the hand, the speech box) lie over everything else.
    const Ref<GameObject> tutorial = Object().Parent();
    std::erase_if(hits, [&](const Ref<GameObject>& hit) {
        for (Ref<GameObject> each = hit; each; each = each->Parent())
            if (each == tutorial) return true;
        return false;
    });
    return hits;
}

bool PellixGuideManager::WouldReach(RectTransform& element) const {
    const std::vector<Ref<GameObject>> hits = Beneath(element.ScreenRect().Center());
    if (hits.empty()) return false;
    // A hit on the element, on something inside it, or on what holds it, such as the button round a label.
    for (Ref<GameObject> each = hits.front(); each; each = each->Parent())
        if (each.Get() == &element.Object()) return true;
    for (Ref<GameObject> each = element.Object().Parent(); each; each = each->Parent())
        if (each == hits.front()) return true;
    return false;
}

void PellixGuideManager::Show(Ref<RectTransform> newTarget, float darkness) {
    scrollRect = {};
    target = newTarget;
    SetActive(true);
    mask->SetAlpha(darkness);
}

// Steps call this every frame, to follow a target that moves; the placement is made again only when the target, the
// screen or what the page shows has changed.
void PellixGuideManager::Guide(Ref<RectTransform> newTarget, GuideShapeType shape, GuideTipType tip, bool dims) {
    Show(newTarget, dims ? kDarkness : 0);
    RectTransform& room = mask->GetRect();
    const Ref<PellixUIBasePage> focused = PellixUIManager::FocusedPage();
    View view{.target = target,
              .shape = shape,
              .tip = tip,
              .isOverPopUp = focused && focused->IsPopUp,
              .area = InMask(room, target->ScreenRect()),
              .room = room.LocalRect(),
              .readable = ReadableInFocus()};
    for (Rect& each : view.readable) each = InMask(room, each);
    if (placedFor && placedFor->Holds(view)) return;
    placedFor = std::move(view);
    const std::vector<Rect>& readable = placedFor->readable;
    const Rect& area = placedFor->area;

    isPointing = false;
    if (!searches) searches = std::make_shared<Searches>();
    const Image::Hole hole =
        HoleOver(*target, area, shape, placedFor->isOverPopUp, placedFor->room, readable, *searches, placedFor->reach);
    mask->SetHole(hole);
    // The ring marks what to tap: the hole's edge, unless the hole grew much larger than its target to clear what lies
    // around it, when the ring closes round the target alone.
    const float around = glm::length(area.Size() / 2.0f) + kRingRoom;
    const bool isWide = hole.halfSize.x > kWideHole * around;
    ring->SetActive(shape == GuideShapeType::Circle);
    ring->SetAnchoredPosition(isWide ? area.Center() : hole.center);
    ring->SetSize(Vec2(isWide ? around : hole.halfSize.x) * 2.0f);
    if (tip == GuideTipType::None) return ShowTip(tip, hole.center);
    // Where the hand would hide the page, the ring alone shows the way.
    isPointing = true;
    const auto hand =
        PlaceHand(tip, area, placedFor->room, readable, handPoses, handBob, searches->hand, placedFor->reach);
    if (!hand) return ShowTip(GuideTipType::None, hole.center);
    ShowTip(hand->first, hand->second);
}

void PellixGuideManager::BlockAll() {
    Show({}, 0);
    placedFor.reset();
    searches.reset();
    isPointing = false;
    mask->SetHole({});
    ring->SetActive(false);
    ShowTip(GuideTipType::None, {});
}

void PellixGuideManager::PlaceAfresh() {
    if (!placedFor || !Target()) return;
    const View asked = *std::exchange(placedFor, std::nullopt);
    searches.reset();
    Guide(asked.target, asked.shape, asked.tip, mask->GetColor().a > 0);
}

void PellixGuideManager::ShowTip(GuideTipType tip, Vec2 position) {
    shownTip = tip;
    const std::array tips{circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip};
    for (int i = 0; i < Count(tips); ++i) {
        tips[i]->SetActive(i == ToInt(tip));
        tips[i]->SetAnchoredPosition(position);
    }
}

Rect PellixGuideManager::HandArea() const {
    if (!IsActiveInHierarchy() || !IsShowingTip()) return {};
    const std::array tips{circleLeftTip, circleRightTip, circleLeftBottomTip, circleRightBottomTip};
    const Ref<Image> picture = tips[ToInt(shownTip)]->Object().GetComponentInChildren<Image>();
    if (!picture) return {};
    const Rect rest = picture->GetRect().ScreenRect();
    const float bob = handBob * rest.Width() / picture->GetRect().Size().x;
    return {rest.min - bob, rest.max + bob};
}

bool PellixGuideManager::IsInHole(Vec2 point) const { return target && target->ContainsScreenPoint(point); }

void PellixGuideManager::OnPointerDown(const PointerEvent& event) {
    pressedBeneath = IsInHole(event.position) ? Beneath(event.position) : std::vector<Ref<GameObject>>{};
}

void PellixGuideManager::OnPointerClick(const PointerEvent& event) {
    // As a button's own click: the finger went down in the hole and lifts there. What it reaches is what lay beneath
    // it when it went down.
    if (DragEnable || !IsInHole(event.pressPosition) || !IsInHole(event.position)) return;
    if (!PassEventEnable || PassClick(event)) SendDone();
}

bool PellixGuideManager::PassClick(const PointerEvent& event) const {
    for (const Ref<GameObject>& hit : pressedBeneath)
        if (hit && hit->IsActiveInHierarchy() && EventSystem::Send(hit, &ClickHandler::OnPointerClick, event))
            return true;
    return false;
}

void PellixGuideManager::OnBeginDrag(const PointerEvent& event) {
    if (DragEnable && IsInHole(event.position) && !scrollRect) {
        const auto hits = EventSystem::RaycastAll(event.position);
        const auto found =
            std::ranges::find_if(hits, [](const auto& hit) { return hit->template Query<ScrollView>(); });
        if (found != hits.end()) scrollRect = *found;
    }
    PassDrag(&DragHandler::OnBeginDrag, event);
}

void PellixGuideManager::PassDrag(void (DragHandler::*method)(const PointerEvent&), const PointerEvent& event) const {
    if (!DragEnable || !scrollRect || !IsInHole(event.position)) return;
    EventSystem::Send(scrollRect, method, event);
    SendDone();
}

}  // namespace Pellix
