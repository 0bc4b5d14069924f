#include "presentation/overlays/customer_items.h"

#include <limits>

#include "engine/animation/animation_set.h"
#include "engine/animation/animator.h"
#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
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

}  // namespace

// The tracks that move and fade the label as it rises; none when its animation has no rise.
PellixCheckoutCashItem::RiseTracks PellixCheckoutCashItem::RiseOf(const GameObject& item) {
    RiseTracks tracks;
    const Ref<Animator> animator = item.GetComponentInChildren<Animator>();
    const AnimationSet* set = animator ? animator->Controller() : nullptr;
    tracks.clip = set ? set->FindClip("Rise") : nullptr;
    if (!tracks.clip) return tracks;
    for (const AnimationTrack& track : tracks.clip->tracks) {
        const std::string& property = set->channels.at(track.channel).property;
        if (property == "offset") tracks.offset = &track;
        if (property == "alpha") tracks.alpha = &track;
    }
    return tracks;
}

REGISTER_COMPONENT(PellixEmojiItem);
REGISTER_COMPONENT(PellixEmojiScreeningRoomItem);
REGISTER_COMPONENT(PellixCheckoutCashItem);

Rect OnScreen(RectTransform& sign) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return sign.ScreenRect();
    Rect around{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : sign.WorldCorners()) {
        const Vec2 point(camera->WorldToScreenPoint(corner));
        around = {glm::min(around.min, point), glm::max(around.max, point)};
    }
    return around;
}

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
    KeepWithinScreen();
}

// Along the screen's own x axis, which the canvas shares as it faces the camera.
void PellixCheckoutCashItem::KeepWithinScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float width = static_cast<float>(Device::Current().screenSize.x);
    const Vec3 at = Object().Position(), across = Object().Right();
    const float pixelsPerUnit = camera->WorldToScreenPoint(at + across).x - camera->WorldToScreenPoint(at).x;
    const Rect shown = OnScreen(*GetComponent<RectTransform>());
    // One wholly beyond the edge shows nothing to cut, and stays with its payer.
    if (pixelsPerUnit <= 0 || shown.max.x <= 0 || shown.min.x >= width) return;
    const float shift = shown.min.x < 0 ? -shown.min.x : std::min(width - shown.max.x, 0.0f);
    if (shift != 0) Object().SetPosition(at + across * (shift / pixelsPerUnit));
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

bool PellixCheckoutCashItem::Way::Meets(const Way& other) const {
    // Labels rise straight up: two side by side never meet.
    if (start.max.x <= other.start.min.x || other.start.max.x <= start.min.x) return false;
    for (float ahead = 0; ahead <= kCashDuration; ahead += kMeetStep) {
        const Rect a = At(ahead), b = other.At(ahead);
        if (a.IsEmpty() || b.IsEmpty()) return false;
        if (!a.Intersection(b).IsEmpty()) return true;
    }
    return false;
}

PellixCheckoutCashItem::Way PellixCheckoutCashItem::WayNow() {
    if (!rise.clip) rise = RiseOf(Object());
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    const Rect start = OnScreen(*rect);
    return {start, start.Height() / std::max(rect->Height(), 1.0f), isRising ? displayTime : 0, rise};
}

// The rise is the one its animation plays, read from that animation, so that the two never part.
Rect PellixCheckoutCashItem::Way::At(float ahead) const {
    const float time = age + ahead;
    if (time > kCashDuration || (rise.alpha && rise.alpha->Sample(time).x < kSeenAlpha)) return {};
    const Vec2 offset(0, rise.offset ? rise.offset->Sample(time).y * pixelsPerUnit : 0);
    return {start.min + offset, start.max + offset};
}

void PellixCheckoutCashItem::OnUpdate() {
    if (!isRising) return;
    displayTime += Time::Delta();
    if (displayTime > kCashDuration) SetActive(false);
}

}  // namespace Pellix
