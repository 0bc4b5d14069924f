#pragma once

#include "engine/animation/tween.h"
#include "framework/ui/ui_base_page.h"

namespace Pellix {

class PellixRankCell;
class PellixRankScroller;
class RankPrizes;

// The boards of today and of the two days before.
class PellixRankPage : public PellixUIBasePage {
public:
    void OnOpen() override;
    // The page of the chart's rules.
    static void OpenHelp();

private:
    static constexpr int kEarlier = 1, kLater = -1;

    void OnCreate() override;
    void OnUpdate() override;
    void UpdateData();
    void UpdateUI();
    void UpdateTime();
    // The nearest day in that direction that has a board.
    std::optional<int> NeighbourDay(int direction) const;
    void TurnDay(int direction);
    void OnHelpClick();

    Ref<PellixRankScroller> pellixRankScroller;
    Ref<Button> closeBtn, helpBtn, staticBtn, leftBtn, rightBtn;
    Ref<Text> dayText, timeLeftText;
    std::vector<Ref<PellixRankCell>> podium;
    Ref<GameObject> emptyNotice;
    FIELDS(pellixRankScroller, closeBtn, helpBtn, staticBtn, leftBtn, rightBtn, dayText, timeLeftText, podium,
           emptyNotice);

    int CurrentDay = 0;
    float timeCount = 0;
    bool isRewardOpened = false;
};

// Hands over the prize of a closed board.
class PellixRankRewardPage : public PellixUIBasePage {
public:
    void OnOpen() override;

private:
    void OnCreate() override;
    void OnClaim();

    Ref<Button> rewardBtn;
    Ref<Text> description;
    Ref<RankPrizes> prizes;
    FIELDS(rewardBtn, description, prizes);
};

// Slides its element in from a point of the screen whenever it is shown.
class RankTipAnchoredMove : public Component {
    void OnEnable() override;
    void OnDisable() override;

    Vec2 screenPercent{1, 0.3f};
    FIELDS(screenPercent);

    Vec2 home;
    Tween slide;
};

}  // namespace Pellix
