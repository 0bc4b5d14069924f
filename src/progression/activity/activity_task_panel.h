#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "progression/activity/activity_manager.h"

namespace Engine {
class ScrollView;
}

namespace Pellix {

// The card of one task.
class PellixActivityTaskCellView : public Component {
public:
    void SetData(RuntimeActivityTask task);
    void UpdateUI();
    int ID() const { return data.Data ? data.Id() : -1; }

private:
    void OnCreate() override;
    void UpdateButton();
    void OnMainButtonPressed();

    Ref<Button> mainBtn;
    Ref<Text> titleCoinText, descriptionText, buttonText, progressText, RewardText;
    Ref<Image> tokenIcon, progressFill;
    Ref<GameObject> finishedLayer;
    Color dailyTitleColor, challengeTitleColor;
    Sprite normalBtnSprite, greyBtnSprite, yellowBtnSprite;
    FIELDS(mainBtn, titleCoinText, descriptionText, buttonText, progressText, RewardText, tokenIcon, progressFill,
           finishedLayer, dailyTitleColor, challengeTitleColor, normalBtnSprite, greyBtnSprite, yellowBtnSprite);

    RuntimeActivityTask data;
};

// The column of task cards. A claimed card slides out, and comes back as its successor or at the bottom.
class PellixActivityTaskPanel : public Component {
public:
    void UpdateUI();
    void ResetPosition();

private:
    using Card = Ref<PellixActivityTaskCellView>;

    void OnCreate() override;
    void OnUpdate() override;
    void UpdateData();
    Routine TaskCompleteAnimation(ActivityClaim claim);
    Vec2 PlaceOf(int index) const { return {0, -cellInterval * index}; }

    Ref<ScrollView> scroll;
    Ref<RectTransform> content;
    Template itemPrefab;
    Ref<GameObject> onlyShopLayer;
    float cellInterval = 0;
    FIELDS(scroll, content, itemPrefab, onlyShopLayer, cellInterval);

    // In the order shown; any past shownCount are hidden.
    std::vector<Card> cellList;
    int shownCount = 0;
    std::deque<ActivityClaim> completeIdList;
    bool isAnimation = false;
};

}  // namespace Pellix
