/*
 * Declares the row component that the task page fills and keeps up to date. Each time the page
 * opens, it calls Init on its rows, handing over the row's position and itself. After that the row
 * holds its own copy of the task index, the reward and the claim state, next to the widgets it
 * draws them with.
 */
#pragma once

#include "data/config/enums.h"
#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "engine/ui/sprites/sprite.h"
#include "framework/namespaces.h"

namespace Pellix {

// A bare declaration is enough for the Ref below. The page's header declares this class in the
// same way, so neither header includes the other.
class PellixTaskPage;

// One slot's row on the task page. It follows its task live, except while a claim plays out.
class PellixTaskItem : public Component {
public:
    // The page passes the row's position in its taskItems, so the order of that list decides which
    // task a row shows: 0 to 2 are the manager's normal slots and 3 is its kAdSlot.
    void Init(int slot, Ref<PellixTaskPage> page);

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool IsAdTask() const;
    void RefreshState();
    void RefreshNormalTask();
    void RefreshAdTask();
    void ShowReward(TaskRewardType type, int amount);
    void ShowProgress(int current, int target, bool canJump);
    void OnReclaimClick();
    void OnItemFlyDone();
    void SlideToNextTask();

    Ref<RectTransform> bgRect;
    Ref<Image> bgImage, rewardIcon, progressBar, progressBarWide;
    Ref<GameObject> statusFlag, btnsItem, progressSmall, progressWide;
    Ref<Text> descText, rewardDescText, progressDescText, progressDescTextSmall, reclaimDescText;
    Ref<Button> reclaimBtn, jumpBtn;
    // Only the video task's row has these.
    OptionalRef<GameObject> ADActive, countDownBg;
    OptionalRef<Text> countDownText, countDownTextBig;
    Sprite normalSprite, reclaimSprite;
    // Names each widget and sprite declared above. The page, slot, task, reward and claim state
    // below stay out of the list.
    FIELDS(bgRect, bgImage, rewardIcon, progressBar, progressBarWide, statusFlag, btnsItem, progressSmall, progressWide,
           descText, rewardDescText, progressDescText, progressDescTextSmall, reclaimDescText, reclaimBtn, jumpBtn,
           ADActive, countDownBg, countDownText, countDownTextBig, normalSprite, reclaimSprite);

    Ref<PellixTaskPage> pellixTaskPage;
    int slotIndex = 0, taskIndex = 0;
    TaskRewardType rewardType{};
    int rewardValue = 0;
    bool isClaiming = false;
};

}  // namespace Pellix
