#include "presentation/overlays/world_ui.h"

#include "engine/scene/registry.h"
#include "presentation/overlays/count_down_items.h"
#include "presentation/overlays/customer_items.h"
#include "presentation/overlays/star_item.h"

namespace Pellix {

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

void PellixWorldUI::ShowCheckoutCash(Customer customer, int cashAmount) {
    PoolOf(checkoutCashItemTemplate, textParent).Get<PellixCheckoutCashItem>()->Init(customer, cashAmount);
}

Ref<PellixStarItem> PellixWorldUI::ShowStar(int facilityId, Vec3 position) {
    const Ref<PellixStarItem> star = PoolOf(starTemplate, textParent).Get<PellixStarItem>();
    star->Init(facilityId, position);
    return star;
}

void PellixWorldUI::ReclaimAllStar() { PoolOf(starTemplate, textParent).ReturnToPoolEverything(); }

void PellixWorldUI::ReclaimAll() {
    for (auto& [item, pool] : pools) pool.ReturnToPoolEverything();
}

}  // namespace Pellix
