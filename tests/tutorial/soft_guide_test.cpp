/*
 * Idles until the task hint shows, between 30 and 47 on the clock, then ends it with a reward
 * count of 8.
 */
#include "tutorial/lessons.h"
#include "tutorial/soft_guide_manager.h"

namespace Pellix {
namespace {

TEST_F(Lessons, TheTaskHintComesWithIdlenessAndEndsForGood) {
    // A reference, so later checks read the current hint.
    const SoftGuideId& hint = PellixSoftGuideManager::Instance()->guideNow;
    game.Wait(30);
    EXPECT_EQ(hint, SoftGuideId::None);
    game.Wait(17);
    EXPECT_EQ(hint, SoftGuideId::MainTaskBtn);

    SaveRecord().SetAnalyticsData("GetTaskRewardTotalTimes", 8);
    game.Wait(1);
    EXPECT_EQ(hint, SoftGuideId::None);
    EXPECT_EQ(SaveRecord().GetGuideData("MainTaskBtn"), -1);
}

}  // namespace
}  // namespace Pellix
