/*
 * Answers what the shop can still offer by setting its configured lists and the assistant table
 * against the player's record. The record is asked anew on each call, so an answer can change
 * after a purchase.
 */
#include "data/settings/store_config.h"

#include <algorithm>

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"

namespace PellixQuenby {
namespace {

constexpr int kOfflinePerk = 1, kProfitPerk = 2;

bool HasAssistantToBuy(int perk) {
    return std::ranges::any_of(TableManager::TbAssistant().DataList(), [perk](const AssistantData& assistant) {
        // The table holds the perk's number as a float, hence the rounding before it is compared.
        return RoundToInt(assistant.Effect.x) == perk && !PellixRecordManager::Data()->HasAssistant(assistant.Id);
    });
}

}  // namespace

// Null for a type without an entry. The pointer leads into GahcaBoxes, so changing that list can
// invalidate it.
const PellixStoreConfig::GachaBox* PellixStoreConfig::GetGachaBox(GachaBoxType type) const {
    const auto found = std::ranges::find(GahcaBoxes, type, &GachaBox::gachaBoxType);
    return found == GahcaBoxes.end() ? nullptr : &*found;
}

int PellixStoreConfig::GetCommendGiftBoxIndex() const {
    for (int i = 0; i < Count(mainPageGiftIapIdList); ++i)
        if (PellixRecordManager::Data()->GetGiftPackBuyCountLeft(mainPageGiftIapIdList[i]) > 0) return i;
    return -1;
}

bool PellixStoreConfig::HasOfflineAssistantNotBuy() const { return HasAssistantToBuy(kOfflinePerk); }
bool PellixStoreConfig::HasProfitAssistantNotBuy() const { return HasAssistantToBuy(kProfitPerk); }

}  // namespace PellixQuenby
