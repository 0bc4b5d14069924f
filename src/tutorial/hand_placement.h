#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphics/image.h"
#include "tutorial/polygon_clipping.h"

namespace Pellix {

// How a tip's hand lies: turned about its fingertip, and its square picture's middle from the fingertip, unturned.
struct HandPose {
    float degrees = 0;
    Engine::Vec2 fromFingertip{0};
    float halfSide = 0;
};

// The upright box that holds the hand of this pose with its fingertip there, wherever its bobbing takes it.
Engine::Rect HandBounds(const HandPose& pose, Engine::Vec2 fingertip, float bob);

// How much of a text or button the hand would hide at a place, as shares of the whole of it: all that it hides, and
// what of that lies in the light.
struct Hidden {
    float whole = 0, lit = 0;
};

// What the hand would hide of each text or button at each place tried, kept from one placement to the next while the
// places stay as they were: a page's texts mostly stand still while one of them bobs, and only what has moved is worked
// out again.
class HiddenShares {
public:
    // Forgets everything unless the places and the count of parts are those of last time, and otherwise what has
    // moved since. Whether it kept anything.
    bool Begin(std::vector<float> places, int placeCount, const std::vector<Engine::Rect>& parts);
    bool Has(int place, int part) const { return known[At(place, part)]; }
    // Whether it has moved since the last placement.
    bool HasMoved(int part) const { return moved[part]; }
    template <class Work>
    Hidden Get(int place, int part, Work&& work) {
        const size_t at = At(place, part);
        if (!known[at]) shares[at] = work(), known[at] = 1;
        return shares[at];
    }

private:
    size_t At(int place, int part) const { return static_cast<size_t>(place) * count + part; }

    std::vector<float> key;
    int placeCount = 0, count = 0;
    std::vector<Engine::Rect> kept;
    std::vector<Hidden> shares;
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
    // texts). What lies in the hole `lit`, in its own shape, is what the player reads now: the hand may hide no more of
    // it than a sliver of a button, and nothing of a text. What lies under the dim it may cover, at a cost. Where every
    // place hides more of the light than that, the one that hides the least of it, texts weighing most: a step that
    // asks for a hand shows one. The asked pose wins a tie. None only where no place fits the room. `handsTried` grows
    // to hold every place of the hand that was weighed.
    std::optional<HandPlace> Place(int asked, const Engine::Rect& target, const Engine::Rect& room,
                                   const Engine::Image::Hole& lit, const std::vector<Engine::Rect>& readable, int texts,
                                   const std::array<HandPose, 4>& poses, float bob, Engine::Rect& handsTried);

    // The picture of the hand, placed by its fingertip.
    struct Hand;

private:
    // What each text or button asks of the hand, worked out once a placement from what the hole lights.
    struct Part {
        // What of it lies in the light; empty where none does.
        Polygon lit;
        bool isWhollyLit = false;
        // How much of it may lie under the hand in the light before the place hides too much: a sliver of a button,
        // none of a text.
        float sliver = 0;
        // What hiding all of it in the light costs where the place hides too much.
        float litCost = 0;
    };

    void FindWhatIsLit(const Engine::Image::Hole& lit, const std::vector<Engine::Rect>& readable, int texts);
    float CostAt(int at, float cost, const Hand& hand, Engine::Vec2 bobbed, const std::vector<Engine::Rect>& readable,
                 float bestCost);
    Hidden HiddenAt(const Hand& hand, const Engine::Rect& rect, const Part& part, Engine::Vec2 bobbed,
                    const Engine::Rect& box) const;

    HiddenShares hidden;
    // For each place, a text or button found to lie too much under the hand there.
    std::vector<int> hidesTooMuch;
    std::vector<Part> parts;
};

}  // namespace Pellix
