/*
 * Finds the first unmet condition for a facility's next level, shows it and takes the player to
 * where it can be met. Refresh stores the facility and asks the virtual FirstUnmet and Show,
 * through which the build variant changes order and layout. A press only runs the callback given
 * to Refresh; the jump itself is a separate call, Jump or CloseAndJump, and needs a facility from
 * an earlier Refresh.
 */
#include "ui/management/building/require_condition_bar.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"
#include "ui/management/building/district_page.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(PellixRequireConditionBar);
REGISTER_COMPONENT(PellixRequireBuildConditionBar);

using enum PellixRequireConditionType;

namespace {

// The result is dereferenced at once, so the id must belong to an existing district.
PellixDistrictController& DistrictById(int id) { return *PellixDistrictsManager::Current->DistrictControllers.at(id); }

}  // namespace

void PellixRequireConditionBar::OnCreate() {
    requireConditionBtn->OnClick(this, [this] {
        PellixUIBasePage::PlayClickSound();
        // The click sounds even during a guide, but the callback is held back so that the player
        // can't leave the guided path.
        if (!PellixNoviceManager::IsGuidePlaying()) onConditionClicked();
    });
}

void PellixRequireConditionBar::Refresh(Ref<PellixFacilityController> facility, Callback<> onClicked) {
    _pellixFacilityController = facility;
    onConditionClicked = std::move(onClicked);
    // A district under construction or a facility at its top level has nothing to require, so the
    // condition becomes None and the bar hides.
    const bool hasNextLevel = !facility->District->IsBuilding() && !facility->IsMaxLevel();
    CurPellixRequireConditionType = hasNextLevel ? FirstUnmet(*facility) : None;
    SetActive(CurPellixRequireConditionType != None);
    if (CurPellixRequireConditionType != None) Show(CurPellixRequireConditionType);
}

// The order of the checks is the priority. A facility short of both rank and cash reports
// RankNotEnough, and cash comes up only once rank, power and district level are met.
PellixRequireConditionType PellixRequireConditionBar::FirstUnmet(const PellixFacilityController& facility) const {
    if (!facility.IsUpdateRankEnough()) return RankNotEnough;
    if (!facility.IsUpdatePowerEnough()) return PowerNotEnough;
    if (!facility.IsUpdateDistrictLevelEnough()) return DistrictLevelNotEnough;
    if (!facility.IsUpdateCashEnough()) return CashNotEnough;
    if (!facility.IsUpdateDiamondEnough()) return DiamondNotEnough;
    if (!facility.IsUpdateGoldCoinEnough()) return GoldCoinNotEnough;
    return None;
}

std::string PellixRequireConditionBar::Describe(Condition condition) const {
    // The facility comes from the last Refresh, so the condition passed in should belong to that
    // same facility.
    const PellixFacilityController& facility = *_pellixFacilityController;
    switch (condition) {
        case RankNotEnough: return Loc::GetModelText("Common_Tips_NoMark", facility.UpRequireRank());
        case DistrictLevelNotEnough:
            return Loc::GetModelText("Common_Tips_Require",
                                     Loc::GetText(DistrictById(facility.PreDistrictId()).TbDistrictData->IDTName),
                                     facility.PreDistrictLevel());
        case PowerNotEnough: return Loc::GetText("Common_Tips_NoPower");
        case CashNotEnough: return Loc::GetText("Common_Tips_NoMoney");
        case DiamondNotEnough: return Loc::GetText("Common_Tips_NoDiamonds");
        case GoldCoinNotEnough: return Loc::GetText("Common_Tips_NoGold");
        case NeedUpgradeAllFacilities: return Loc::GetText("Common_Tips_UpgradeFacility");
        case None: break;
    }
    return {};
}

bool PellixRequireConditionBar::LeadsToDistrict(Condition condition) {
    return condition == PowerNotEnough || condition == DistrictLevelNotEnough;
}

