#pragma once

#include "ui/management/building/district_page.h"

namespace Pellix {

// Upgrades the office, which caps the cash. Its construction is shown by the district build page.
class PellixOfficePage : public MainBodyPage {
public:
    void Init(Ref<PellixDistrictController> district);
    void RefreshPage() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void LeaveDistrict() override;
    void OnBuildClick();

    Ref<Text> officeMaxText, officeNextMaxText, officeLevelText;
    Ref<GameObject> nextLevel;
    FIELDS(officeMaxText, officeNextMaxText, officeLevelText, nextLevel);

    bool canUpgrade = false;
};

}  // namespace Pellix
