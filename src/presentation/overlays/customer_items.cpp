#include "presentation/overlays/customer_items.h"

#include "engine/animation/animator.h"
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
    Object().SetPosition(payer->EmojiUIPosition()->Position());
    SetActive(true);
    AnyParticles(Object()).Play();
    Show();
}

bool PellixCheckoutCashItem::WouldOverlap(Vec3 start) {
    const auto camera = Camera::Main();
    if (!camera) return false;
    const Vec2 apart = glm::abs(Vec2(camera->WorldToScreenPoint(start) - camera->WorldToScreenPoint(Position())));
    const Vec2 size = GetComponent<RectTransform>()->ScreenRect().Size();
    return apart.x < size.x && apart.y < size.y;
}

void PellixCheckoutCashItem::Add(int cashAmount) {
    amount += cashAmount;
    Show();
}

void PellixCheckoutCashItem::Show() {
    cashAmountText->SetText(amount);
    displayTime = 0;
    PlayOverlay(Object());
}

void PellixCheckoutCashItem::OnUpdate() {
    displayTime += Time::Delta();
    if (displayTime > kCashDuration) SetActive(false);
}

}  // namespace Pellix
