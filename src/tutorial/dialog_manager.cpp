#include "tutorial/dialog_manager.h"

#include "data/settings/audio_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/novice_npc_renderer.h"
#include "tutorial/readable.h"

namespace Pellix {
namespace {

constexpr float kCloseSeconds = 0.35f;
constexpr int kTicksAfterLastCharacter = 3;

// Pages settle as they open, so where Poppy peeks is looked at again this often.
constexpr double kPeekCheckSeconds = 0.1;
// No smaller, or its text is too small to read.
constexpr float kLeastShrink = 0.85f;
// Long enough for a page to spring open.
constexpr double kSettleSeconds = 0.6;
// What the guide points at counts for this much more than the rest of the page.
constexpr float kTargetWeight = 10;

void PlayClickSound() { AudioManager::PlaySound(AudioConfig::Instance()->ClickUI); }

float OverlapArea(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.IsEmpty() ? 0 : both.Width() * both.Height();
}

Rect Shifted(const Rect& rect, float up, float right = 0) {
    return {rect.min + Vec2(right, up), rect.max + Vec2(right, up)};
}

// How far the box's drawing reaches past its edges, in its own units: each layer's soft edge is drawn across its blur,
// half of it outside, and a label just beyond the edge would show through it faintly.
float DrawnReach(const RectTransform& box) {
    const Ref<Image> image = box.Object().GetComponent<Image>();
    const Shape* shape = image ? image->CurrentShape() : nullptr;
    float reach = 0;
    if (shape)
        for (const Shape::Layer& layer : shape->layers) reach = std::max(reach, layer.blur / 2);
    return reach;
}

Ref<GameObject> PageInFocus() {
    const Ref<PellixUIBasePage> page = PellixUIManager::FocusedPage();
    return page ? &page->Object() : nullptr;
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
    settledAt = Time::RealTime() + kSettleSeconds;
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
    const float softEdge = DrawnReach(*box);
    // Narrowed, a spot keeps its soft edge within where its box would otherwise end.
    const auto hidden = [&](const std::optional<SpeechSpot>& spot, float narrowedBy = 0) {
        const Place place = PlaceFor(spot);
        const Vec2 size{place.boxWidth - 2 * narrowedBy, box->Size().y};
        const Vec2 corner = Vec2((room.Width() - size.x) / 2, restingBoxBottom) + place.boxShift;
        const Vec2 origin = place.poppyShift + poppyOrigin * place.poppyScale;
        const Vec2 reach = poppyReach * place.poppyScale;
        const Rect speech = onScreen({corner - softEdge, corner + size + softEdge});
        const Rect poppy = onScreen({{origin.x - reach.x, origin.y}, origin + reach});
        float area = 0;
        for (const Rect& each : readable) area += OverlapArea(each, speech) + OverlapArea(each, poppy);
        return area;
    };
    PutPageBack();
    std::optional<SpeechSpot> best;
    float leastHidden = hidden(best);
    for (const SpeechSpot& spot : spots)
        if (const float area = hidden(spot); area < leastHidden) best = spot, leastHidden = area;
    Place place = PlaceFor(best);
    // Where only the soft edge of every spot would touch something, the first spot clear of it once narrowed.
    if (leastHidden > 0)
        for (const SpeechSpot& spot : spots)
            if (hidden(spot, softEdge) == 0) {
                place = PlaceFor(spot);
                place.boxWidth -= 2 * softEdge;
                leastHidden = 0;
                break;
            }
    MoveTo(place);
    dockedFor = PageInFocus();
    dockedRoom = room.Size();
    if (leastHidden == 0 || readable.empty() || !dockedFor) return;

    // Nowhere is free: the box lies across the foot of the screen, Poppy out of sight behind it, and the page makes
    // room until its lowest line clears the box.
    const float width = room.Width(), height = box->Size().y;
    const Place low{
        .boxShift = {0, -restingBoxBottom},
        .boxWidth = width,
        .poppyScale = peekingScale,
        .poppyShift = Vec2(peekingScale * poppyReach.x, -peekingScale * poppyReach.y) - peekingScale * poppyOrigin};
    float lowest = shown.max.y;
    for (const Rect& each : readable) lowest = std::min(lowest, each.min.y);
    // A list shows its rows down to its window's foot, whichever of them lies there once it has shortened.
    for (const Ref<ScrollView>& list : dockedFor->GetComponentsInChildren<ScrollView>())
        if (const Rect window = list->GetRect().ScreenRect().Intersection(shown); !window.IsEmpty())
            lowest = std::min(lowest, window.min.y);
    const float rise = height + clearance - (lowest - shown.min.y) / toScreen.y;
    MoveTo(low);
    if (rise > 0) MakeRoom(rise, shown.max.y, toScreen.y);
}

// A page rises out of the box's way if the screen's top lets its frame, the part of it that shows, go that far; a
// pop-up stays under the info bar, and one too tall for what is left there shrinks too, its foot clear of the box. A
// page that fills the screen keeps its title in place instead, and its frame gives up room at its foot, where its
// lists shorten.
void PellixDialogManager::MakeRoom(float height, float screenTop, float pixelsPerUnit) {
    const Ref<GameObject> frame = dockedFor->Find("frame");
    const Ref<LayoutGroup> flow = frame ? frame->Query<LayoutGroup>() : nullptr;
    const Rect shown = (frame ? frame : dockedFor)->GetComponent<RectTransform>()->ScreenRect();
    const Ref<PellixUIBasePage> page = dockedFor->Query<PellixUIBasePage>();
    const bool isPopUp = page && page->IsPopUp;
    const float headroom = std::max(0.0f, (screenTop - shown.max.y) / pixelsPerUnit - (isPopUp ? infoBarHeight : 0));
    if (flow && !isPopUp && headroom < height) {
        squeezedFrame = flow;
        squeezedFrom = flow->Rules().padding.min.y;
        flow->EditRules().padding.min.y = squeezedFrom + height;
        return;
    }
    movedPage = dockedFor->GetComponent<RectTransform>();
    movedFrom = movedPage->AnchoredPosition();
    if (!isPopUp || headroom >= height) return movedPage->SetAnchoredPosition(movedFrom + Vec2(0, height));
    // In units from the foot of the screen: the frame's top and foot, and the point that the page shrinks about.
    const Rect pageShown = movedPage->ScreenRect();
    const float foot = pageShown.min.y;
    const float top = (shown.max.y - foot) / pixelsPerUnit, bottom = (shown.min.y - foot) / pixelsPerUnit;
    const float pivot = movedPage->Pivot().y * pageShown.Height() / pixelsPerUnit;
    const float scale = std::max(kLeastShrink, (top + headroom - bottom - height) / (top - bottom));
    const float shift = top + headroom - pivot - scale * (top - pivot);
    movedPage->Object().SetLocalScale(scale);
    movedPage->SetAnchoredPosition(movedFrom + Vec2(0, shift));
}

void PellixDialogManager::PutPageBack() {
    if (movedPage) movedPage->SetAnchoredPosition(movedFrom), movedPage->Object().SetLocalScale(1);
    if (squeezedFrame) squeezedFrame->EditRules().padding.min.y = squeezedFrom;
    movedPage = {};
    squeezedFrame = {};
}

// A page that springs open is smaller than it will be, so the box looks again until it has settled, or until it has
// moved the page, which then shows where it was a frame ago. A window that changed its size lays the page out anew,
// so the box docks again at once.
void PellixDialogManager::OnUpdate() {
    const double now = Time::RealTime();
    const Ref<GameObject> page = PageInFocus();
    if (page && page != dockedFor) settledAt = now + kSettleSeconds;
    const bool isSettling = now <= settledAt && now >= nextDock && !movedPage && !squeezedFrame;
    const bool isResized = nextStepBtn->GetRect().LocalRect().Size() != dockedRoom;
    if ((page && page != dockedFor) || isSettling || isResized) {
        nextDock = now + kPeekCheckSeconds;
        DockBox();
    }
}

PellixDialogManager::Place PellixDialogManager::PlaceFor(const std::optional<SpeechSpot>& spot) const {
    if (!spot) return {.boxWidth = restingBoxWidth};
    const Rect room = nextStepBtn->GetRect().LocalRect();
    if (spot->isLow) {
        const float width = room.Width() * spot->width, boxTop = restingBoxBottom + box->Size().y;
        const Vec2 peekAt{room.Width() * spot->left + peekingScale * poppyReach.x,
                          boxTop + peekAbove - peekingScale * poppyReach.y};
        return {.boxShift = {room.Width() * spot->left + width / 2 - room.Width() / 2, 0},
                .boxWidth = width,
                .poppyScale = peekingScale,
                .poppyShift = peekAt - peekingScale * poppyOrigin};
    }
    // The top spot keeps clear of the info bar, and of the name's ribbon above the box.
    const float top = spot->top == 0 ? room.Height() - infoBarHeight - gapUnderBar : room.Height() * (1 - spot->top);
    const float width = room.Width() * spot->width, left = room.Width() * spot->left;
    const float bottom = top - box->Size().y;
    const float poppyTop = bottom + peekingOverlap;
    const Vec2 peekAt{left + peekingScale * poppyReach.x, poppyTop - peekingScale * poppyReach.y};
    return {.boxShift = {left + width / 2 - room.Width() / 2, bottom - restingBoxBottom},
            .boxWidth = width,
            .poppyScale = peekingScale,
            .poppyShift = peekAt - peekingScale * poppyOrigin};
}

void PellixDialogManager::MoveTo(const Place& place) const {
    dock->SetAnchoredPosition(place.boxShift);
    box->SetSize({place.boxWidth, box->Size().y});
    poppyDock->SetAnchoredPosition(place.poppyShift);
    poppyDock->Object().SetLocalScale(place.poppyScale);
}

void PellixDialogManager::PeekAside() {
    if (IsActiveSelf()) return;
    const Rect room = poppyDock->LocalRect(), shown = poppyDock->ScreenRect();
    const Vec2 toScreen = shown.Size() / room.Size();
    const GameObject& poppy = NoviceNPCRenderer::Instance()->Object();
    if (const AnimatorStateInfo pose = poppy.GetComponent<Animator>()->CurrentState();
        pose.name != "Talk" && pose.normalizedTime >= 1) {
        Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Ref<Image>& part : poppy.GetComponentsInChildren<Image>())
            if (part->IsActiveInHierarchy()) {
                const Rect each = part->GetRect().ScreenRect();
                drawn = {glm::min(drawn.min, each.min), glm::max(drawn.max, each.max)};
            }
        // From the dock, wherever it is now: it moves her as a whole.
        if (!drawn.IsEmpty()) peekingArea = Rect{drawn.min - shown.min, drawn.max - shown.min};
    }
    const Ref<GameObject> page = PageInFocus();
    const Ref<RectTransform> pointedAt = PellixGuideManager::Instance()->Target();
    const double now = Time::RealTime();
    const bool isNewView = page != peekedFor || pointedAt != peekedAt;
    if (!peekingArea || (!isNewView && now < nextPeekCheck)) return;
    peekedFor = page;
    peekedAt = pointedAt;
    nextPeekCheck = now + kPeekCheckSeconds;

