#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

// An offer at the edge of the main page. It slides in when its countdown runs out, and out again once it has been
// taken or refused; a refused one comes back sooner. Its owner steps it, since it spends much of its time hidden.
class OfferPane : public Component {
public:
    // Running and Ending belong to the offers that buy a lasting effect.
    enum class State { Initial, Shown, Cooling, Running, Ending };
    struct Cooldowns {
        float normal, brief;
    };

    // One step of the state machine, twice a second.
    virtual void RefreshBtnState();
    // One step of the countdown, every frame, in real time.
    virtual void UpdateCd();
    void ResetCd(bool isShort) { cd = isShort ? GetCooldowns().brief : GetCooldowns().normal; }
    // The countdown is held while the offer's pop-up is open.
    void OnMainAdPopOpen(bool isOpen) { isStopCd = isOpen; }
    // Whether the pane holds a place at the edge: it offers, shows an effect's time left, or stays between offers.
    bool TakesPlace() const;
    // The offers share one place at the edge and take turns there. One that waits is out of sight and out of reach;
    // the one in view tells how many others wait.
    void SetWaiting(bool isWaiting, int othersWaiting);

    Ref<Button> btn;

protected:
    virtual Cooldowns GetCooldowns() const = 0;
    virtual void Begin();
    virtual void Leave();
    virtual void Display();
    void Slide(bool isIn);
    virtual bool StaysBetweenOffers() const { return false; }
    // Keeps the pane in view, and out of reach, while its effect runs.
    void SwitchOn();
    void SwitchOff();
    void Rearm();
    bool IsCounting() const { return !isStopCd && cd >= 0 && state == State::Cooling; }
    bool HasEffect() const { return state == State::Running || state == State::Ending; }

    static constexpr float kEndingSeconds = 1;
    State state = State::Initial;
    float cd = 0;

private:
    Routine HideOnceOut();

    void ApplySlide() const;

    Ref<Text> waitCount;
    FIELDS(btn, waitCount);
    bool isStopCd = false;
    bool isIn = false, isWaiting = false;
};

}  // namespace Pellix
