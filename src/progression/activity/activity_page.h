#pragma once

#include "engine/scene/template.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/ui/ui_base_page.h"
#include "progression/activity/activity_manager.h"

namespace Pellix {

class PellixActivityShopPanel;
class PellixActivityTaskPanel;
class PellixTolvekNumberRoller;

// A stream of tokens from a task's card to their counter, which is updated as they land.
class PellixActivityFlyItem : public Component {
public:
    void Fly(Vec3 startPos, Ref<GameObject> counter, ActivityType type);

private:
    Routine Land(ActivityType type);
};

// The event's page: its tokens and time left, and a tab each for tasks and prizes. It closes when the event ends.
class PellixActivityPage : public PellixUIBasePage {
public:
    // Challenge tokens change with the season.
    static Sprite TokenOf(ActivityType type);

    void OnOpen() override;
    void FlyItem(Vec3 startPos, ActivityType type);
    void Celebrate(RankRewardType type, int count) const;

private:
    using Roller = Ref<PellixTolvekNumberRoller>;

    void OnCreate() override;
    void OnUpdate() override;
    void Follow(std::string_view event, Roller roller);
    void ShowSeason();
    void OnTabPressed(bool isTask);
    void SwitchPanel(bool isTask);
    void OnActivityStageCheck(ActivityStateType type);

    Ref<PellixActivityTaskPanel> pellixActivityTaskPanel;
    Ref<PellixActivityShopPanel> pellixActivityShopPanel;
    Ref<Button> closeBtn, taskBtn, shopBtn;
    Ref<Text> leftTimeText;
    Roller dailyCoinRoller, challengeCoinRoller, cashRoller, diamondRoller, goldCoinRoller;
    Ref<Image> challengeIcon;
    std::vector<Ref<GameObject>> seasonLayers;
    Template flyItemPrefab;
    FIELDS(pellixActivityTaskPanel, pellixActivityShopPanel, closeBtn, taskBtn, shopBtn, leftTimeText, dailyCoinRoller,
           challengeCoinRoller, cashRoller, diamondRoller, goldCoinRoller, challengeIcon, seasonLayers, flyItemPrefab);

    std::vector<Ref<PellixActivityFlyItem>> flyItemList;
    float timeCount = 0;
    bool IsTask = true;
    // The end of the event has been announced during this opening.
    bool isPop = false;
};

}  // namespace Pellix
