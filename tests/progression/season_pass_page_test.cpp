#include "engine/ui/layout/rect_transform.h"
#include "framework/namespaces.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "support/testing.h"

namespace Pellix {
namespace {

Rect ScreenRectOf(const Ref<GameObject>& object) { return object->GetComponent<RectTransform>()->ScreenRect(); }

// The jump to the next big reward has a strip of its own: no reward of the list passes under it, at any size.
class SeasonPassPage : public testing::TestWithParam<Engine::Vec2i> {};

TEST_P(SeasonPassPage, NoRewardLiesUnderTheJumpButton) {
    Playtest::Options options;
    options.skipTutorial = true;
    options.size = GetParam();
    Playtest::Session session(options);
    session.Run(
        "ready\nset /GameLevelRecord/1/SeasonPassState 2\nwait 0.5\ntap seasonPassBtn\nuntil superRewardNavBtn");
    const Rect jump = ScreenRectOf(Playtest::FindVisible("superRewardNavBtn"));
    // What the list shows of a reward: the list cuts off the rest.
    const Rect list = ScreenRectOf(Playtest::FindVisible("pellixSeasonPassScrollerController"));
    int rewards = 0;
    for (const char* track : {"freeButton", "paidButton"})
        for (const Ref<GameObject>& reward :
             Playtest::FindAllVisible(std::string("pellixSeasonPassScrollerController/") + track)) {
            ++rewards;
            EXPECT_TRUE(ScreenRectOf(reward).Intersection(list).Intersection(jump).IsEmpty())
                << Playtest::PathOf(*reward);
        }
    EXPECT_GE(rewards, 6);
}

INSTANTIATE_TEST_SUITE_P(, SeasonPassPage,
                         testing::Values(Engine::Vec2i{720, 1280}, Engine::Vec2i{768, 1024}, Engine::Vec2i{1440, 3200}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace Pellix
