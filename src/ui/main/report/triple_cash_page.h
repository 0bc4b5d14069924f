#pragma once

#include "data/config/enums.h"
#include "ui/main/offers/video_offer_page.h"

namespace Pellix {

// After a claim, offers three times the reward on top for a video. It does not save.
class PellixTripleCashPage : public VideoOfferPage {
public:
    void SetTaskRewardValue(int value, TaskRewardType rewardType);
    // Only for the kinds that CanTriple accepts.
    void SetSeasonPassRewardValue(int value, CommonRewardType rewardType);
    static bool CanTriple(CommonRewardType rewardType);

    // Whose refusals are counted: the tasks' or the season pass's.
    bool isFromTaskPage = false;

private:
    void OnCreate() override;
    void OnVideoReward() override;
    void AddReward(TaskRewardType rewardType, int count);
    void OnReclaimClick(TaskRewardType rewardType);
    int& RefuseCount() const;

    Ref<Text> textValue;
    Ref<Image> rewardIcon;
    FIELDS(textValue, rewardIcon);

    int rewardValue = 0;
    TaskRewardType RewardType = TaskRewardType::Cash;
};

}  // namespace Pellix
