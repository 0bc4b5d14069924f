/*
 * Lets the player go through a district's facilities and buy their next levels. Each selection
 * ends in SelectFacility, which moves the focus, fills in the texts, refreshes the requirement bar
 * and only then sets the buttons, since they depend on the bar. Most levels take effect at once,
 * but a main body level that takes time starts a construction and hands over to another page. When
 * nothing further down the list can be upgraded, the next button goes on to another district. The
 * list and this page tell each other about selections by messages.
 */
#include "ui/management/building/facility_refit_page.h"

#include "data/settings/audio_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "progression/activity/activity_manager.h"
#include "progression/ranking/rank_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "ui/management/building/after_close_check.h"
#include "ui/management/building/big_ad_pop_page.h"
#include "ui/management/building/require_condition_bar.h"
#include "ui/management/building/upgrade_price.h"
#include "ui/management/page_links.h"
#include "ui/management/refit/facility_property_bar.h"
#include "ui/management/refit/facility_refit_list.h"
#include "ui/management/refit/screening_room_refit_panel.h"

namespace Pellix {

REGISTER_COMPONENT(PellixFacilityRefitPage);

namespace {

// Relies on each district listing its main body first in FacilityIds.
constexpr int kMainBodyIndex = 0;
constexpr float kResizeSeconds = 0.1f;

// How many of its levels, the top one aside, the districts as they stand allow.
int ReachableLevels(const PellixFacilityController& facility) {
    // A main body counts with the level it has, so it adds no levels still to be gained.
    if (facility.IsMainBody) return facility.Level;
    const auto isAllowed = [](const FacilityLevelInfo& info) {
        const auto& required = PellixDistrictsManager::Current->DistrictControllers.at(info.PreDistrictId);
        // A level under construction does not count yet: a district at level 3 that is still
        // building counts as 2 and fails a requirement of 3.
        return required->MainBodyController->Level - (required->IsBuilding() ? 1 : 0) >= info.PreDistrictLevel;
    };
    // Counting stops at the first level that is not allowed, even if later ones would be. With a
    // top level of 5 and everything allowed, the loop checks levels 1 to 4 and returns 4.
    int levels = 0;
    while (levels + 1 < facility.MaxLevel() && isAllowed(facility.TbFacilityData->LevelInfo[levels + 1])) ++levels;
    return levels;
}

float RatingProgress(const PellixDistrictController& district) {
    float achieved = 0;
    int reachable = 0;
    for (const auto& [id, facility] : district.FacilityControllers) {
        achieved += facility->TbFacilityData->GetDataValue(FacilityDataType::Rating, facility->Level);
        reachable += ReachableLevels(*facility);
    }
    // Ratings that add up to 6 against 8 reachable levels give 0.75. The clamp holds the bar at
    // full when ratings exceed the levels, and a district with nothing reachable shows 0.
    return reachable > 0 ? Clamp01(achieved / static_cast<float>(reachable)) : 0;
}

bool HasRefitPage(const PellixDistrictController& district) {
    return district.MainBodyController->Level > 0 && !district.IsBuilding() &&
           district.TbDistrictData->Type != DistrictType::Office;
}

}  // namespace

void PellixFacilityRefitPage::OnCreate() {
    DistrictPage::OnCreate();
    upgradeBtn->OnClick(this, &PellixFacilityRefitPage::OnUpgrade);
    discountUpgradeBtn->OnClick(this, &PellixFacilityRefitPage::OnUpgrade);
    // The click sound is a listener of its own, added before the action of each of the two
    // buttons.
    for (const Ref<Button>& button : {nextBtn, JumpTo}) button->OnClick(this, [] { PlayClickSound(); });
    nextBtn->OnClick(this, &PellixFacilityRefitPage::GetNextSelectFacility);
    JumpTo->OnClick(this, [this] { MoveSelectionTo(kMainBodyIndex); });
    pellixRequireConditionBar->Init(this);
    Messenger<int>::AddListener("OnFacilityContentClick", this, [this](int index) {
        // The message comes from the list, so the selection is taken over without the broadcast
        // that MoveSelectionTo would send.
        if (IsShowing()) SelectFacility(index);
    });
}

void PellixFacilityRefitPage::Init(Ref<PellixDistrictController> district, bool fromJump) {
    Bind(district);
    isScreeningRoom = district->IsScreeningRoom();
    pellixScreeningRoomRefitPanel->SetActive(isScreeningRoom);
    if (isScreeningRoom) pellixScreeningRoomRefitPanel->Init(district->MainBodyController);
    // The list is loaded before the selection moves, so that it already holds this district's
    // cells when the broadcast arrives.
    pellixFacilityRefitScrollerController->LoadData(district);
    MoveSelectionTo(FirstSelection(fromJump || isScreeningRoom));
    ProgressBarIncrease(false);
}

Ref<PellixFacilityController> PellixFacilityRefitPage::FacilityAt(int index) const {
    const PellixDistrictController& district = *_pellixDistrictController;
    // Goes from the position in the list to an id and from there to the controller, so the index
    // follows the order of FacilityIds, not that of the controllers.
    return district.FacilityControllers.at(district.TbDistrictData->FacilityIds.at(index));
}

int PellixFacilityRefitPage::FirstSelection(bool fromJump) const {
    const DistrictData& district = *_pellixDistrictController->TbDistrictData;
    // A jump lands on the main body, except in a power distribution district, where something to
    // upgrade is looked for first.
    if (fromJump && district.Type != DistrictType::PowerDistribution) return kMainBodyIndex;
    // With nothing to upgrade, a normal opening takes the facility after the main body: min(1, 4 -
    // 1) = 1 among four, and 0 if the main body is alone.
    return FindUpgradable(0).value_or(fromJump ? kMainBodyIndex : std::min(1, Count(district.FacilityIds) - 1));
}

std::optional<int> PellixFacilityRefitPage::FindUpgradable(int fromIndex) const {
    // A start beyond the end is allowed and finds nothing, as when the last facility is selected
    // and the search begins one further.
    for (int index = fromIndex; index < Count(_pellixDistrictController->FacilityControllers); ++index)
        if (const auto facility = FacilityAt(index);
            facility->UpCostDiamond() <= 0 && facility->IsUpdateConditionEnough(true))
            return index;
    return std::nullopt;
}

void PellixFacilityRefitPage::SelectItem(int index) { pellixFacilityRefitScrollerController->SelectCellItem(index); }

void PellixFacilityRefitPage::MoveSelectionTo(int index) {
    SelectFacility(index);
    // Tells the list to follow. Used when the page itself picks the facility, not when the list
    // does.
    Messenger<int>::Broadcast("OnFacilityContentNext", index);
}

void PellixFacilityRefitPage::SelectFacility(int index) {
    nowSelectedIndex = index;
    _pellixFacilityController = FacilityAt(index);
    _pellixDistrictController->FocusTo(_pellixFacilityController->FacilityId);
    RefreshFacilityInfo();
    // Must come before UpdateRefreshBtn, which reads from the bar whether diamonds are lacking and
    // whether it is on show.
    pellixRequireConditionBar->Refresh(_pellixFacilityController,
                                       {this, &PellixFacilityRefitPage::OnRequiredConditionClicked});
    UpdateRefreshBtn();
    // Upgrade comes through here with isUpgrade set, and the offer does not open in the middle of
    // that purchase.
    if (pellixRequireConditionBar->LacksCash() && !isUpgrade && PellixBigAdPopPage::IsDue())
        (isScreeningRoom ? pellixScreeningRoomRefitPanel->pellixBigAdPopPage : pellixBigAdPopPage)->OnOpen();
}

void PellixFacilityRefitPage::CurrencyUpdate() {
    // The cells are brought up to date without moving the selection, then the same facility is
    // selected again to renew everything that depends on the price.
    SelectItem(PellixFacilityRefitScrollerController::kKeepSelection);
    SelectFacility(nowSelectedIndex);
}

void PellixFacilityRefitPage::GetNextSelectFacility() {
    // Looks only below the current selection and does not return to earlier facilities before
    // leaving the district.
    if (const std::optional<int> next = FindUpgradable(nowSelectedIndex + 1)) return MoveSelectionTo(*next);
    JumpToDistrict();
}

// Round the cinema, ending with this district again.
void PellixFacilityRefitPage::JumpToDistrict() {
    RowList<DistrictData> rows = CinemaRow().DistrictList();
    // Of A, B, C and D, standing in B gives C, D, A, B. From the last row the order stays as it
    // is. The current district has to be among the rows, since the position after it is where the
    // new order begins.
    std::ranges::rotate(rows, std::ranges::find(rows, _pellixDistrictController->TbDistrictData) + 1);
    for (const DistrictData* row : rows) {
        const auto* district = PellixDistrictsManager::Current->DistrictControllers.Find(row->Id);
        // Districts without a controller or a refit page are skipped; if none qualifies, the page
        // stays where it is.
        if (district && HasRefitPage(**district)) return JumpToPageOf(**district);
    }
}

void PellixFacilityRefitPage::OnRequiredConditionClicked() {
    using enum PellixRequireConditionType;
    const auto condition = pellixRequireConditionBar->CurPellixRequireConditionType;
    // A requirement on this same district can be met here, by upgrading its main body, so no other
    // page is needed.
    if (condition == DistrictLevelNotEnough &&
        _pellixFacilityController->PreDistrictId() == _pellixDistrictController->DistrictId())
        MoveSelectionTo(kMainBodyIndex);
    else if (condition == NeedUpgradeAllFacilities)
        GetNextSelectFacility();
    else
        pellixRequireConditionBar->CloseAndJump();
}

void PellixFacilityRefitPage::RefreshFacilityInfo() {
    const PellixFacilityController& facility = *_pellixFacilityController;
    const FacilityData& row = *facility.TbFacilityData;
    facilityNameText->SetTerm(row.IDTName);
    facilityNameRequireText->SetTerm(row.IDTName);
    facilityInfoText->SetTerm(row.IDTDesc);
    districtIcon->SetSprite(row.IconName);
    districtLevel->SetText(facility.Level);
    maxLevelText->SetText(facility.MaxLevel());
    // Level 3 of 5 fills the bar to 0.6.
    levelBar->SetFillAmount(static_cast<float>(facility.Level) / static_cast<float>(facility.MaxLevel()));
    upgradeText->SetTerm(facility.Level > 0 ? "Common_Button_Up" : "Construct_Button_Construct");
    facilityPropertyItem->ShowFacility(facility);
    districtPropertyItem->ShowDistrictOf(facility);
}

void PellixFacilityRefitPage::UpdateRefreshBtn() {
    const PellixFacilityController& facility = *_pellixFacilityController;
    const PellixDistrictController& district = *_pellixDistrictController;
    canUpgrade = facility.IsUpdateConditionEnough(false);
    const bool hasNextLevel = !facility.IsMaxLevel();
    // Being on sale decides whether a price is offered, while canUpgrade tells whether it can be
    // bought now. The main body is offered once all facilities are at their top level, the others
    // once the required district level is reached.
    const bool isOnSale =
        hasNextLevel && !district.IsBuilding() &&
        (facility.IsMainBody ? district.isAllFacilityMaxLevel() : facility.IsUpdateDistrictLevelEnough());
    const bool isBeingBuilt = facility.IsMainBody && hasNextLevel && district.IsBuilding();
    const UpgradePrice price = UpgradePrice::Of(facility);

    PriceButtons{upgradeBtn, upCostCashText, discountUpgradeBtn, discountUpgradeOriginalCostText,
                 discountUpgradeCostText}
        .Show(price, isOnSale, canUpgrade || pellixRequireConditionBar->LacksDiamonds());
    nextBtn->SetActive(!isOnSale);
    // Hidden during the main body's construction and when a further level has no price above 0. At
    // the top level it stays visible.
    upgradePane->SetActive(!isBeingBuilt && (!hasNextLevel || price.amount > 0));
    levelMaxImage->SetActive(isBeingBuilt);
    ShowRequireArea(ChooseRequireArea());
}

PellixFacilityRefitPage::RequireArea PellixFacilityRefitPage::ChooseRequireArea() const {
    // An unmet condition on the bar goes before the other two areas. The hint about the main body
    // appears only on another facility, when that body is all that can still grow.
    if (pellixRequireConditionBar->IsActiveSelf()) return RequireArea::Condition;
    const PellixDistrictController& district = *_pellixDistrictController;
    const bool waitsForMainBody = !_pellixFacilityController->IsMainBody && district.isAllFacilityMaxLevel() &&
                                  !district.MainBodyController->IsMaxLevel();
    return waitsForMainBody ? RequireArea::MainBodyFirst : RequireArea::Progress;
}

void PellixFacilityRefitPage::ShowRequireArea(RequireArea area) {
    TopProgress->SetActive(area == RequireArea::Progress);
    upgradeMainBody->SetActive(area == RequireArea::MainBodyFirst);
    // Ends a resize that is still running, or two of them would set the height at once. The new
    // one starts from the present height, so a change halfway does not jump.
    doSize.Kill();
    const float height = area == RequireArea::Progress ? tallAreaHeight : shortAreaHeight;
    doSize = Tweens::Float(this, TopAreaPropertys->Height(), height, kResizeSeconds,
                           [this](float value) { TopAreaPropertys->SetHeight(value); });
}

void PellixFacilityRefitPage::ProgressBarIncrease(bool playAnim) {
    const float ratio = RatingProgress(*_pellixDistrictController);
    // Cut off, not rounded, so 0.999 reads 99% and 100% appears only when the bar is full.
    progressValue->SetText(Format("{0}%", TruncToInt(ratio * 100)));
    progressBarForeground->SetFillAmount(ratio);
    if (!playAnim || !TopProgress->IsActiveSelf()) return;
    // Puts the effect at the end of the filled part: a ratio of 0.5 on a bar 300 wide gives x =
    // 150.
    psProgress->GetRect().SetAnchoredPosition({ratio * progressBarForeground->GetRect().Width(), 0});
    psProgress->Play();
}

void PellixFacilityRefitPage::OnUpgrade() {
    AudioManager::PlaySound(AudioConfig::Instance()->UpgradeItem);
    if (canUpgrade) {
        // Only the main body needs a builder; the other facilities are upgraded at once.
        if (!_pellixFacilityController->IsMainBody || FindFreeBuilder()) Upgrade();
    } else if (pellixRequireConditionBar->LacksDiamonds()) {
        pellixRequireConditionBar->Jump();
    }
}

void PellixFacilityRefitPage::Upgrade() {
    const PellixFacilityController& facility = *_pellixFacilityController;
    // Read before paying, because the facility is a live reference and its time may belong to the
    // following level once the new one is in place.
    const bool takesTime = facility.IsMainBody && facility.UpCostTime() > 0;
    isUpgrade = true;
    const int level = BuyNextLevel(facility);
    if (takesTime)
        _pellixDistrictController->Building(level);
    else
        _pellixDistrictController->UpdateFacility(facility.FacilityId, level);

    // The currency listener is held back by isUpgrade, so the page is refreshed by hand now that
    // the level is in. This also settles whether the progress area is visible, which the next call
    // checks before playing its effect.
    CurrencyUpdate();
    ProgressBarIncrease(true);
    upgradeFlourish->Play("Pop");
    if (isScreeningRoom) pellixScreeningRoomRefitPanel->OnFacilityUpdate();
    if (takesTime) HandOverToBuildPage();
    PageLinks::FlyExperience(upgradeBtn);
    PellixActivityManager::Instance()->UpdateTaskProgress(ActivityTaskType::UpdateBuilding, 1);
    PellixRankManager::Instance()->OnBuildUpdate();
    ++SaveRecord().upgradeFacilityRefitCount;
    isUpgrade = false;
}

void PellixFacilityRefitPage::HandOverToBuildPage() {
    // Closes without CloseSelf, so the main page stays away and the camera is not reset while the
    // same district's next page takes over.
    OnClose();
    _pellixDistrictController->OpenRefitPage(false);
}

void PellixFacilityRefitPage::OnCloseClick() {
    PlayCloseSound();
    // The checks run before the page closes, and their result tells CloseSelf whether to leave out
    // the report.
    CloseSelf(AfterCloseCheck::OfRefitPage());
}

void PellixFacilityRefitPage::CloseSelf(bool show) {
    if (!IsShowing()) return;
    OnClose();
    // Both offers are closed whichever kind of district this is, as closing a hidden one does
    // nothing.
    pellixBigAdPopPage->CloseSelf();
    pellixScreeningRoomRefitPanel->pellixBigAdPopPage->CloseSelf();
    ReleaseCamera();
    // OpenMainPage has to stand first: with the operands swapped, a true show would skip it and
    // the main page would not return.
    if (OpenMainPage() && !show) PageLinks::CheckReport();
}

}  // namespace Pellix
