#pragma once

#include "framework/namespaces.h"
#include "framework/pools/pool.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixTolvekNumberRoller;

// The bar along the top: currencies, rating, power, builders and the clock.
class PellixMainInfoBarPage : public PellixUIBasePage {
public:
    // None before play starts.
    static Ref<PellixMainInfoBarPage> Get();

    void OnOpen() override;
    // Pages that fill the screen switch its shortcuts off while they are open.
    void SwitchButtonState(bool enable);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void WireButtons();
    void RefreshShortcuts();
    void CashUpdate(int cash);
    void DiamondUpdate(int diamonds);
    void GoldCoinUpdate(int goldCoins);
    void PowerCalculate();
    void RateCalculate();
    void OnRateChange();
    void UpdateBuildingWorker();
    // x is the number of notes, y the amount.
    void FlyCash(Vec2i flight);
    void PopCash(int amount);
    void ShowPop(int amount);
    // While the guide lies over the place of the "+cash" pop, pops wait, and one in view goes back to wait with them.
    void ShowPopsWhenClear();
    void ForgetGonePops();
    Rect PopArea() const;
    void OnFlyDone(const std::string& type);

    Ref<PellixTolvekNumberRoller> cashRoller, diamondRoller, goldCoinRoller;
    Ref<Text> powerText, rateText, timeText, buildingWorkderText;
    Ref<Button> trainTimeTableBtn, btnAddDiamond, btnAddCash, btnAddPower, AddBuildingWorkerButton;
    Ref<Image> cashMax, imageProgress, imageBg;
    Ref<Animator> animProgress;
    // Fades out with its time while the clock stands still, rather than show an empty clock.
    Ref<CanvasGroup> clockPill;
    Ref<UiParticles> psCash, psDiamond;
    Ref<GameObject> movieScheduleInfoBar, movieScheduleInfoBarShort, parentAddCash;
    std::string spriteBg1, spriteBg2;
    Template popTemplate;
    FIELDS(cashRoller, diamondRoller, goldCoinRoller, powerText, rateText, timeText, buildingWorkderText,
           trainTimeTableBtn, btnAddDiamond, btnAddCash, btnAddPower, AddBuildingWorkerButton, cashMax, imageProgress,
           imageBg, animProgress, clockPill, psCash, psDiamond, movieScheduleInfoBar, movieScheduleInfoBarShort,
           parentAddCash, spriteBg1, spriteBg2, popTemplate);

    std::optional<Pool> itemPool;
    // Pops in view, with their amounts, and what waits to pop, all in one.
    std::vector<std::pair<Ref<RectTransform>, int>> shownPops;
    int heldPops = 0;
    float timeElapsed = 1;
    bool wantsShortcuts = true;
};

}  // namespace Pellix
