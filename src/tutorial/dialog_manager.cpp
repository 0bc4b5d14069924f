#include "tutorial/dialog_manager.h"

#include "data/settings/audio_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/loc.h"
#include "tutorial/novice_manager.h"

namespace Pellix {
namespace {

constexpr float kCloseSeconds = 0.35f;
constexpr int kTicksAfterLastCharacter = 3;

void PlayClickSound() { AudioManager::PlaySound(AudioConfig::Instance()->ClickUI); }

}  // namespace

REGISTER_COMPONENT(PellixDialogManager);

void PellixDialogManager::Init() {
    nextStepBtn->OnClick(this, &PellixDialogManager::OnNextStepClick);
    SetActive(false);
}

void PellixDialogManager::Show(std::vector<std::string> newTexts, bool areTerms, bool isAnimIn, bool animatesOut,
                               const AudioClip& voiceClip) {
    texts = std::move(newTexts);
    isIDT = areTerms;
    isAnimOut = animatesOut;
    isClosing = false;
    curIndex = 0;
    Show(texts.at(0));
    if (isAnimIn) PlayAnim(true);
    if (voiceClip) AudioManager::PlaySound(voiceClip);
}

void PellixDialogManager::Show(const std::string& text) {
    SetActive(true);
    StopAllRoutines();
    dialogueText->SetText(isIDT ? Loc::GetText(text) : text);
    StartRoutine(Type());
}

// Ticks are counted from the start, so that a slow frame shows several characters rather than slowing the typing.
Routine PellixDialogManager::Type() {
    typing = true;
    nextHint->SetActive(false);
    const int length = dialogueText->CharacterCount();
    const double start = Time::RealTime();
    for (int tick = 0; tick < length + kTicksAfterLastCharacter; ++tick) {
        dialogueText->SetMaxVisibleCharacters(std::min(tick, length));
        if (tick <= length + 1) PlayTypeSound(std::min(tick, length) + 1);
        const double due = start + (tick + 1) * intervalSeconds;
        co_await Until([due] { return Time::RealTime() >= due; });
    }
    typing = false;
    nextHint->SetActive(true);
}

void PellixDialogManager::PlayTypeSound(int tick) const {
    if (audioInterval == kEveryTick || (audioInterval > 0 && tick % audioInterval == 0))
        AudioManager::PlaySound(textAudio);
}

void PellixDialogManager::OnNextStepClick() {
    if (!typing && curIndex + 1 >= Count(texts)) return Close();
    PlayClickSound();
    if (typing)
        SpeedUpTyping();
    else
        Show(texts[++curIndex]);
}

void PellixDialogManager::SpeedUpTyping() {
    StopAllRoutines();
    typing = false;
    nextHint->SetActive(true);
    dialogueText->SetMaxVisibleCharacters(kIntMax);
}

void PellixDialogManager::Close() {
    if (isClosing) return;
    PlayClickSound();
    if (!isAnimOut) return Hide();
    isClosing = true;
    PlayAnim(false);
    StartRoutine(HideAfterAnimation());
}

Routine PellixDialogManager::HideAfterAnimation() {
    co_await RealSeconds(kCloseSeconds);
    Hide();
}

void PellixDialogManager::Hide() {
    SetActive(false);
    isClosing = false;
    PellixNoviceManager::Instance()->PostExecute();
}

void PellixDialogManager::PlayAnim(bool isIn) const {
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->SetFloat("speed", isIn ? 1 : -1);
    animator->Play("animIn", isIn ? 0 : 0.99f);
}

}  // namespace Pellix