void PellixRequireConditionBar::Show(Condition condition) {
    requireConditionText->SetText(Describe(condition));
    // Rank and gold coins have no case in JumpToRemedy, so no button is offered for them.
    requireConditionBtn->SetActive(condition != RankNotEnough && condition != GoldCoinNotEnough);
    paneLight->SetActive(LeadsToDistrict(condition));
}

void PellixRequireConditionBar::Jump() {
    PellixUIBasePage::PlayClickSound();
    JumpToRemedy();
    // CloseAndJump puts Jump itself on this list. Without the clearing, a later close of the page
    // would jump again. The clearing drops the list's other handlers too.
    if (basePage) basePage->OnCloseComplete.Clear();
}

void PellixRequireConditionBar::JumpToRemedy() {
    const PellixFacilityController& facility = *_pellixFacilityController;
    if (facility.District->IsBuilding()) return;
    // The qualified name bypasses the build bar's override and checks afresh instead of using the
    // stored condition. NeedUpgradeAllFacilities therefore can't turn up here, and if the missing
    // cash has arrived since the last Refresh, no shop is opened for it.
    switch (PellixRequireConditionBar::FirstUnmet(facility)) {
        case PowerNotEnough:
            return DistrictPage::JumpToPageOf(
                DistrictById(CinemaRow().GetDataByType(DistrictType::PowerDistribution)->Id));
        case DistrictLevelNotEnough: return DistrictPage::JumpToPageOf(DistrictById(facility.PreDistrictId()));
        case CashNotEnough: return JumpToCash();
        case DiamondNotEnough:
            // The page is closed from the callback handed over here, not by the jump itself.
            return PageLinks::OfferDiamonds({this, [this] {
                                                 if (basePage) basePage->CloseForJump();
                                             }});
        default: return;
    }
}

void PellixRequireConditionBar::JumpToCash() {
    PageLinks::OpenShopAtCash();
    AnalyticsUtil::OnShopEnter("building_require");
}

// For everything but diamonds, the jump waits on the page's OnCloseComplete. The page must have
// been set through Init, since it is used here without the null check that Jump makes.
void PellixRequireBuildConditionBar::CloseAndJump() {
    if (LacksDiamonds()) return Jump();
    basePage->CloseForJump();
    basePage->OnCloseComplete.Add(this, &PellixRequireBuildConditionBar::Jump);
}

PellixRequireConditionType PellixRequireBuildConditionBar::FirstUnmet(const PellixFacilityController& facility) const {
    // A part that waits for its main body has a panel of its own on the refit page.
    if (!facility.IsMainBody && !facility.IsUpdateDistrictLevelEnough()) return None;
    // Comes before even the rank check: a main body with unfinished parts reports
    // NeedUpgradeAllFacilities although rank may be short as well.
    if (facility.IsMainBody && !facility.District->isAllFacilityMaxLevel()) return NeedUpgradeAllFacilities;
    const Condition condition = PellixRequireConditionBar::FirstUnmet(facility);
    // Gold coins are the last check of the base class, so turning that result into None hides no
    // other unmet condition.
    return condition == GoldCoinNotEnough ? None : condition;
}

void PellixRequireBuildConditionBar::Show(Condition condition) {
    // Rank has a text of its own, and the other conditions share the second text and its object.
    // Both sides are switched on each call, because the bar may have shown the other kind before.
    const bool isRank = condition == RankNotEnough;
    (isRank ? requireConditionText : requireConditionText1)->SetText(Describe(condition));
    requireConditionText->SetActive(isRank);
    requireConditionText1->SetActive(!isRank);
    requireConditionObj->SetActive(!isRank);
    paneLight->SetActive(LeadsToDistrict(condition));
}

// Reached from the base class's JumpToRemedy through the virtual call, so the page is told to
// close before the shop opens.
void PellixRequireBuildConditionBar::JumpToCash() {
    if (basePage) basePage->CloseForJump();
    PellixRequireConditionBar::JumpToCash();
}

}  // namespace Pellix
