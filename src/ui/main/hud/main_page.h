#pragma once

#include <optional>

#include "framework/namespaces.h"
#include "framework/pools/pool.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class GiftPackButton;
class OfferPanes;
class PellixSeasonPassEntrance;
class TaskStrip;

NAMED_ENUM(AdBtnState, Keep, Show, Hide);

// The buttons and offers around the cinema. Taps and events only change the record; a refresh twice a second shows it.
class PellixMainPage : public PellixUIBasePage {
public:
    // None before play starts.
    static Ref<PellixMainPage> Get();

    void OnOpen() override;
    void OnClose() override;
    void UpdateButtonState();
    void ResetOpenTime();
    // Opens the business report's reward page if one is due, and tells whether it did.
    static bool CheckStatisticsRewardPage();
    void MarkedReadyMovieTasks();
    void OnOnce();

    // For the tutorial: "MovieBtn", "ScreeningRoomBtn", "TaskBtn", "ShopBtn" or "MovieTaskBtn"; and "ExCash".
    void SetBtnState(std::string_view btnName, bool state);
    void SetAdBtnState(std::string_view btnName, AdBtnState state);
    void ShowTaskFinger();
    void HideTaskFinger();

    Ref<PellixSeasonPassEntrance> pellixSeasonPassEntrance;
    // In real time; the soft guide measures idleness from it.
    double pageOpenTime = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void WireButtons();
    void CheckFrameRate();
    void AskToExit();
    void RefreshBoostProfit();
    // Both may need the rating of all cinemas, which sums every district: a refresh reads it once, when first asked.
    void RefreshFund(std::optional<float>& rating);
    void RefreshMovieTask(std::optional<float>& rating);
    void RefreshEvents();
    void RefreshSeasonPass();
    void OnHourSettled();
    // The hour's takings, once the guide has left the place where they show.
    void ShowTakingsWhenClear();
    void RefreshClockInfoBar();
    void OnPurchaseSucc(const std::string& iapId);

    Ref<Button> movieBtn, screeningRoomBtn, btnSwitchLevel, btnSettings, btnStatistics, btnSignIn, btnShop, taskBtn,
        taskBtn1, btnMovieTask, btnSuperAcc, btnFund, btnBoostProfit, btnRank, btnActivity;
    Ref<GameObject> dotBtnSignIn, shopDotTip, movieTaskDotTip, screeningRoomDotTip, movieUpgradeTip, iconTipFund,
        dotBtnRank, dotBtnActivity, btnSuperAccLockPane, btnExCash, taskGuidTrs, animSoftGuideTask, infoBarParent,
        cameraTip;
    Ref<Animator> animShop, animBtnFund;
    Ref<Image> imageBtnFund;
    std::vector<std::string> spritesBtnFundBg;
    Ref<RectTransform> boostProfitCountDownBg;
    Ref<Text> boostProfitCountDownText;
    Ref<GiftPackButton> btnLeftGift1, btnLeftGift2;
    Ref<TaskStrip> taskStrip;
    Ref<OfferPanes> offerPanes;
    Template trainInfoBarTemplate, tipInfoBarTemplate;
    FIELDS(pellixSeasonPassEntrance, movieBtn, screeningRoomBtn, btnSwitchLevel, btnSettings, btnStatistics, btnSignIn,
           btnShop, taskBtn, taskBtn1, btnMovieTask, btnSuperAcc, btnFund, btnBoostProfit, btnRank, btnActivity,
           dotBtnSignIn, shopDotTip, movieTaskDotTip, screeningRoomDotTip, movieUpgradeTip, iconTipFund, dotBtnRank,
           dotBtnActivity, btnSuperAccLockPane, btnExCash, taskGuidTrs, animSoftGuideTask, infoBarParent, cameraTip,
           animShop, animBtnFund, imageBtnFund, spritesBtnFundBg, boostProfitCountDownBg, boostProfitCountDownText,
           btnLeftGift1, btnLeftGift2, taskStrip, offerPanes, trainInfoBarTemplate, tipInfoBarTemplate);

    std::optional<Pool> trainInfoBarPool, tipInfoBarPool;
    bool areTakingsDue = false, isTakingsSoundDue = false;
    int frameCount = 0;
    float fpsTotal = 0, checkDisplayTaskInterval = 0;
    std::vector<int> markedReadyMovieTasks;
};

}  // namespace Pellix
