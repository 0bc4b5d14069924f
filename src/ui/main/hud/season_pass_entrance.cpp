/*
 * Draws the season pass's state on a button and leads to the matching page. RefreshState copies
 * the state from the cinema's record into shownState, and the drawing, the countdown and the tap
 * all go by that copy. OnUpdate compares the copy with the record each frame, so a change made
 * elsewhere is picked up without a message. The second component is a page that clears the way to
 * the pass page.
 */
#include "ui/main/hud/season_pass_entrance.h"

#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"

namespace Pellix {

REGISTER_COMPONENT(PellixSeasonPassEntrance);
REGISTER_COMPONENT(PellixSeasonPassBuyTip);

void PellixSeasonPassEntrance::OnCreate() {
    seasonPassBtn->OnClick(this, &PellixSeasonPassEntrance::OnClick);
    // Star particles landing may mean new experience, which the state comparison in OnUpdate would
    // not notice, so this message redraws the bar as well.
    Messenger<>::AddListener("OnStarFlyDone", this, &PellixSeasonPassEntrance::OnStarFlyDone);
}

void PellixSeasonPassEntrance::RefreshState() {
    using enum SeasonPassStates;
    const GameLevelRecordData& record = CinemaRecord();
    const auto& config = TableManager::TbSeasonPassConfig().GetById(SaveRecord().currentGameLevelID);
    shownState = record.SeasonPassState;
    // The light background marks the two states CanClaim and MaxLevel; the others get the dark
    // one.
    bg->SetSprite(shownState == CanClaim || shownState == MaxLevel ? config.IconMainpageLight
                                                                   : config.IconMainpageDark);
    lockedInfoGo->SetActive(shownState == Locked);
    expProgressBarGo->SetActive(shownState != Locked);
    switch (shownState) {
        case Locked:
            // OnUpdate turns the countdown on again, at its first tick after the state has left
            // Locked.
            countDownGo->SetActive(false);
            // The rating's own star, as on the info bar: its word does not fit the button in every language.
            return lockedInfoText->SetText(config.ActiveRank);
        case Enable: {
            // The current level is the index into the reward list, and that entry holds the
            // experience asked for. With 30 gained of 120 the label reads "30/120" and the bar is
            // a quarter full.
            const int need = CinemaRow().SeasonPassRewardList().at(record.CurrentSeasonLevel)->Exp;
            return ShowBar(Format("{0}/{1}", record.CurrentSeasonLevelEXP, need),
                           static_cast<float>(record.CurrentSeasonLevelEXP) / need);
        }
        case CanClaim: return ShowBar(Loc::GetText("SeasonPass_Icon_Receive"), 1);
        case MaxLevel: return ShowBar(Loc::GetText("SeasonPass_Max"), 1);
        case Done: return ShowBar(Loc::GetText("SeasonPass_Icon_Max"), 1);
        // Neither state has a label of its own, so the bar keeps what it showed before.
        case Hidden:
        case TimeOut: return;
    }
}

void PellixSeasonPassEntrance::ShowBar(const std::string& label, float fill) {
    textTipText->SetText(label);
    progressBarForeground->SetFillAmount(fill);
}

void PellixSeasonPassEntrance::OnUpdate() {
    if (!PellixGameLevelManager::isLevelLoaded) return;
    // A claim on the pass's own page changes the state while this button stays in view.
    if (shownState != CinemaRecord().SeasonPassState) RefreshState();
    if (shownState == SeasonPassStates::Locked) return;
    refreshTimeInterval += Time::Delta();
    // The remaining time is written about once a second rather than every frame, as the sum of
    // frame times has to pass 1 first.
    if (refreshTimeInterval <= 1) return;
    refreshTimeInterval = 0;
    countDownGo->SetActive(true);
    countDownText->SetText(PellixSeasonPassManager::Instance()->GetTimeRemainingStringT());
}

void PellixSeasonPassEntrance::OnStarFlyDone() {
    // A hidden button can skip the effect and the redraw, since OnEnable refreshes it when it is
    // shown again.
    if (!IsActiveInHierarchy()) return;
    starParticle->Play();
    RefreshState();
}

void PellixSeasonPassEntrance::OnClick() {
    const UIConfig& pages = *UIConfig::Instance();
    PellixUIBasePage::PlayClickSound();
    PellixUIManager::Open(shownState == SeasonPassStates::Locked ? pages.SeasonPassPageUnlockRequire
                                                                 : pages.SeasonPassPage);
    AnalyticsUtil::OnSeasonPassBtn("click_button");
}

void PellixSeasonPassBuyTip::OnCreate() { btnOk->OnClick(this, &PellixSeasonPassBuyTip::OnOkClick); }

void PellixSeasonPassBuyTip::OnOkClick() {
    const UIConfig& pages = *UIConfig::Instance();
    // The shop and this page close before the pass page opens, so that neither is left lying over
    // it.
    if (PellixUIManager::IsOpened(pages.ShopPage)) PellixUIManager::Close(pages.ShopPage);
    OnCloseClick();
    PellixUIManager::Open(pages.SeasonPassPage);
}

}  // namespace Pellix
