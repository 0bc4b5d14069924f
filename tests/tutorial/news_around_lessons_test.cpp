#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/audio/audio_source.h"
#include "engine/text/format.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "playtest/ui_probe.h"
#include "simulation/cinema_test.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"
#include "ui/main/tips/tips_pop_manager.h"

// What the player is told while a lesson plays and once it is over: tips, the hour's takings and the cash pop.
namespace Pellix {
namespace {

constexpr std::string_view kTextTip = "Tips/pane_text/text", kIconTip = "Tips/pane_icon/text",
                           kRoomsTakings = "MainPage/infoBarParent/trainInfoBarTemplate(Clone)/bar",
                           kCashPop = "MainInfoBarPage/parentAddCash/anim/text";

bool Shows(std::string_view path) { return Playtest::FindVisible(path) != nullptr; }

// The times a clip began to play, counted frame by frame.
class SoundCounter {
public:
    explicit SoundCounter(const AudioClip& clip) : clip(clip) {}
    bool operator()() {
        std::vector<const AudioSource*> now;
        for (const Ref<AudioSource>& source : AudioManager::Instance()->Object().GetComponentsInChildren<AudioSource>())
            if (source->IsPlaying() && source->Clip() == clip) now.push_back(source.Get());
        for (const AudioSource* source : now) starts += !std::ranges::count(playing, source);
        playing = std::move(now);
        return false;
    }
    void RunFor(Playtest::Session& game, double seconds) { game.RunUntil(*this, seconds); }
    int starts = 0;

private:
    AudioClip clip;
    std::vector<const AudioSource*> playing;
};

// A tip that came after the business report's lesson, such as a reply to a tap on the report, shows at once, while
// the claim's tips that waited for the lesson wait on for the report to be closed.
TEST(NewsAfterALesson, ANewTipShowsWhileThoseThatWaitedForTheLessonWaitOn) {
    Playtest::Options pastTheTutorial;
    pastTheTutorial.skipTutorial = true;
    Playtest::Session game(pastTheTutorial);
    game.Run(
        "ready\nset /NoviceStates/BusinessReportPhase false\nraise 0.1\ntap MainPage/screeningRoomBtn\n"
        "tap MovieSchedulePage/applyBtn\nguide\nuntil StatisticsPage");
    ASSERT_FALSE(PellixNoviceManager::IsGuidePlaying());
    ASSERT_FALSE(game.RunUntil([] { return Shows(kIconTip); }, 1)) << "the claim's tips wait for the report";
    PellixTipsPopManager::Instance()->PopText("Not enough cash");
    ASSERT_TRUE(game.RunUntil([] { return Shows(kTextTip); }, 1));
    EXPECT_EQ(Playtest::FindVisible(kTextTip)->GetComponent<Text>()->PlainText(), "Not enough cash");
    EXPECT_FALSE(game.RunUntil([] { return Shows(kIconTip); }, 2));
    game.Run("tap StatisticsPage/frame/band/btnClose");
    EXPECT_TRUE(game.RunUntil([] { return Shows(kIconTip); }, 1));
}

// A tip that the speech came over on its way up comes back where it was, and rises on from there.
TEST(NewsAfterALesson, ATipTakenBackGoesOnFromWhereItWas) {
    Playtest::Session game;
    game.Run("ready\nguide 43");
    const Ref<RectTransform> start = Playtest::FindVisible("Feedback/Tips/content")->GetComponent<RectTransform>();
    PellixTipsPopManager::Instance()->PopText("Not enough cash");
    ASSERT_TRUE(game.RunUntil([] { return Shows(kTextTip); }, 1));
    // How far above its start the middle of its pane was last seen.
    const auto height = [&] {
        const Ref<GameObject> tip = Playtest::FindVisible(kTextTip);
        return tip ? tip->GetComponent<RectTransform>()->ScreenRect().Center().y - start->ScreenRect().Center().y
                   : -1.0f;
    };
    float lastSeen = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const float now = height();
            lastSeen = std::max(lastSeen, now);
            return now < 0;
        },
        2))
        << "the speech came over the tip";
    ASSERT_GT(lastSeen, 40) << "the tip had risen some way";
    PellixNoviceManager::Instance()->Skip();
    ASSERT_TRUE(game.RunUntil([] { return Shows(kTextTip); }, 1));
    EXPECT_GE(height(), lastSeen - 8);
}

