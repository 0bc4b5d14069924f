#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Engine {
struct AnimationClip;
struct AnimationTrack;
}  // namespace Engine

namespace Pellix {

class PellixCustomerController;

// A thought bubble that follows a customer for a while. Its first child is what shows.
class PellixEmojiItem : public Component {
public:
    void Init(Ref<PellixCustomerController> thinker, float delay);

protected:
    void OnUpdate() override;

private:
    void Advance(float seconds);

    float displayDuration = 6;
    Ref<PellixCustomerController> customer;
    // Negative during the delay.
    float displayTime = 0;

    FIELDS(displayDuration);
};

// What a customer makes of the movie: any one of its faces.
class PellixEmojiScreeningRoomItem : public PellixEmojiItem {
public:
    void Init(Ref<PellixCustomerController> viewer);

private:
    std::vector<std::string> emojiSprites;
    Ref<Image> emojiIcon;

    FIELDS(emojiSprites, emojiIcon);
};

// What a customer has just paid, rising over them. PellixWorldUI holds a label back until its way up is clear of
// those still rising, so that the amounts can be read; payments that come meanwhile add up in it.
class PellixCheckoutCashItem : public Component {
public:
    // Takes the payment where the payer stands, out of sight until it rises. A label that the screen's edge would cut
    // is moved in along it, so that the sum is read whole.
    void Init(Ref<PellixCustomerController> payer, int cashAmount);
    void Rise();
    void Add(int cashAmount);
    bool IsRising() const { return isRising; }
    // So near its start that a payment added to it is read as one with it.
    bool IsYoung() const;
    int Amount() const { return amount; }

private:
    struct RiseTracks {
        const AnimationClip* clip = nullptr;
        const AnimationTrack* offset = nullptr;
        const AnimationTrack* alpha = nullptr;
    };

public:
    // Its way up from where it is now, on screen as the camera looks now; a label that has not risen yet is taken to
    // rise from now on.
    struct Way {
        Rect start;
        float pixelsPerUnit = 1, age = 0;
        RiseTracks rise;
        // Where it shows so many seconds later; empty once it has faded.
        Rect At(float ahead) const;
        // Whether the two would show on top of one another at some moment of their rises.
        bool Meets(const Way& other) const;
    };
    Way WayNow();

private:
    static RiseTracks RiseOf(const GameObject& item);
    void KeepWithinScreen();
    void OnUpdate() override;

    Ref<Text> cashAmountText;
    float displayTime = 0;
    int amount = 0;
    bool isRising = false;
    RiseTracks rise;

    FIELDS(cashAmountText);
};

// Fires "Play" on an overlay's animator, if it has one.
void PlayOverlay(const GameObject& item);

// Where a sign in the city shows, through the city camera itself: while a page hides the city the camera draws none of
// it, and the sign's canvas has no way to the screen then.
Rect OnScreen(RectTransform& sign);

}  // namespace Pellix
