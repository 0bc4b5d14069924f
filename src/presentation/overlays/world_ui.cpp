#include "presentation/overlays/world_ui.h"

#include <algorithm>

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

Ref<PellixQueueCountDownItem> PellixWorldUI::ShowQueueCountDown() {
    return PoolOf(queueCountDownItemTemplate, imageParent).Get<PellixQueueCountDownItem>();
}

Ref<PellixInteractionCountDownItem> PellixWorldUI::GetInteractiveCountDown() {
    return PoolOf(interactionCountDownItemTemplate, imageParent).Get<PellixInteractionCountDownItem>();
}

void PellixWorldUI::ShowBuildingCountDown(Ref<PellixFacilityController> facility) {
    PoolOf(buildingCountDownItemTemplate, buildingCountDownParent).Get<PellixBuildingCountDownItem>()->Init(facility);
}

void PellixWorldUI::ShowEmoji(const Template& item, Customer customer, float delay) {
    PoolOf(item, imageParent).Get<PellixEmojiItem>()->Init(customer, delay);
}

void PellixWorldUI::ShowEmojiScreeningRoom(Customer customer) {
    PoolOf(emojiScreeningRoomItemTemplate, imageParent).Get<PellixEmojiScreeningRoomItem>()->Init(customer);
}

// Payments that would show on top of one another, at once or on their way up, add up in one label, so that each
// amount is read: a payment joins a label that it would meet while that label still pops at its start, or one that
// waits; otherwise it waits itself until its way up is clear.
void PellixWorldUI::ShowCheckoutCash(Customer customer, int cashAmount) {
    const Ref<PellixCheckoutCashItem> label =
        PoolOf(checkoutCashItemTemplate, textParent).Get<PellixCheckoutCashItem>();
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

void PellixWorldUI::OnUpdate() {
    if (waitingCash.empty()) return;
    // A label waits a second or so; a tenth of one more is not seen, and spares the comparing.
    waitedCash += Time::Delta();
    if (waitedCash < kCashCheckInterval) return;
    waitedCash = 0;
    RaiseClearCash();
}

Ref<PellixStarItem> PellixWorldUI::ShowStar(int facilityId, Vec3 position) {
    const Ref<PellixStarItem> star = PoolOf(starTemplate, textParent).Get<PellixStarItem>();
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
