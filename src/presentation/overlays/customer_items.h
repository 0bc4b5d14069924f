#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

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

// What a customer has just paid.
class PellixCheckoutCashItem : public Component {
public:
    void Init(Ref<PellixCustomerController> payer, int cashAmount);
    // Whether a label that starts at this point of the world would show on top of this one.
    bool WouldOverlap(Vec3 start);
    // Adds a payment that would show on top of this one, so that the sum can be read; it shows from the start again.
    void Add(int cashAmount);

private:
    void OnUpdate() override;
    void Show();

    Ref<Text> cashAmountText;
    float displayTime = 0;
    int amount = 0;

    FIELDS(cashAmountText);
};

// Fires "Play" on an overlay's animator, if it has one.
void PlayOverlay(const GameObject& item);

}  // namespace Pellix