    const std::vector<Rect> readable = ReadableInFocus();
    const Rect target = pointedAt ? pointedAt->ScreenRect() : Rect{};
    const Vec2 rest = poppyDock->Object().Parent()->GetComponent<RectTransform>()->ScreenRect().min;
    const auto hidden = [&](float height) {
        const Rect there = Shifted(*peekingArea, rest.y + height * toScreen.y, rest.x);
        float area = kTargetWeight * OverlapArea(target, there);
        for (const Rect& each : readable) area += OverlapArea(each, there);
        return area;
    };
    // She stays where she is unless another height hides less, and, on a new view, starts from where she rests.
    float best = isNewView ? 0 : peekHeight, leastHidden = hidden(best);
    for (const float height : asideHeights)
        if (const float area = hidden(height); area < leastHidden) best = height, leastHidden = area;
    peekHeight = best;
    // Where every height would hide some of the page, she steps out past the edge until the next speech.
    const float away = leastHidden > 0 ? -peekingArea->max.x / toScreen.x : 0;
    poppyDock->SetAnchoredPosition({away, peekHeight});
}

std::vector<Rect> PellixDialogManager::Shown() const {
    std::vector<Rect> shown;
    const GameObject& poppy = NoviceNPCRenderer::Instance()->Object();
    if (poppy.IsActiveInHierarchy())
        for (const Ref<Image>& part : poppy.GetComponentsInChildren<Image>())
            if (const Rect each = part->GetRect().ScreenRect(); !each.IsEmpty()) shown.push_back(each);
    if (!IsActiveInHierarchy()) return shown;
    const Rect room = nextStepBtn->GetRect().LocalRect(), screen = nextStepBtn->GetRect().ScreenRect();
    const Vec2 toScreen = screen.Size() / room.Size();
    const Vec2 sliding = (Vec2(0, restingBoxBottom) - box->AnchoredPosition()) * toScreen;
    for (const auto& part : box->Object().ChildSpan())
        if (part->IsActiveSelf())
            shown.push_back(Shifted(part->GetComponent<RectTransform>()->ScreenRect(), sliding.y, sliding.x));
    shown.push_back(Shifted(box->ScreenRect(), sliding.y, sliding.x));
    const float scale = poppyDock->Object().LocalScale().x;
    const Vec2 origin = poppyDock->AnchoredPosition() + poppyOrigin * scale, reach = poppyReach * scale;
    shown.push_back(
        {screen.min + Vec2(origin.x - reach.x, origin.y) * toScreen, screen.min + (origin + reach) * toScreen});
    return shown;
}

void PellixDialogManager::Hide() {
    SetActive(false);
    MoveTo(PlaceFor(std::nullopt));
    PutPageBack();
    dockedFor = {};
    peekedFor = {};
    peekedAt = {};
    peekHeight = 0;
    isClosing = false;
    PellixNoviceManager::Instance()->PostExecute();
}

void PellixDialogManager::PlayAnim(bool isIn) const {
    const Ref<Animator> animator = GetComponent<Animator>();
    animator->SetFloat("speed", isIn ? 1 : -1);
    animator->Play("animIn", isIn ? 0 : 0.99f);
}

}  // namespace Pellix
