/*
 * Writes the figures of a facility or a district, and what one more level changes, into a fixed
 * set of items. The bar walks the stats that the data lists for display, gives each shown one the
 * next free item and hides those left over. A facility item puts the change into the value text,
 * while a district item has a separate text for it.
 */
#include "ui/management/refit/facility_property_bar.h"

#include "data/config/cinema_rows.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"

namespace Pellix {

REGISTER_COMPONENT(PellixFacilityPropertyItem);
REGISTER_COMPONENT(PellixFacilityPropertyBar);

using enum FacilityDataType;

namespace {

double Hundredths(double value) { return std::round(value * 100) / 100; }

// Only service times keep their fraction.
double ShownValue(const PellixFacilityController& facility, FacilityDataType stat, int level) {
    // Anything below 0 shows as 0. A value of 2.346 reads 2.35 as a QueueTime and 2 as any other
    // stat.
    const float value = facility.TbFacilityData->GetDataValue(stat, level);
    return std::max(0.0, stat == QueueTime ? Hundredths(value) : RoundToInt(value));
}

std::string ChangeText(FacilityDataType stat, double change) {
    // QueueTime and ReduceQueueTime are green whatever the sign and CostPower is red; the rest are
    // green only for a rise.
    const bool isGood = stat == QueueTime || stat == ReduceQueueTime || (stat != CostPower && change > 0);
    // A fall brings its own minus sign, so only a rise gets a plus. Rounding again drops the
    // binary residue of the subtraction: 2.2 - 2.5 reads -0.3.
    return PellixUIManager::GetColorStrByStyle((change > 0 ? " +" : " ") + ToString(Hundredths(change)),
                                               isGood ? "ColorGreen" : "ColorRed");
}

std::string ValueText(const PellixFacilityController& facility, FacilityDataType stat) {
    const double now = ShownValue(facility, stat, facility.Level);
    // At the top level there is no next one to look up, so next repeats now and the bare value is
    // shown.
    const double next = facility.IsMaxLevel() ? now : ShownValue(facility, stat, facility.Level + 1);
    // A counter that is not built has no time to improve on.
    if (next == now || (stat == QueueTime && now == 0)) return ToString(next);
    return ToString(now) + ChangeText(stat, next - now);
}

}  // namespace

void PellixFacilityPropertyItem::Init(FacilityDataType stat, std::string_view ticketPriceTerm) {
    const UIConfig& config = *UIConfig::Instance();
    propertyName->SetTerm(stat == TicketPrice ? std::string(ticketPriceTerm) : config.GetFacilityPropertyNameIDT(stat));
    propertyIcon->SetSprite(config.GetFacilityPropertyIcon(stat));
}

void PellixFacilityPropertyItem::InitFacilityProperty(const PellixFacilityController& facility, FacilityDataType stat) {
    Init(stat, facility.IsMainBody ? UIConfig::Instance()->GetFacilityPropertyNameIDT(TicketPrice)
                                   : "Common_Att_IncreaseFare");
    propertyValue->SetText(ValueText(facility, stat));
}

void PellixFacilityPropertyItem::InitDistrictProperty(const PellixFacilityController& facility, FacilityDataType stat) {
    Init(stat, "Common_Att_TotalFare");
    propertyValue->SetText(std::max(0, RoundToInt(facility.District->TbDistrictData->GetDataValueCurLevel(stat))));
    const int next = RoundToInt(facility.TbFacilityData->GetDataValue(stat, facility.Level + 1));
    // Each level is rounded before subtracting: 10.4 to 11.6 reads +2, the step from 10 to 12.
    const int gain = next - RoundToInt(facility.TbFacilityData->GetDataValue(stat, facility.Level));
    propertyDelta->SetText(next > 0 && gain > 0 ? "+" + ToString(gain) : "");
}

void PellixFacilityPropertyBar::KeepFirst(int count) const {
    for (int i = 0; i < Count(facilityPropertyItems); ++i) facilityPropertyItems[i]->SetActive(i < count);
}

void PellixFacilityPropertyBar::ShowFacility(const PellixFacilityController& facility) const {
    int shown = 0;
    // at() throws if more stats are listed than the bar has items.
    for (const FacilityDataType stat : facility.TbFacilityData->DataShowedTypes())
        facilityPropertyItems.at(shown++)->InitFacilityProperty(facility, stat);
    KeepFirst(shown);
}

void PellixFacilityPropertyBar::ShowDistrictOf(const PellixFacilityController& facility) const {
    const DistrictData& district = *facility.District->TbDistrictData;
    int shown = 0;
    // Skipped stats take no item, so the shown ones stay without a gap.
    for (const FacilityDataType stat : district.DataShowedTypes())
        if (stat != CostPower || district.Type != DistrictType::PowerDistribution)
            facilityPropertyItems.at(shown++)->InitDistrictProperty(facility, stat);
    KeepFirst(shown);
}

}  // namespace Pellix
