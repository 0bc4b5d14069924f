#pragma once

#include <string>
#include <vector>

#include "data/config/enums.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"

namespace Pellix {

class PellixFacilityController;

// One figure of a facility or a district, with what the next level adds to it.
class PellixFacilityPropertyItem : public Component {
public:
    void InitFacilityProperty(const PellixFacilityController& facility, FacilityDataType stat);
    // The district's total, and what the next level of this facility of it would add.
    void InitDistrictProperty(const PellixFacilityController& facility, FacilityDataType stat);

private:
    void Init(FacilityDataType stat, std::string_view ticketPriceTerm);

    Ref<Text> propertyName, propertyValue;
    OptionalRef<Text> propertyDelta;
    Ref<Image> propertyIcon;
    FIELDS(propertyName, propertyValue, propertyDelta, propertyIcon);
};

// A run of figures, of which as many show as are needed.
class PellixFacilityPropertyBar : public Component {
public:
    void ShowFacility(const PellixFacilityController& facility) const;
    void ShowDistrictOf(const PellixFacilityController& facility) const;

private:
    void KeepFirst(int count) const;

    std::vector<Ref<PellixFacilityPropertyItem>> facilityPropertyItems;
    FIELDS(facilityPropertyItems);
};

}  // namespace Pellix
