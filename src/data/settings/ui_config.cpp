/*
 * Turns facility figures, sprite names and buff numbers into the icons and text tags that pages
 * show. The facility getters share one search by type and log a warning when the row or the wanted
 * field is missing, then return a fallback, so a gap in the settings does not stop a page.
 */
#include "data/settings/ui_config.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/text/format.h"

namespace PellixQuenby {
namespace {

// Builds the tag without looking the sprite up, so a wrong name passes through unnoticed here.
std::string SpriteTag(std::string_view name, bool tint) {
    return Format("<sprite name=\"{0}\" tint={1}>", name, tint ? 1 : 0);
}

void LogMissing(FacilityDataType type, std::string_view field) {
    Log::Warning(Format("{0} 相关数据不存在,或者其{1}为空!!!", type, field));
}

}  // namespace

const FacilityPropertyData* UIConfig::GetFacilityPropertyData(FacilityDataType type) const {
    const auto found = std::ranges::find(facilityPropertyDatas, type, &FacilityPropertyData::facilityDataType);
    return found == facilityPropertyDatas.end() ? nullptr : &*found;
}

Sprite UIConfig::GetFacilityPropertyIcon(FacilityDataType type) const {
    const FacilityPropertyData* property = GetFacilityPropertyData(type);
    // A row whose icon is unset counts as missing, just like an absent row.
    if (property && property->Icon) return property->Icon;
    LogMissing(type, "Icon");
    return {};
}

std::string UIConfig::GetFacilityPropertyNameIDT(FacilityDataType type) const {
    const FacilityPropertyData* property = GetFacilityPropertyData(type);
    if (property && !property->NameIDT.empty()) return property->NameIDT;
    LogMissing(type, "NameIDT");
    return {};
}

std::string UIConfig::GetFacilityPropertyRichTextIcon(FacilityDataType type, bool tint,
                                                      std::string_view spacing) const {
    const FacilityPropertyData* property = GetFacilityPropertyData(type);
    const std::string name = property ? property->RichTextIcon : "";
    // Only warns. The tag is still built, with an empty name, and the spacing still follows it.
    if (name.empty()) LogMissing(type, "RichTextIcon");
    return SpriteTag(name, tint).append(spacing);
}

int UIConfig::GetSpriteAtlasIndex(std::string_view name) const { return Sprite::Find(name) ? 0 : -1; }

Sprite UIConfig::GetSpriteByName(std::string_view name) const {
    // An empty name means no sprite is wanted, so it returns before the lookup and logs no
    // warning.
    if (name.empty()) return {};
    const Sprite sprite = Sprite::Find(name);
    if (!sprite) Log::Warning(Format("Could not found sprite: {0}", name));
    return sprite;
}

std::string UIConfig::GetRichTextIconByName(std::string_view name, bool tint) const {
    return SpriteTag(name, tint) + "  ";
}

Sprite UIConfig::GetBuffEffectSprite(int buffType) const {
    using enum CollectBuffType;
    const auto type = static_cast<CollectBuffType>(buffType);
    // Both ends are included. The ranges rest on the numeric order of CollectBuffType, so moving
    // or inserting an enumerator can change which icon a buff gets.
    const auto isWithin = [type](CollectBuffType first, CollectBuffType last) { return type >= first && type <= last; };
    if (type == EntranceSquareTraffic) return spriteIconCustomer;
    if (isWithin(TicketCenterEfficiency, SouvenirShopCashier) || isWithin(BurgerShopProfit, BarCashier))
        return spriteIconEfficiency;
    // OfflineMaxTime is tested by name so that it gets the time icon even if its number lies
    // within the profit range. The time icon is also the fallback for a number that no test
    // matches.
    return type != OfflineMaxTime && isWithin(FoodCounterProfit, BarProfit) ? spriteIconCash : spriteIconTime;
}

}  // namespace PellixQuenby
