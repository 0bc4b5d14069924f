#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Engine {
class Animator;
}

namespace PellixQuenby {

class TweenCase;

// The base of every page and pop-up: one way to open and to close, with input off while the page animates.
// Open a page through PellixUIManager; it closes itself with OnClose. A closed page is only deactivated.
class PellixUIBasePage : public Component {
public:
    // An override calls these first, as a rule. Both stop the page's routines.
    virtual void OnOpen();
    virtual void OnClose();

    // True until the closing animation is over.
    bool IsOpened() const;
    bool IsClosing() const { return isClosing; }
    // When it began to show, counted over the run: pages lie over those that began before them.
    uint64_t ShownSince() const { return shownSince; }
    Ref<Canvas> GetCanvas() const { return canvas; }
    Ref<CanvasGroup> GetCanvasGroup() const { return canvasGroup; }
    Ref<Animator> GetAnimator() const { return animator; }
    // Finds those three on the page's object. Opening does it; a page nested in another may do it sooner.
    void Init();
    // Puts a pop-up's dimming right beneath it, after its order has changed.
    void InitSortingOrder();

    // The usual close control: the close sound, then OnClose.
    virtual void OnCloseClick();
    static void PlayClickSound();
    static void PlayCloseSound();
    static void PlayCloseEffect(const Button& button);

    // A pop-up lies above all other pages, and dims them.
    bool IsPopUp = false;
    Signal<> OnOpenStart, OnOpenComplete, OnCloseStart, OnCloseComplete;

protected:
    // What Back does while this page has the focus and no tutorial is playing. Without it, Back does nothing here.
    template <class Page, class Function>
    void OnBack(Page* page, Function function) {
        backAction = {page, std::move(function)};
    }
    // Makes the button, and Back, run OnCloseClick. With a sparkle, the button also plays the close effect.
    enum class Sparkle : bool { No, Yes };
    void CloseWith(Ref<Button> button, Sparkle sparkle = Sparkle::No);

private:
    friend class PellixUIManager;
    static constexpr float kAnimationSeconds = 0.5f;

    void SetTouchable(bool touchable);
    void Animate(std::string_view trigger, void (PellixUIBasePage::*onDone)());
    Routine AwaitAnimation(void (PellixUIBasePage::*onDone)());
    void OnOpenDone();
    void OnCloseDone();
    void TakeBackground();
    void FadeBackground(float alpha);
    void ReleaseBackground();

    FIELDS(IsPopUp);
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup, popUpBg;
    Ref<Animator> animator;
    std::shared_ptr<TweenCase> backgroundFade;
    Callback<> backAction;
    RealTimeWait waitForSecondsRealtime{kAnimationSeconds};
    bool isClosing = false;
    uint64_t shownSince = 0;
};

}  // namespace PellixQuenby
