#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/namespaces.h"

namespace Pellix {

class DistrictPage;
class PellixFacilityController;

NAMED_ENUM(PellixRequireConditionType, None, DistrictLevelNotEnough, RankNotEnough, PowerNotEnough, CashNotEnough,
           DiamondNotEnough, GoldCoinNotEnough, NeedUpgradeAllFacilities);

// Names the first thing that stands between a facility and its next level, and leads to it.
// This plain form has one line of text, and leaves its page open on the way to the shop.
class PellixRequireConditionBar : public Component {
public:
    using Condition = PellixRequireConditionType;

    void Init(Ref<DistrictPage> page) { basePage = page; }
    void Refresh(Ref<PellixFacilityController> facility, Callback<> onClicked);
    void Jump();

    Condition CurPellixRequireConditionType = Condition::None;

protected:
    virtual Condition FirstUnmet(const PellixFacilityController& facility) const;
    virtual void Show(Condition condition);
    virtual void JumpToCash();
    std::string Describe(Condition condition) const;
    // Whether the remedy is another district.
    static bool LeadsToDistrict(Condition condition);

    Ref<Button> requireConditionBtn;
    Ref<Text> requireConditionText;
    Ref<GameObject> paneLight;
    FIELDS(requireConditionBtn, requireConditionText, paneLight);

    Ref<DistrictPage> basePage;

private:
    void OnCreate() override;
    void JumpToRemedy();

    Ref<PellixFacilityController> _pellixFacilityController;
    Callback<> onConditionClicked;
};

// The bar of the refit and build pages, where a main body first needs all of its parts upgraded.
class PellixRequireBuildConditionBar : public PellixRequireConditionBar {
public:
    // Jumps as soon as its page is out of the way; the diamond pop-up opens over the page.
    void CloseAndJump();
    // A press that lacks only diamonds is let through, to lead to them.
    bool LacksDiamonds() const { return CurPellixRequireConditionType == Condition::DiamondNotEnough; }
    bool LacksCash() const { return CurPellixRequireConditionType == Condition::CashNotEnough; }

private:
    Condition FirstUnmet(const PellixFacilityController& facility) const override;
    void Show(Condition condition) override;
    void JumpToCash() override;

    Ref<GameObject> requireConditionObj;
    Ref<Text> requireConditionText1;
    FIELDS(requireConditionObj, requireConditionText1);
};

}  // namespace Pellix
