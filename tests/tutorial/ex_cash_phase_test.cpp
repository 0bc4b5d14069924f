#include <array>

#include "data/settings/ui_config.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/lessons.h"
#include "tutorial/readable.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {
namespace {

// A tip already on its way up as a lesson begins goes back to wait when the lesson's first speech comes over it.
TEST_F(Lessons, ATipRisingAsALessonBeginsWaitsForItsFirstSpeech) {
    constexpr std::string_view kTip = "Tips/pane_text/text";
    game.Run("service ads fail\nset /NoviceStates/ExCashPhase false\nset /GameLevelRecord/1/cash 0\ntap district:1004");
    PellixTipsPopManager::Instance()->PopText("Not enough cash");
    ASSERT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 1));
    game.Run("tap FacilityRefitPage/band/closeBtn");
    ASSERT_TRUE(PellixNoviceManager::IsGuidePlaying());
    ASSERT_TRUE(Playtest::FindVisible(kTip)) << "the tip still rises as the lesson begins";
    ASSERT_TRUE(game.RunUntil([] { return PellixDialogManager::Instance()->IsActiveInHierarchy(); }, 2));
    game.Run("wait 0.2");
    ASSERT_TRUE(IsSpeechWhereTipsRise());
    EXPECT_FALSE(Playtest::FindVisible(kTip));
    Tutorial().Skip();
    EXPECT_TRUE(game.RunUntil([&] { return Playtest::FindVisible(kTip) != nullptr; }, 1));
}

// The offers that may share the edge with the sponsor's when its lesson starts: the free box while there is one to
// give, and from their first countdowns on the sponsor's and the box at 60 s, the bus at 100 s and the quick pass at
// 120 s. A refused bus keeps away for a minute.
struct EdgeOffers {
    const char* name;
    double start;  // Seconds into play at the first lesson.
    bool hasFreeBox = true, refusesTheBus = false;
};

class SponsorLesson : public testing::TestWithParam<EdgeOffers> {
protected:
    SponsorLesson() { game.Run("ready"); }

    static constexpr std::array<const char*, 4> kEdge{"btnExCash", "btnQuickPass", "btnExBox", "btnExCustomer"};

    static std::vector<std::string> InView() {
        std::vector<std::string> shown;
        for (const char* tab : kEdge)
            if (Playtest::FindVisible(tab)) shown.emplace_back(tab);
        return shown;
    }
    static Rect Shown(const char* path) {
        return Playtest::FindVisible(path)->GetComponent<RectTransform>()->ScreenRect();
    }

    // The offers count down in real time, which a coarser step covers as well and sooner.
    Playtest::Session game{{.step = 0.05f, .skipTutorial = true}};
};

// The lesson starts at several moments of a turn at the edge, again and again as the offers come and go. While it
// points at the sponsor's tab, that tab stays in view and in place, and the tap opens the sponsor's offer.
TEST_P(SponsorLesson, KeepsTheSponsorsTabInViewAndPaysTheFirstOne) {
    if (!GetParam().hasFreeBox) game.Run("set /freeBoxCount 0");
    if (GetParam().refusesTheBus)
        game.Run("until btnExCustomer 105\nwait 1\ntap btnExCustomer\ntap ExCustomerPage/closeBtn\nwait 1.5");
    if (PellixUIManager::IsOpened(UIConfig::Instance()->PopupRoyalPack)) game.Run("back\nwait 0.5");
    game.Wait(std::max(0.0, GetParam().start - Time::UnscaledTime()));
    for (const double moment : {0.0, 0.8, 1.6}) {
        const std::vector<std::string> before = InView();
        if (before.size() > 1) ASSERT_TRUE(game.RunUntil([&] { return InView() != before; }, 3.5));
        game.Wait(moment);
        // An hour's takings may fill the till again as the page closes; then it is emptied once more.
        game.Run("set /NoviceStates/ExCashPhase false");
        for (int tries = 0; tries < 3 && !PellixNoviceManager::IsGuidePlaying(); ++tries)
            game.Run("tap district:1004\nset /GameLevelRecord/1/cash 0\ntap FacilityRefitPage/band/closeBtn\nwait 0.5");
        game.Run("guide 3");
        ASSERT_TRUE(game.RunUntil([] { return PellixGuideManager::Instance()->IsPointing(); }, 3)) << moment;
        game.Wait(0.6);  // It slides in.
        ASSERT_EQ(InView(), std::vector<std::string>{"btnExCash"}) << moment;
        const Rect rest = Shown("btnExCash");
        // Longer than a turn, looked at every tenth of a second.
        for (double time = 0; time < 3; time += 0.1) {
            game.Wait(0.1);
            ASSERT_EQ(InView(), std::vector<std::string>{"btnExCash"}) << "at " << time << " s, " << moment;
            ASSERT_EQ(Shown("btnExCash"), rest) << "at " << time << " s, " << moment;
        }
        // The tap opens the sponsor's offer, whose free button pays what it shows and closes it. The cinema stands
        // still meanwhile, so that the cash gained is the sponsor's alone.
        game.Run("guide 4\nuntil ExCashPage/btnFree");
        const std::string offered = Playtest::FindVisible("ExCashPage/textValue")->GetComponent<Text>()->GetText();
        PellixGameTimeManager::Pause = true;
        PellixEntranceController::CanSpawn = false;
        PellixCustomersManager::Instance()->ReclaimAll();
        const int cash = CinemaRecord().cash;
        game.Run("guide\ngone ExCashPage");
        EXPECT_EQ("+" + PellixUIManager::GetMoneyStr(CinemaRecord().cash - cash), offered) << moment;
        PellixGameTimeManager::Pause = false;
        PellixEntranceController::CanSpawn = true;
    }
}

INSTANTIATE_TEST_SUITE_P(Offers, SponsorLesson,
                         testing::Values(EdgeOffers{"Alone", 2, false}, EdgeOffers{"AsTheFreeBoxComes", 57},
                                         EdgeOffers{"WithTheFreeBox", 61}, EdgeOffers{"WithTheBus", 101, false},
                                         EdgeOffers{"WithTheBoxAndTheBus", 101}, EdgeOffers{"AsTheQuickPassComes", 117},
                                         EdgeOffers{"WithTheQuickPass", 121, false, true},
                                         EdgeOffers{"WithTheBoxAndTheQuickPass", 121, true, true},
                                         EdgeOffers{"WithTheBusAndTheQuickPass", 121, false},
                                         EdgeOffers{"WithAllFour", 121}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Pellix
