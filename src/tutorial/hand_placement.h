#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Pellix {

// How a tip's hand lies: turned about its fingertip, and its square picture's middle from the fingertip, unturned.
struct HandPose {
    float degrees = 0;
    Engine::Vec2 fromFingertip{0};
    float halfSide = 0;
};

// Where the hand of this pose lies with its fingertip there, wherever its bobbing takes it.
Engine::Rect HandReach(const HandPose& pose, Engine::Vec2 fingertip, float bob);

// The share of each text or button that the hand would hide at each place tried, kept from one placement to the next
// while the places stay as they were: a page's texts mostly stand still while one of them bobs, and only the shares of
// what has moved are worked out again.
class HiddenShares {
public:
    // Forgets everything unless the places and the count of parts are those of last time, and otherwise what has
    // moved since. Whether it kept anything.
    bool Begin(std::vector<float> places, int placeCount, const std::vector<Engine::Rect>& parts);
    bool Has(int place, int part) const { return known[At(place, part)]; }
    // Whether it has moved since the last placement.
    bool HasMoved(int part) const { return moved[part]; }
    template <class Work>
    float Get(int place, int part, Work&& work) {
        const size_t at = At(place, part);
        if (!known[at]) shares[at] = work(), known[at] = 1;
        return shares[at];
    }

private:
    size_t At(int place, int part) const { return static_cast<size_t>(place) * count + part; }

    std::vector<float> key;
    int placeCount = 0, count = 0;
    std::vector<Engine::Rect> kept;
    std::vector<float> shares;
    std::vector<char> known, moved;
};

// Where the hand points: which of the four poses, and its fingertip.
struct HandPlace {
    int pose = 0;
    Engine::Vec2 fingertip{0};
};

// Places the pointing hand for one target after another, keeping what it worked out while the target, the room and
// what lies around stand still.
class HandSearch {
public:
    // The fingertip lies on the target or within a finger's breadth of it, the hand wholly within the room wherever its
    // bobbing takes it, off the target's middle or one of its ends or corners, at the place that hides the least of the
    // texts and buttons given (the target's own label among them, the target's own button not; the first `texts` are
    // texts). What the hole lights is what the player reads now: the hand may hide no more than a sliver of a button
    // there, and nothing of a text. What lies under the dim it may cover, at a cost. The asked pose wins a tie. None
    // where every place hides too much, or none fits. `reach` grows to hold every place of the hand that was weighed.
    std::optional<HandPlace> Place(int asked, const Engine::Rect& target, const Engine::Rect& room,
                                   const Engine::Rect& lit, const std::vector<Engine::Rect>& readable, int texts,
                                   const std::array<HandPose, 4>& poses, float bob, Engine::Rect& reach);

    // The picture of the hand, placed by its fingertip.
    struct Hand;

private:
    float CostAt(int at, float cost, const Hand& hand, Engine::Vec2 bobbed, const std::vector<Engine::Rect>& readable,
                 float bestCost);

    HiddenShares hidden;
    // For each place, a text or button found to lie too much under the hand there.
    std::vector<int> hidesTooMuch;
    // How much of each part may lie under the hand before the place costs too much: a sliver in the light, any under
    // the dim.
    std::vector<float> slivers;
};

}  // namespace Pellix
