#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/forward.h"
#include "framework/core/singleton.h"

namespace Engine {
class Animator;
}

namespace Pellix {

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

private:
    static constexpr int kEveryTick = -1;

    void Show(const std::string& text);
    Routine Type();
    void PlayTypeSound(int tick) const;
    void PlayAnim(bool isIn) const;
    Routine HideAfterAnimation();

    Ref<Text> dialogueText;
    Ref<Button> nextStepBtn;
    Ref<GameObject> nextHint;
    AudioClip textAudio;
    // Ticks between type sounds; 0 for none.
    int audioInterval = 2;
    float intervalSeconds = 0.04f;
    FIELDS(dialogueText, nextStepBtn, nextHint, textAudio, audioInterval, intervalSeconds);

    std::vector<std::string> texts;
    int curIndex = 0;
    bool isIDT = false, typing = false, isClosing = false, isAnimOut = false;
};

}  // namespace Pellix
