#include "presentation/overlays/world_ui.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "presentation/overlays/count_down_items.h"
#include "presentation/overlays/customer_items.h"
#include "presentation/overlays/star_item.h"
#include "simulation/customers/customer_controller.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

namespace {

constexpr float kCashCheckInterval = 0.1f;

}  // namespace

REGISTER_COMPONENT(PellixWorldUI);

Pool& PellixWorldUI::PoolOf(const Template& item, Ref<GameObject> parent) {
    constexpr int kFirstSize = 2;
    return pools.try_emplace(&item, item, parent, kFirstSize).first->second;
}

// Sized for the camera before its item is placed, which may measure it on screen.
template <class Item>
Ref<Item> PellixWorldUI::Take(const Template& item, Ref<GameObject> parent) {
    const Ref<Item> taken = PoolOf(item, parent).Get<Item>();
    KeepSizeOnScreen(taken->Object(), ShareOfSize());
    return taken;
}

Ref<PellixQueueCountDownItem> PellixWorldUI::ShowQueueCountDown() {
    return Take<PellixQueueCountDownItem>(queueCountDownItemTemplate, imageParent);
}

Ref<PellixInteractionCountDownItem> PellixWorldUI::GetInteractiveCountDown() {
    return Take<PellixInteractionCountDownItem>(interactionCountDownItemTemplate, imageParent);
}

void PellixWorldUI::ShowBuildingCountDown(Ref<PellixFacilityController> facility) {
    Take<PellixBuildingCountDownItem>(buildingCountDownItemTemplate, buildingCountDownParent)->Init(facility);
}

void PellixWorldUI::ShowEmoji(const Template& item, Customer customer, float delay) {
    Take<PellixEmojiItem>(item, imageParent)->Init(customer, delay);
}

void PellixWorldUI::ShowEmojiScreeningRoom(Customer customer) {
    Take<PellixEmojiScreeningRoomItem>(emojiScreeningRoomItemTemplate, imageParent)->Init(customer);
}

// Payments that would show on top of one another, at once or on their way up, add up in one label, so that each
// amount is read: a payment joins a label that it would meet while that label still pops at its start, or one that
// waits; otherwise it waits itself until its way up is clear.
void PellixWorldUI::ShowCheckoutCash(Customer customer, int cashAmount) {
    const Ref<PellixCheckoutCashItem> label = Take<PellixCheckoutCashItem>(checkoutCashItemTemplate, textParent);
    label->Init(customer, cashAmount);
    const PellixCheckoutCashItem::Way way = label->WayNow();
    bool isBlocked = false;
    // The pools keep every label ever made under the parent; only the active ones are looked into.
    for (const auto& child : textParent->ChildSpan()) {
        if (!child->IsActiveSelf()) continue;
        const Ref<PellixCheckoutCashItem> shown = child->GetComponent<PellixCheckoutCashItem>();
        if (!shown || shown == label || !way.Meets(shown->WayNow())) continue;
        if (shown->IsYoung()) {
            shown->Add(cashAmount);
            label->SetActive(false);
            return;
        }
        isBlocked = true;
    }
    if (isBlocked)
        waitingCash.push_back(label);
    else
        label->Rise();
}

// In the order they came, so that none waits for ever behind later ones.
void PellixWorldUI::RaiseClearCash() {
    std::erase_if(waitingCash, [](const Ref<PellixCheckoutCashItem>& label) { return !label->IsActiveSelf(); });
    std::vector<PellixCheckoutCashItem::Way> rising;
    for (const auto& child : textParent->ChildSpan()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<PellixCheckoutCashItem> shown = child->GetComponent<PellixCheckoutCashItem>();
            shown && shown->IsRising())
            rising.push_back(shown->WayNow());
    }
    std::erase_if(waitingCash, [&](const Ref<PellixCheckoutCashItem>& label) {
        const PellixCheckoutCashItem::Way way = label->WayNow();
        if (std::ranges::any_of(rising, [&](const auto& other) { return way.Meets(other); })) return false;
        label->Rise();
        rising.push_back(way);
        return true;
    });
}

// The items lie in the city, so a camera that comes closer draws them larger: past a size they keep the size they have
// there, or a building in focus would lie under a star the size of a thumb's reach.
float PellixWorldUI::ShareOfSize() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || steadyBelowSize <= 0) return 1;
    return std::min(1.0f, camera->orthographicSize / steadyBelowSize);
}

void PellixWorldUI::KeepSizeOnScreen(GameObject& item, float share) {
    const Vec3 scale = builtScales.try_emplace(&item, item.LocalScale()).first->second * share;
    if (item.LocalScale() != scale) item.SetLocalScale(scale);
}

void PellixWorldUI::OnUpdate() {
    const float share = ShareOfSize();
    for (const Ref<GameObject>& parent : {textParent, imageParent, buildingCountDownParent})
        for (const auto& child : parent->ChildSpan())
            if (child->IsActiveSelf()) KeepSizeOnScreen(*child, share);
    if (waitingCash.empty()) return;
    // A label waits a second or so; a tenth of one more is not seen, and spares the comparing.
    waitedCash += Time::Delta();
    if (waitedCash < kCashCheckInterval) return;
    waitedCash = 0;
    RaiseClearCash();
}

Ref<PellixStarItem> PellixWorldUI::ShowStar(int facilityId, Vec3 position) {
    const Ref<PellixStarItem> star = Take<PellixStarItem>(starTemplate, textParent);
    star->Init(facilityId, position);
    // Stars that would show on top of one another become one, which tells how many it holds. The
    // tutorial's stars stay apart, as its steps tap each.
    if (PellixNoviceManager::IsStartNoviceNotComplete() || star->IsCollected()) return star;
    for (const auto& child : textParent->ChildSpan()) {
        if (!child->IsActiveSelf()) continue;
        if (const Ref<PellixStarItem> shown = child->GetComponent<PellixStarItem>(); shown && shown->TryHold(*star)) {
            star->SetActive(false);
            return shown;
        }
    }
    return star;
}

void PellixWorldUI::ReclaimAllStar() { PoolOf(starTemplate, textParent).ReturnToPoolEverything(); }

void PellixWorldUI::ReclaimAll() {
    waitingCash.clear();
    for (auto& [item, pool] : pools) pool.ReturnToPoolEverything();
}

}  // namespace Pellix