// The hour's takings in view go while the hand comes over them and come back once the lesson is left: the earning
// sound of that hour plays once.
TEST(NewsAfterALesson, TheHoursTakingsSoundOnceThoughTheyComeTwice) {
    Playtest::Session game;
    game.Run("ready\nguide 43");
    SoundCounter earnings(AudioConfig::Instance()->EarnMoney);
    Messenger<int>::Broadcast("OnPopBar", 0);
    ASSERT_TRUE(game.RunUntil([&] { return earnings(), Shows(kRoomsTakings); }, 1));
    earnings.RunFor(game, 0.5);
    const Ref<RectTransform> room = Playtest::FindVisible(kRoomsTakings)->GetComponent<RectTransform>();
    PellixGuideManager::Instance()->Guide(room, GuideShapeType::Circle, GuideTipType::CircleRight);
    ASSERT_TRUE(game.RunUntil([&] { return earnings(), !Shows(kRoomsTakings); }, 1)) << "the takings go for the hand";
    PellixNoviceManager::Instance()->Skip();
    ASSERT_TRUE(game.RunUntil([&] { return earnings(), Shows(kRoomsTakings); }, 1)) << "the takings come again";
    earnings.RunFor(game, 1);
    EXPECT_EQ(earnings.starts, 1);
}

// A pop that went with the info bar, while the bar was away, is not counted again when the pool hands its object out
// anew: the sum that waits for the hand is only what has not popped yet.
TEST(NewsAfterALesson, ACashPopCountsOnceThoughItsObjectComesBack) {
    Playtest::Session game;
    game.Run("ready\nguide 43\nwait 1.5");
    Messenger<Vec2i>::Broadcast("FlyCash", {1, 500});
    ASSERT_TRUE(game.RunUntil([] { return Shows(kCashPop); }, 3));
    const Template& bar = UIConfig::Instance()->MainInfoBarPage;
    PellixUIManager::Close(bar);
    ASSERT_TRUE(game.RunUntil([&] { return !PellixUIManager::IsOpened(bar); }, 1));
    // Two flights land in one frame: the first while the bar is away, which brings it back for the second.
    bool isBack = false;
    Messenger<std::string>::AddListener("OnParticleItemsFlyDone", Callback<std::string>::Unowned([&](std::string) {
                                            if (!std::exchange(isBack, true)) PellixUIManager::Open(bar);
                                        }));
    Messenger<Vec2i>::Broadcast("FlyCash", {1, 300});
    Messenger<Vec2i>::Broadcast("FlyCash", {1, 700});
    ASSERT_TRUE(game.RunUntil([] { return Shows(kCashPop); }, 3));
    ASSERT_EQ(Playtest::FindVisible(kCashPop)->GetComponent<Text>()->PlainText(), "+700");
    const Ref<GameObject> cash = Playtest::FindVisible("MainInfoBarPage/btnAddCash");
    ASSERT_TRUE(cash);
    PellixGuideManager& guide = *PellixGuideManager::Instance();
    guide.Guide(cash->GetComponent<RectTransform>(), GuideShapeType::Circle, GuideTipType::CircleLeft);
    // The hand's middle, that of a left tip's, over the pop's place.
    const Vec2 handFromFingertip{-55, -47};
    const Ref<GameObject> place = Playtest::FindVisible("MainInfoBarPage/parentAddCash");
    guide.ShowTip(GuideTipType::CircleLeft, guide.GetComponent<RectTransform>()->ScreenToLocal(
                                                place->GetComponent<RectTransform>()->ScreenRect().Center()) -
                                                handFromFingertip);
    ASSERT_TRUE(game.RunUntil([] { return !Shows(kCashPop); }, 1)) << "the pop goes for the hand";
    PellixNoviceManager::Instance()->Skip();
    ASSERT_TRUE(game.RunUntil([] { return Shows(kCashPop); }, 1));
    EXPECT_EQ(Playtest::FindVisible(kCashPop)->GetComponent<Text>()->PlainText(), "+700");
}

}  // namespace
}  // namespace Pellix
