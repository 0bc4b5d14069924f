#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/ui/forward.h"
#include "framework/core/singleton.h"

namespace Engine {
class Animator;
}

namespace Pellix {

// A place for the speech box, in shares of the room: its top, and its width and left edge. A low one keeps the box
// where it rests, with Poppy peeking from behind its top edge.
struct SpeechSpot {
    float top = 0, width = 1, left = 0;
    bool isLow = false;
    FIELDS(top, width, left, isLow);
};

// The guide's speech box. It types its texts out in real time, and ends the current step as it hides.
class PellixDialogManager : public Singleton<PellixDialogManager> {
public:
    void Init();
    // With `areTerms` the texts are translated.
    void Show(std::vector<std::string> newTexts, bool areTerms, bool isAnimIn, bool animatesOut,
              const AudioClip& voiceClip = {});
    void OnNextStepClick();
    void SpeedUpTyping();
    void Close();
    void Hide();

    bool IsTyping() const { return typing; }
    Ref<Button> NextButton() const { return nextStepBtn; }
    // Between speeches Poppy peeks in from the left edge, at the height that hides the least of the page in focus and
    // of what the guide points at. Called every frame while she shows.
    void PeekAside();
    // Where the box and Poppy lie on screen: while she speaks, the box where it comes to rest, with its ribbon, and
    // the room her arms swing through; between speeches, where she peeks. Nothing while neither shows.
    std::vector<Rect> Shown() const;

private:
    static constexpr int kEveryTick = -1;

    void Show(const std::string& text);
    Routine Type();
    void PlayTypeSound(int tick) const;
    void PlayAnim(bool isIn) const;
    Routine HideAfterAnimation();
    // Where the box and Poppy go, from where they rest low.
    struct Place {
        Vec2 boxShift{0};
        float boxWidth = 0;
        float poppyScale = 1;
        Vec2 poppyShift{0};
    };
    // Low, as it rests, unless a spot higher up or narrower, or Poppy peeking, hides less of the page in focus; when
    // every spot hides some of it, the page makes room for the box. Again when another page comes into focus.
    void DockBox();
    void OnUpdate() override;
    Place PlaceFor(const std::optional<SpeechSpot>& spot) const;
    void MoveTo(const Place& place) const;

    Ref<Text> dialogueText;
    Ref<Button> nextStepBtn;
    Ref<GameObject> nextHint;
    Ref<RectTransform> dock, box, poppyDock;
    float infoBarHeight = 0;
    AudioClip textAudio;
    // Ticks between type sounds; 0 for none.
    int audioInterval = 2;
    float intervalSeconds = 0.04f;
    // Where the box may go, tried in turn after its resting place.
    std::vector<SpeechSpot> spots;
    // Poppy as she stands on the low box: her origin, and how far her arms swing each side and her head rises above
    // it; how small she is when she peeks from under the box, how far under it, and how far above the low box.
    Vec2 poppyOrigin{0}, poppyReach{0};
    float peekingScale = 1, peekingOverlap = 0, peekAbove = 0;
    // Between speeches, the heights by which her dock may move to keep her off the page.
    std::vector<float> asideHeights;
    // Under the info bar, clear of the main page's income bars and of the name's ribbon above the box.
    float gapUnderBar = 0;
    // Between a page that rose and the box beneath it: room for the box's shadow and for the ribbon with the name.
    float clearance = 0;
    FIELDS(dialogueText, nextStepBtn, nextHint, dock, box, poppyDock, infoBarHeight, textAudio, audioInterval,
           intervalSeconds, spots, poppyOrigin, poppyReach, peekingScale, peekingOverlap, peekAbove, asideHeights,
           gapUnderBar, clearance);

    std::vector<std::string> texts;
    float restingBoxBottom = 0, restingBoxWidth = 0;
    Ref<GameObject> dockedFor;  // The page in focus when it was docked.
    Vec2 dockedRoom{0};         // The size of the room it was docked in.
    Ref<GameObject> peekedFor;  // The page in focus, and the guide's target, when Poppy last chose where to peek.
    Ref<RectTransform> peekedAt;
    double nextPeekCheck = 0, settledAt = 0, nextDock = 0;
    float peekHeight = 0;
    // Where she is drawn while she peeks, with her dock at rest: measured, since her pose is her animation's.
    std::optional<Rect> peekingArea;
    Ref<RectTransform> movedPage;
    Vec2 movedFrom{0};
    Ref<LayoutGroup> squeezedFrame;
    float squeezedFrom = 0;
    // Frees `height` units at the foot of the page in focus.
    void MakeRoom(float height, float screenTop, float pixelsPerUnit);
    void PutPageBack();
    int curIndex = 0;
    bool isIDT = false, typing = false, isClosing = false, isAnimOut = false;
};

}  // namespace Pellix
