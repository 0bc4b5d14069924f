#pragma once

#include <string>
#include <string_view>

#include "framework/namespaces.h"
#include "framework/ui/video_scene.h"

namespace Cfg::IdleGame {
enum class DistrictType : int;
enum class FacilityType : int;
}  // namespace Cfg::IdleGame

namespace PellixQuenby {
enum class KeyType : int;
}

namespace Pellix {

// Turns the game's happenings into analytics events, and keeps the saved counters behind them. It never saves.
// The events' names and keys are what the dashboards know, misspellings included.
class AnalyticsUtil {
public:
    static void Init();
    static void OnGameStart();
    static void OnFirstOpen();

    // A scene's video button is reported once, until its count is reset.
    static void OnRewardVideoBtnShow(VideoComeSceneId sid, bool hasVideo);
    static int GetPageAdShowCount(VideoComeSceneId sid);
    static void ResetPageAdShowCount(VideoComeSceneId sid);
    static void OnGetReward(VideoComeSceneId sid);
    static void EasVideo(VideoComeSceneId sid, std::string_view ads_status);

    static void EasDiamondUse(int num, const std::string& source);
    static void EasCashGet(int num, const std::string& source);
    static void OnKeyChange(KeyType keyType, int count);

    static void OnLevelUp(bool isMainBody, DistrictType districtType, FacilityType facilityType, int newLevel,
                          int costCash, int costDiamond, int costGoldCoin);
    static std::string GetAreaName(DistrictType districtType);
    static void EasMovieGet(int movieId);
    static void OnDiamondGachaBox(int index);

    static void OnBuyBtnClick(const std::string& iapId);
    static void OnBuySucc(const std::string& id);
    static void EasIAPBuy(const std::string& sku, const std::string& price, const std::string& currency,
                          const std::string& orderId);
    static void OnIapPackPop(const std::string& iapId, bool isActiveClick, float hourLeft);

    // Also counts the claimed rewards, which the soft guide goes by.
    static void OnTaskReward(std::string_view status, const std::string& id, const std::string& reward);
    static void OnTutorial(const std::string& code);
    static void OnSignIn();
    static void OnOnlineReward(int id);

    // Moments that the game reports and that no dashboard asks for at present.
    static void OnDiamondUsed(int /*num*/) {}
    static void OnUseDiamondToShortenWaitTime() {}
    static void CheckRank() {}
    static void EasGoldCoinUse(int /*num*/, std::string_view /*source*/) {}
    static void OnGoldCoinLevelUp(int /*id*/) {}
    static void EasDiamondGet(int /*num*/, std::string_view /*source*/, std::string_view /*iapId*/ = {}) {}
    static void EasGoldCoinGet(int /*num*/, std::string_view /*source*/, std::string_view /*iapId*/ = {}) {}
    static void OnShopEnter(std::string_view /*scene*/) {}
    static void OnGetSeasonPassReward(std::string_view /*level*/, bool /*isPaid*/) {}
    static void OnSeasonPassGuideClick() {}
    static void OnSeasonPassBtn(std::string_view /*status*/) {}
    static void OpenBox(int /*index*/) {}
    static void OnSeasonPassLevelup() {}
    static void OnSuperAcceleration(int /*level*/, std::string_view /*type*/) {}
    static void OnActiveCdKey(std::string_view /*code*/, std::string_view /*codeType*/, int /*resultCode*/) {}
    static void DiyMovie(std::string_view /*page_status*/, std::string_view /*iapId*/) {}
    static void OnMovieTask(int /*task_id*/, std::string_view /*status*/) {}
    static void OnAppPause(bool /*isPause*/) {}
    static void OnActivityTaskCompleteOrGain(int /*taskId*/, bool /*isComplete*/) {}
    static void OnActivityShopItemBought(int /*shopId*/) {}
    static void OnRankReward(int /*rank*/, int /*rewardID*/) {}
    static void OnPurchaseVerifyFinish(const std::string& /*jsonStr*/) {}
    // The page that led to a purchase.
    static inline std::string purchase_path;

private:
    static void OnAdShowSucc(const std::string& adPlatform, const std::string& adType, const std::string& vid);
    static void OnAdClicked(const std::string& adPlatform, const std::string& adType, const std::string& vid);
    static void OnAdRevenuePaid(double revenue);
    static void DiamondUpdate(int count);
};

}  // namespace Pellix
