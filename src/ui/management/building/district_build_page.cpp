/*
 * Sells the next level of a district's main body and, once that is bought, follows the
 * construction until it ends. Init binds the district and calls RefreshPage, which draws either
 * the price side or the construction side; changes of currency and finished purchases come back to
 * the same method. While a construction shows, OnUpdate redraws the time, the diamond price and
 * the video offer each second, then closes the page when less than a second is left. Paying
 * diamonds or watching videos can end it earlier.
 */
#include "ui/management/building/district_build_page.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "store/ads/ad_manager.h"
#include "store/analytics/analytics_util.h"
#include "ui/management/building/after_close_check.h"
#include "ui/management/building/big_ad_pop_page.h"
#include "ui/management/building/building_worker_page.h"
#include "ui/management/building/require_condition_bar.h"
#include "ui/management/building/upgrade_price.h"
#include "ui/management/page_links.h"

namespace Pellix {

REGISTER_COMPONENT(PellixDistrictBuildPage);

namespace {

std::string WarnUnless(bool isMet, const std::string& text) {
    return isMet ? text : PellixUIManager::GetColorStrByStyle(text, "ColorRed");
}

std::string WithDuration(std::string_view term, int seconds) {
    return Loc::GetText(term) + " " + PellixUIManager::GetCDStringRemoveZero(seconds);
}

}  // namespace

void PellixDistrictBuildPage::OnCreate() {
    MainBodyPage::OnCreate();
    buildBtn->OnClick(this, &PellixDistrictBuildPage::OnBuildClick);
    discountBuildBtn->OnClick(this, &PellixDistrictBuildPage::OnBuildClick);
    diamondBtn->OnClick(this, &PellixDistrictBuildPage::OnDiamondClick);
    for (const Ref<Button>& button : {adBtn, btnSkipAd}) button->OnClick(this, [this] { OnAdClick(); });
    pellixRequireConditionBar->Init(this);
}

void PellixDistrictBuildPage::Init(Ref<PellixDistrictController> district) {
    BindMainBody(district);
    // Cleared before the refresh, because a value left by the previous district could make
    // RefreshPage return without drawing this one.
    showsConstruction = false;
    RefreshPage();
    AfterCloseCheck::JoinScreeningRoomPhase(*district);
}

void PellixDistrictBuildPage::RefreshPage() {
    const bool isBuilding = _pellixDistrictController->IsBuilding();
    // The construction has ended but the page has not closed yet. Without this return, a change of
    // currency at that moment would turn the page back to selling the next level.
    if (showsConstruction && !isBuilding) return;
    showsConstruction = isBuilding;
    // The bar is refreshed before the build panel, which asks it whether cash or diamonds are
    // lacking.
    pellixRequireConditionBar->Refresh(mainBodyController,
                                       {this, [this] { pellixRequireConditionBar->CloseAndJump(); }});
    RefreshStateInfoText();
    RefreshBuildPanel();
    if (isBuilding) UpdateBuildingInfo();
}

void PellixDistrictBuildPage::RefreshStateInfoText() {
    // During a construction the level already counts the one being built, so 1 means the district
    // is being built for the first time and 2 or more means an upgrade.
    const int level = mainBodyController->Level;
    if (!showsConstruction)
        stateInfoText->SetText(RequirementLine());
    else if (level <= 1)
        stateInfoText->SetText(Loc::GetText("BuildUI_Txt_IsBuilding"));
    else
        stateInfoText->SetText(Loc::GetModelText("BuildUI_Txt_Up", level));
}

std::string PellixDistrictBuildPage::RequirementLine() const {
    const PellixFacilityController& body = *mainBodyController;
    const UIConfig& config = *UIConfig::Instance();
    std::string line = config.GetRichTextIconByName("Warning", false) + Loc::GetText("BuildUI_Txt_Require");
    // Only one requirement is named, and a required rank goes before a required district. The
    // power cost follows in either case, and is not coloured when it is too high.
    if (body.UpRequireRank() > 0) {
        line += WarnUnless(body.IsUpdateRankEnough(),
                           Format(" {0} {1}", Loc::GetText("Common_Tips_Mark"), body.UpRequireRank()));
    } else if (body.PreDistrictId() > 0 && body.PreDistrictLevel() > 0) {
        const DistrictData& required = TableManager::TbDistricts().GetById(body.PreDistrictId());
        line += WarnUnless(body.IsUpdateDistrictLevelEnough(),
                           Format(" {0} {1}", Loc::GetText(required.IDTName), body.PreDistrictLevel()));
    }
    return line + "  " + config.GetFacilityPropertyRichTextIcon(FacilityDataType::Power, false, " ") +
           ToString(body.UpCostPower());
}

void PellixDistrictBuildPage::RefreshBuildPanel() {
    buildingInfoPanel->SetActive(showsConstruction);
    BuildingProgressGONeedTime->SetActive(!showsConstruction);
    BuildingProgressGONeedTimeText->SetText(PellixUIManager::GetCDStringRemoveZero(mainBodyController->UpCostTime()));
    // Kept for OnBuildClick, which acts on this answer and does not ask again.
    canUpgrade = mainBodyController->IsUpdateConditionEnough(false);
    // The last argument also holds when diamonds are what is lacking, since a click then leads to
    // the bar's jump and not to a purchase.
    PriceButtons{buildBtn, buildCashCountText, discountBuildBtn, discountBuildOriginalCostText, discountBuildCostText}
        .Show(UpgradePrice::Of(*mainBodyController), !showsConstruction,
              canUpgrade || pellixRequireConditionBar->LacksDiamonds());
    if (pellixRequireConditionBar->LacksCash() && PellixBigAdPopPage::IsDue()) pellixBigAdPopPage->OnOpen();
}

void PellixDistrictBuildPage::OnUpdate() {
    // TickSecond comes last, so its timer runs only while a construction is on show.
    if (!IsShowing() || !showsConstruction || !TickSecond()) return;
    UpdateBuildingInfo();
    CheckClosePage();
}

void PellixDistrictBuildPage::UpdateBuildingInfo() {
    buildingInfoPanel->Show(*_pellixDistrictController, AfterCloseCheck::IsSpeedUpFree());
    UpdateAdInfo();
}

void PellixDistrictBuildPage::UpdateAdInfo() {
    const int adsLeft = CinemaRecord().GetAccBuildAdLeftCount(mainBodyController->FacilityId);
    // Fractions are dropped, so the video counts as ready during the last part of a second: 0.6
    // left gives 0.
    const int cooldown = TruncToInt(CinemaRecord().GetAccBuildAdCd(mainBodyController->FacilityId).TotalSeconds());
    const bool isReady = adsLeft > 0 && cooldown <= 0;
    const bool skipsVideo = isReady && SaveRecord().isNoAds;
    // Whether a video is loaded matters only when one may be watched. With 2 left and a cooldown
    // of 90 this is true without asking, so the button is disabled and counts down, but the notice
    // for a missing video stays hidden.
    const bool hasVideo = !isReady || PellixAdManager::Instance()->HasVideo();
    if (isReady && !skipsVideo) AnalyticsUtil::OnRewardVideoBtnShow(VideoComeSceneId::accessBuild, hasVideo);

    const std::string label = isReady       ? WithDuration("BuildUI_Button_Reduce", SecondsPerAd())
                              : adsLeft > 0 ? WithDuration("BuildUI_Button_Available", cooldown)
                                            : Loc::GetText("BuildUI_Button_Notavailable");
    adReduceTimeText->SetText(label);
    adTicketReduceTimeText->SetText(label);
    adCountDownText->SetText(
        Loc::GetModelText("BuildUI_Txt_Ads", Format("{0}/{1}", adsLeft, Rules().ADAccBuildTotalCount)));
    btnSkipAd->SetActive(skipsVideo);
    adBtn->SetActive(!skipsVideo);
    adBtn->SetInteractable(isReady && hasVideo);
    hasAdInfo->SetActive(hasVideo);
    noAdInfo->SetActive(!hasVideo);
}

void PellixDistrictBuildPage::CheckClosePage() {
    // The countdown drops fractions and would read zero from here on, so the page closes now and
    // does not wait out the rest, such as 0.4 seconds.
    if (ConstructionProgress::SecondsLeft(*_pellixDistrictController) >= 1) return;
    OnCloseClick(true);
    _pellixDistrictController->CheckBuildComplete(true);
}

void PellixDistrictBuildPage::OnBuildClick() {
    AudioManager::PlaySound(AudioConfig::Instance()->UpgradeItem);
    if (canUpgrade) {
        // When no builder is free, FindFreeBuilder has opened the queue page and nothing is
        // bought.
        if (FindFreeBuilder()) StartBuilding();
    } else if (pellixRequireConditionBar->LacksDiamonds()) {
        pellixRequireConditionBar->Jump();
    }
}

void PellixDistrictBuildPage::OnDiamondClick() {
    PlayClickSound();
    // A player who cannot pay gets the diamond offer, which is handed CloseForJump so that leaving
    // from there skips the prompts after a close.
    if (!ConstructionProgress::FinishForDiamonds(*_pellixDistrictController, AfterCloseCheck::IsSpeedUpFree()))
        return PageLinks::OfferDiamonds({this, &PellixDistrictBuildPage::CloseForJump});
    buildingInfoPanel->ShowFinished();
    OnCloseClick(true);
}

void PellixDistrictBuildPage::LeaveDistrict() {
    // Called by OnCloseClick while the district is still bound, which ReleaseCamera needs.
    pellixBigAdPopPage->CloseSelf();
    ReleaseCamera();
}

}  // namespace Pellix
