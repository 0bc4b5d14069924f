#include "tutorial/dialog_manager.h"

#include "data/settings/audio_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/novice_npc_renderer.h"
#include "tutorial/readable.h"

namespace Pellix {
namespace {

constexpr float kCloseSeconds = 0.35f;
constexpr int kTicksAfterLastCharacter = 3;

// Poppy as she stands on the low box, from her origin, and how she peeks from under the high one.
constexpr Vec2 kPoppyOrigin{160, 230};
constexpr float kPoppyHalfWidth = 170, kPoppyHeight = 400;  // Her arms swing wide.
constexpr float kPeekingScale = 0.6f, kPeekingOverlap = 40, kPeekAbove = 96;
// Under the info bar, clear of the main page's income bars and of the name's ribbon above the box.
constexpr float kGapUnderBar = 100;
// Between a page that rose and the box beneath it: room for the box's shadow and for the ribbon with the name.
constexpr float kClearance = 34;

// Low, and under the info bar; across the screen, clear of the main page's buttons on one side, or on both.
constexpr SpeechSpot kLowSpot{0, 0.94f, 0.03f, true};
constexpr std::array kSpots{kLowSpot,
                            SpeechSpot{0, 0.94f, 0.03f},
                            SpeechSpot{0, 0.79f, 0.03f},
                            SpeechSpot{0.38f, 0.79f, 0.03f},
                            SpeechSpot{0, 0.69f, 0.155f},
                            SpeechSpot{0.38f, 0.69f, 0.155f},
                            SpeechSpot{0.52f, 0.69f, 0.155f}};

void PlayClickSound() { AudioManager::PlaySound(AudioConfig::Instance()->ClickUI); }

float OverlapArea(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.Width() * both.Height();
}

Ref<GameObject> PageInFocus() {
    for (const auto& page : PellixUIManager::OpenPages())
        if (PellixUIManager::IsFocusOn(page)) return &page->Object();
    return {};
}

}  // namespace

REGISTER_COMPONENT(PellixDialogManager);

void PellixDialogManager::Init() {
    nextStepBtn->OnClick(this, &PellixDialogManager::OnNextStepClick);
    restingBoxBottom = box->AnchoredPosition().y;
    restingBoxWidth = box->Size().x;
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
    DockBox();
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

// Scored on where the box comes to rest, since it may still be sliding from its last place.
void PellixDialogManager::DockBox() {
    const Rect room = nextStepBtn->GetRect().LocalRect(), shown = nextStepBtn->GetRect().ScreenRect();
    const Vec2 toScreen = shown.Size() / room.Size();
    const auto onScreen = [&](const Rect& fromCorner) {
        return Rect{shown.min + fromCorner.min * toScreen, shown.min + fromCorner.max * toScreen};
    };
    const std::vector<Rect> readable = ReadableInFocus();
    const auto hidden = [&](const std::optional<SpeechSpot>& spot) {
        const Place place = PlaceFor(spot);
        const Vec2 size{place.boxWidth, box->Size().y};
        const Vec2 corner = Vec2((room.Width() - size.x) / 2, restingBoxBottom) + place.boxShift;
        const Vec2 origin = place.poppyShift + kPoppyOrigin * place.poppyScale;
        const Vec2 reach = Vec2(kPoppyHalfWidth, kPoppyHeight) * place.poppyScale;
        const Rect speech = onScreen({corner, corner + size});
        const Rect poppy = onScreen({{origin.x - reach.x, origin.y}, origin + reach});
        float area = 0;
        for (const Rect& each : readable) area += OverlapArea(each, speech) + OverlapArea(each, poppy);
        return area;
    };
    PutPageBack();
    std::optional<SpeechSpot> best;
    float leastHidden = hidden(best);
    for (const SpeechSpot& spot : kSpots)
        if (const float area = hidden(spot); area < leastHidden) best = spot, leastHidden = area;
    MoveTo(PlaceFor(best));
    dockedFor = PageInFocus();
    if (leastHidden == 0 || readable.empty() || !dockedFor) return;

    // Nowhere is free: the box lies across the foot of the screen, Poppy out of sight behind it, and the page makes
    // room until its lowest line clears the box.
    const float width = room.Width(), height = box->Size().y;
    const Place low{.boxShift = {0, -restingBoxBottom},
                    .boxWidth = width,
                    .poppyScale = kPeekingScale,
                    .poppyShift = Vec2(kPeekingScale * kPoppyHalfWidth, -kPeekingScale * kPoppyHeight) -
                                  kPeekingScale * kPoppyOrigin};
    float lowest = shown.max.y;
    for (const Rect& each : readable) lowest = std::min(lowest, each.min.y);
    const float rise = height + kClearance - (lowest - shown.min.y) / toScreen.y;
    if (rise <= 0) return;
    MoveTo(low);
    MakeRoom(rise, shown.max.y, toScreen.y);
}

// A page rises out of the box's way if the screen's top lets its frame, the part of it that shows, go that far. A page
// that fills the screen keeps its title in place instead, and its frame gives up room at its foot, where its lists
// shorten.
void PellixDialogManager::MakeRoom(float height, float screenTop, float pixelsPerUnit) {
    const Ref<GameObject> frame = dockedFor->Find("frame");
    const Ref<LayoutGroup> flow = frame ? frame->Query<LayoutGroup>() : nullptr;
    const float headroom =
        (screenTop - (frame ? frame : dockedFor)->GetComponent<RectTransform>()->ScreenRect().max.y) / pixelsPerUnit;
    if (flow && headroom < height) {
        squeezedFrame = flow;
        squeezedFrom = flow->Rules().padding.min.y;
        flow->EditRules().padding.min.y = squeezedFrom + height;
        return;
    }
    movedPage = dockedFor->GetComponent<RectTransform>();
    movedFrom = movedPage->AnchoredPosition();
    movedPage->SetAnchoredPosition(movedFrom + Vec2(0, height));
}

void PellixDialogManager::PutPageBack() {
    if (movedPage) movedPage->SetAnchoredPosition(movedFrom);
    if (squeezedFrame) squeezedFrame->EditRules().padding.min.y = squeezedFrom;
    movedPage = {};
    squeezedFrame = {};
}

void PellixDialogManager::OnUpdate() {
    if (const Ref<GameObject> page = PageInFocus(); page && page != dockedFor) DockBox();
}

PellixDialogManager::Place PellixDialogManager::PlaceFor(const std::optional<SpeechSpot>& spot) const {
    if (!spot) return {.boxWidth = restingBoxWidth};
    const Rect room = nextStepBtn->GetRect().LocalRect();
    if (spot->isLow) {
        const float width = room.Width() * spot->width, boxTop = restingBoxBottom + box->Size().y;
        const Vec2 poppyOrigin{room.Width() * spot->left + kPeekingScale * kPoppyHalfWidth,
                               boxTop + kPeekAbove - kPeekingScale * kPoppyHeight};
        return {.boxShift = {room.Width() * spot->left + width / 2 - room.Width() / 2, 0},
                .boxWidth = width,
                .poppyScale = kPeekingScale,
                .poppyShift = poppyOrigin - kPeekingScale * kPoppyOrigin};
    }
    // The top spot keeps clear of the info bar, and of the name's ribbon above the box.
    const float top = spot->top == 0 ? room.Height() - infoBarHeight - kGapUnderBar : room.Height() * (1 - spot->top);
    const float width = room.Width() * spot->width, left = room.Width() * spot->left;
    const float bottom = top - box->Size().y;
    const float poppyTop = bottom + kPeekingOverlap;
    const Vec2 poppyOrigin{left + kPeekingScale * kPoppyHalfWidth, poppyTop - kPeekingScale * kPoppyHeight};
    return {.boxShift = {left + width / 2 - room.Width() / 2, bottom - restingBoxBottom},
            .boxWidth = width,
            .poppyScale = kPeekingScale,
            .poppyShift = poppyOrigin - kPeekingScale * kPoppyOrigin};
}

void PellixDialogManager::MoveTo(const Place& place) const {
    dock->SetAnchoredPosition(place.boxShift);
    box->SetSize({place.boxWidth, box->Size().y});
    poppyDock->SetAnchoredPosition(place.poppyShift);
    poppyDock->Object().SetLocalScale(place.poppyScale);
}

void PellixDialogManager::Hide() {
    SetActive(false);
    MoveTo(PlaceFor(std::nullopt));
    PutPageBack();
    dockedFor = {};
    isClosing = false;
    PellixNoviceManager::Instance()->PostExecute();
}

void PellixDialogManager::PlayAnim(bool isIn) const {
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->SetFloat("speed", isIn ? 1 : -1);
    animator->Play("animIn", isIn ? 0 : 0.99f);
}

}  // namespace Pellix
