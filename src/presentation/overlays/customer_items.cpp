#include "presentation/overlays/customer_items.h"

#include "engine/animation/animation_set.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "presentation/effects/particle_helpers.h"
#include "simulation/customers/customer_controller.h"

namespace Pellix {
namespace {

constexpr float kCashDuration = 2;
// A payment joins a label while it still pops at its start, and is read with it.
constexpr float kJoinAge = 0.3f;
// A label so faint that another may pass over it.
constexpr float kSeenAlpha = 0.25f;
// How finely two rises are compared: a label moves less than its height in this time.
constexpr float kMeetStep = 1 / 30.0f;

struct RiseTracks {
    const AnimationTrack* offset = nullptr;
    const AnimationTrack* alpha = nullptr;
};

RiseTracks RiseTracksOf(const GameObject& item) {
    RiseTracks tracks;
    const Ref<Animator> animator = item.GetComponentInChildren<Animator>();
    const AnimationSet* set = animator ? animator->Controller() : nullptr;
    const AnimationClip* clip = set ? set->FindClip("Rise") : nullptr;
    if (!clip) return tracks;
    for (const AnimationTrack& track : clip->tracks) {
        const std::string& property = set->channels.at(track.channel).property;
        if (property == "offset") tracks.offset = &track;
        if (property == "alpha") tracks.alpha = &track;
    }
    return tracks;
}

}  // namespace

REGISTER_COMPONENT(PellixEmojiItem);
REGISTER_COMPONENT(PellixEmojiScreeningRoomItem);
REGISTER_COMPONENT(PellixCheckoutCashItem);

void PlayOverlay(const GameObject& item) {
    if (const Ref<Animator> animator = item.GetComponentInChildren<Animator>()) animator->SetTrigger("Play");
}

void PellixEmojiItem::Init(Ref<PellixCustomerController> thinker, float delay) {
    customer = thinker;
    displayTime = -std::max(delay, 0.0f);
    SetActive(true);
    Object().Child(0)->SetActive(false);
    Advance(0);
}

void PellixEmojiItem::OnUpdate() { Advance(Time::Delta()); }

// A bubble must not outlast its customer: their object is pooled, and would carry it off as somebody else.
void PellixEmojiItem::Advance(float seconds) {
    displayTime += seconds;
    if (displayTime > displayDuration || !customer || !customer->IsActiveSelf()) return SetActive(false);
    Object().SetPosition(customer->EmojiUIPosition()->Position());
    const Ref<GameObject> imageRoot = Object().Child(0);
    if (displayTime < 0 || imageRoot->IsActiveSelf()) return;
    imageRoot->SetActive(true);
    PlayOverlay(Object());
}

void PellixEmojiScreeningRoomItem::Init(Ref<PellixCustomerController> viewer) {
    emojiIcon->SetSprite(emojiSprites.at(Random::Effects().Range(0, Count(emojiSprites))));
    PellixEmojiItem::Init(viewer, 0);
}

void PellixCheckoutCashItem::Init(Ref<PellixCustomerController> payer, int cashAmount) {
    amount = cashAmount;
    isRising = false;
    displayTime = 0;
    Object().SetPosition(payer->EmojiUIPosition()->Position());
    SetActive(true);
}

void PellixCheckoutCashItem::Rise() {
    isRising = true;
    displayTime = 0;
    cashAmountText->SetText(amount);
    AnyParticles(Object()).Play();
    PlayOverlay(Object());
}

void PellixCheckoutCashItem::Add(int cashAmount) {
    amount += cashAmount;
    if (isRising) cashAmountText->SetText(amount);
}

bool PellixCheckoutCashItem::IsYoung() const { return !isRising || displayTime <= kJoinAge; }

bool PellixCheckoutCashItem::WouldMeet(PellixCheckoutCashItem& other) {
    const float age = isRising ? displayTime : 0, otherAge = other.isRising ? other.displayTime : 0;
    for (float ahead = 0; ahead <= kCashDuration; ahead += kMeetStep) {
        const Rect mine = ScreenRectAt(age + ahead), theirs = other.ScreenRectAt(otherAge + ahead);
        if (mine.IsEmpty() || theirs.IsEmpty()) return false;
        if (!mine.Intersection(theirs).IsEmpty()) return true;
    }
    return false;
}

// The rise is the one its animation plays, read from that animation, so that the two never part.
Rect PellixCheckoutCashItem::ScreenRectAt(float age) {
    const RiseTracks rise = RiseTracksOf(Object());
    if (age > kCashDuration || (rise.alpha && rise.alpha->Sample(age).x < kSeenAlpha)) return {};
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    Rect onScreen = rect->ScreenRect();
    if (rise.offset) {
        const float pixelsPerUnit = onScreen.Height() / std::max(rect->Height(), 1.0f);
        const Vec2 offset = Vec2(0, rise.offset->Sample(age).y * pixelsPerUnit);
        onScreen = {onScreen.min + offset, onScreen.max + offset};
    }
    return onScreen;
}

void PellixCheckoutCashItem::OnUpdate() {
    if (!isRising) return;
    displayTime += Time::Delta();
    if (displayTime > kCashDuration) SetActive(false);
}

}  // namespace Pellix
