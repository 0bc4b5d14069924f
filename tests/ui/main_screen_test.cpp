/*
 * Plays the main screen through scripts of taps and waits in a live session, then compares the
 * save record, the task manager and the texts on screen. The fixture starts a new session for each
 * test, skips the tutorial and waits until the screen has settled. Many tests rewrite rows of the
 * task table, so that a task is finished already or has a known target; those edits come before
 * the script that depends on them. Rewards are paid when their flight lands, which is why scripts
 * wait between a claim and the check of the record.
 */
#include "data/settings/ui_config.h"
#include "engine/time/time.h"
#include "framework/core/messenger.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "presentation/camera/camera_controller.h"
#include "progression/tasks/task_actions.h"
#include "progression/tasks/task_manager.h"
#include "simulation/game/current.h"
#include "support/testing.h"
#include "ui/main/fly/coin_fly.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/hud/main_page.h"
#include "ui/main/tips/tips_pop_manager.h"

namespace Pellix {
namespace {

class MainScreen : public testing::Test {
protected:
    static Playtest::Options SkippingTutorial() {
        Playtest::Options options;
        options.skipTutorial = true;
        return options;
    }
    static PellixTaskManager& Tasks() { return *PellixTaskManager::Current; }
    // The manager hands its rows out as const. The cast lets a test edit the very row that the
    // manager reads, so the next look at the task sees the change.
    static TaskData& Row(int taskIndex) { return const_cast<TaskData&>(*Tasks().GetNormalTaskData(taskIndex)); }
    // The target is one that a new cinema has met already, so the claim button shows without any
    // play. MakeFinished(1, Diamond, 7) makes task 1 ready to pay 7 diamonds.
    static void MakeFinished(int taskIndex, TaskRewardType reward, int amount) {
        TaskData& task = Row(taskIndex);
        task.TaskType = TaskType::RateUpdate;
        task.TargetLevel = 1;
        task.RewardType = reward;
        task.RewardValue = amount;
    }
    // The callback holds a reference to the counter, so the counter has to outlive every flight
    // that may still call it.
    static Callback<> Counting(int& count) {
        return Callback<>::Unowned([&count] { ++count; });
    }

    void SetUp() override { Play("ready\nwait 1"); }
    std::string Play(std::string_view script) { return session.Run(script); }
    // Looks for the text anywhere in what the "ui" command returns, so a part of a longer text
    // counts as shown too.
    bool Shows(std::string_view text) { return Play("ui").find(text) != std::string::npos; }

    Playtest::Session session{SkippingTutorial()};
};

TEST_F(MainScreen, ThePagePaysAsTheRewardLandsAndShowsTheNextTask) {
    MakeFinished(1, TaskRewardType::Diamond, 7);
    const int before = SaveRecord().diamond;
    Play("tap taskBtn1\nuntil task1/reclaimBtn\ntap task1/reclaimBtn\nwait 0.5");
    // Half a second after the tap the reward is still in flight, and the record must not have
    // moved yet.
    EXPECT_EQ(SaveRecord().diamond, before);
    Play("wait 2");
    EXPECT_EQ(SaveRecord().diamond, before + 7);
    // Slots 0 to 2 begin with tasks 0 to 2, so the first claim in any of them brings in task 3.
    EXPECT_EQ(Tasks().GetCurTaskIndex(1), 3);
    Play("expect task1/descText " + Tasks().GetNormalTaskDesc(3) + "\nexpect diamondText " +
         std::to_string(before + 7));
}

TEST_F(MainScreen, ATaskClaimedOnTheStripDuringItsFlightPaysOnce) {
    MakeFinished(0, TaskRewardType::GoldCoin, 5);
    const int before = SaveRecord().goldCoin;
    // The claim is made on the page, which is left before the reward lands; the strip then offers
    // the same task again. Paying for both taps would add 10 coins instead of 5.
    Play(
        "tap taskBtn1\nuntil task0/reclaimBtn\ntap task0/reclaimBtn\nback\nuntil MainPage/taskGet\ntap taskGet\nwait "
        "2");
    EXPECT_EQ(SaveRecord().goldCoin, before + 5);
    EXPECT_EQ(Tasks().GetCurTaskIndex(0), 3);
    Play("tap taskBtn1\nuntil task0/jumpBtn");
}

TEST_F(MainScreen, TheListRunsOutSlotBySlot) {
    // Puts the index of the next task past the end of the list, so a claimed slot finds nothing to
    // take its place.
    CinemaRecord().MaxNormalTaskIndex = Tasks().NormalTaskMaxCount();
    for (int index : {0, 1, 2}) MakeFinished(index, TaskRewardType::KeyRare, 1);
    const int before = SaveRecord().rareKeyCount;
    Play("tap taskBtn1\nuntil task0/reclaimBtn\ntap task0/reclaimBtn\ntap task1/reclaimBtn\ntap task2/reclaimBtn");
    Play(
        "until allTaskDoneDesc 3\ngone task2\nuntil videoTask\nback\nwait 1\nexpect taskGotoText All tasks done. "
        "Bravo!");
    EXPECT_EQ(SaveRecord().rareKeyCount, before + 3);
}

TEST_F(MainScreen, CustomersCountForEveryOpenTaskUntilItIsFinished) {
    for (int index : {0, 2}) Row(index).TaskType = TaskType::CustomerCount;
    Row(0).TargetCount = 100;
    Row(2).TargetCount = 500;
    // 90 + 40 = 130 passes the first target of 100 and finishes that task, so the last 10 go only
    // to the other one: 140 of 500.
    for (int customers : {90, 40, 10}) Tasks().AddStatics(customers, TaskType::CustomerCount);
    EXPECT_EQ(Tasks().GetCurNormalTaskValue(0), 130);
    EXPECT_EQ(Tasks().GetCurNormalTaskValue(2), 140);
    EXPECT_EQ(Tasks().HasCompletedTask(), 1);

    Play("expect TaskPopDialog/taskDesc Seat 100 moviegoers\ngone TaskPopDialog 3");
    // The finished task has been announced once, so asking again must not bring the pop-up back.
    Tasks().CheckShowTaskPopUp(DistrictType::None, FacilityType::None);
    EXPECT_FALSE(PellixUIManager::IsOpened(UIConfig::Instance()->TaskPopDialog));
}

TEST_F(MainScreen, NewsOfAFinishedTaskWaitsForThePopUpOverIt) {
    Row(0).TaskType = TaskType::CustomerCount;
    Row(0).TargetCount = 10;
    Play("tap MainPage/movieBtn\nuntil MovieListPage");
    Tasks().AddStatics(10, TaskType::CustomerCount);
    // The movie page opens while the pop-up is still up. The banner then has to sit left of the
    // screen, its right edge below x = 0, and come back once that page closes.
    Play("until TaskPopDialog/taskDesc\nopen MovieInfoPage\nwait 3");
    const Ref<GameObject> banner =
        PellixUIManager::GetPage(UIConfig::Instance()->TaskPopDialog)->Object().FindDescendant("popPanel");
    EXPECT_LT(banner->GetComponent<RectTransform>()->ScreenRect().max.x, 0) << "it waits off screen, under nothing";
    Play("back\ngone MovieInfoPage\nwait 1");
    EXPECT_GT(banner->GetComponent<RectTransform>()->ScreenRect().max.x, 0);
    Play("gone TaskPopDialog 3");
}

TEST_F(MainScreen, TheVideoTaskPaysOnceAndMovesOnWithTheClock) {
    constexpr int kSlot = PellixTaskManager::kAdSlot;
    ASSERT_EQ(Tasks().GetCurTaskIndex(kSlot), 0);
    // Refused here because nothing has been watched yet, and refused again below because the
    // reward was already taken.
    EXPECT_FALSE(TaskActions::Claim(kSlot, 0));
    Tasks().AddStatics(Tasks().GetMaxAdTaskValue(0), TaskType::AdTask);
    const int before = SaveRecord().commonKeyCount;
    Play(
        "tap taskBtn1\nuntil videoTask/reclaimBtn\ntap videoTask/reclaimBtn\nwait 2\nexpect videoTask/reclaimBtn/text "
        "Done");
    EXPECT_FALSE(TaskActions::Claim(kSlot, 0));
    EXPECT_EQ(SaveRecord().commonKeyCount, before + Tasks().GetAdTaskData(0)->RewardValue);

    Play("clock +6h\nwait 0.1\nexpect videoTask/progressDescText 0/3");
    // Takes as many steps as there are video tasks, enough to run past the end of the list; the
    // index must stop at the last one.
    for (int i = 0; i < Tasks().AdTaskMaxCount(); ++i) Play("clock +7h\nwait 0.1");
    EXPECT_EQ(Tasks().GetCurTaskIndex(kSlot), Tasks().AdTaskMaxCount() - 1);
}

TEST_F(MainScreen, AJumpOpensTheTasksDistrictAndFreesTheCameraAfterwards) {
    Row(0).TaskType = TaskType::UpdateMultiFacility;
    Row(0).DistrictType = DistrictType::TicketOffice;
    Row(0).FacilityType = FacilityType::TicketOfficeTicketSeller;
    // Level 5 is still ahead of the ticket seller, so the task offers its jump button and not its
    // reward.
    Row(0).TargetLevel = 5;
    const PellixOrthoCamera& camera = PellixCameraController::Instance()->OrthoCamera();
    // The second time the camera is over the district already.
    for (int round = 0; round < 2; ++round) {
        Play(
            "until taskBtn1\ntap taskBtn1\nuntil task0/jumpBtn\ntap task0/jumpBtn\nuntil FacilityRefitPage/upgradeBtn "
            "3");
        EXPECT_TRUE(Shows(Loc::GetText(CinemaRow().GetDataByType(Row(0).FacilityType)->IDTName)));
        Play("back\nwait 2");
        // The jump holds the camera's moves; two seconds after the page closes they must be free
        // again, in both rounds.
        EXPECT_FALSE(camera.isDisableMoves);
    }
}

TEST_F(MainScreen, TheBarShowsTheRecordFromTheStartAndTheHourBringsItsTakings) {
    Play("expect goldCoinText " + std::to_string(SaveRecord().goldCoin) + "\nexpect buildingWorkderText 0/1");
    Play("until infoBarParent/bar[1] 120\nwait 1\nexpect-no-problems");
    // The result of FindVisible is used unchecked, so both bars must be on screen, which the
    // script above waits for.
    const auto top = [](std::string_view bar) {
        return Playtest::FindVisible(bar)->GetComponent<RectTransform>()->ScreenPoint().y;
    };
    EXPECT_NEAR(std::abs(top("infoBarParent/bar[0]") - top("infoBarParent/bar[1]")), 60, 1);
    Play("gone infoBarParent/bar 10");
    Play("back\nuntil CommonPop");
}

TEST_F(MainScreen, GiftButtonsMoveOnAsPacksSellOut) {
    Play("expect btnLeftGift1/text Starter");
    // No purchases left means sold out: the button passes from BeginnerPack to BusinessPack, and
    // goes away once the other three packs are at 0 too.
    SaveRecord().giftPacksBuyCountLeft["BeginnerPack"] = 0;
    Play("wait 0.6\ntap btnLeftGift1\nuntil PopupBusinessPack");
    for (const char* id : {"BusinessPack", "RichPack", "RoyalPack"}) SaveRecord().giftPacksBuyCountLeft[id] = 0;
    Play("gone btnLeftGift1");
}

TEST_F(MainScreen, EveryFlightLandsOnceEvenWhilePaused) {
    using enum FlyItemType;
    // Flights must not depend on scaled time: at scale 0 they still have to land within the two
    // seconds played below.
    Time::SetScale(0);
    std::vector<std::string> announced;
    Messenger<std::string>::AddListener("OnParticleItemsFlyDone", &session,
                                        [&](const std::string& type) { announced.push_back(type); });
    PellixFlyItemManager& flights = *PellixFlyItemManager::Instance();
    int landed = 0;
    flights.FlyFromScreenPoint(Cash, {300, 300}, 8, Counting(landed));
    flights.FlyFromScreenPoint(DiamondFund, {300, 300}, 3, Counting(landed));
    flights.FlyFromScreenPoint(Diamond, {300, 300}, 0, Counting(landed));
    for (FlyItemType type : {ParticleDiamond, ParticleDiamondPop, ParticleGoldCoin})
        flights.FlyFullScreenParticleToMainInfoBar(type, Counting(landed));
    flights.FlyParticleImageItem(Exp, {}, {}, Counting(landed));
    Play("wait 2");
    EXPECT_EQ(landed, 6);
    // The comparison covers order as well: the cash is announced before the diamonds, and nothing
    // is announced twice.
    EXPECT_EQ(announced, (std::vector<std::string>{"Cash", "Diamond"}));
}

TEST_F(MainScreen, TipsTakeTurnsAndGoAway) {
    PellixTipsPopManager& tips = *PellixTipsPopManager::Instance();
    tips.PopText("First");
    tips.PopReward(CommonRewardType::MovieA, 1);
    tips.PopReward(CommonRewardType::Diamond, 12.5f);
    Play("wait 0.3\nexpect Tips/pane_text/text First");
    // The tips were all requested at once, so the diamonds must not show while the first text is
    // still up.
    EXPECT_FALSE(Shows("+12"));
    Play("wait 0.6\nexpect Tips/pane_icon/text +12\ngone Tips/pane_icon 3");
}

TEST_F(MainScreen, ACoinBurstReportsItsFirstAndLastLanding) {
    // Created inactive, so that its target and callbacks are in place before any coin flies.
    const auto box =
        Template{"CoinBurst"}.InstantiateInactive(&PellixMainPage::Get()->Object())->GetComponent<PellixCoinFlyBox2D>();
    int all = 0, first = 0;
    box->SetFlyCoinTargetUI(*PellixMainPage::Get()->Find<RectTransform>("btnShop"), Counting(all), Counting(first));
    box->GenCoins(1);
    // Stops as soon as the first landing is reported, so a count of 0 for the whole burst shows
    // that other coins are still on their way.
    ASSERT_TRUE(session.RunUntil([&] { return first > 0; }, 2));
    EXPECT_EQ(all, 0);
    Play("wait 1");
    EXPECT_EQ(all, 1);
    EXPECT_EQ(first, 1);
    // The burst switches itself off after its last coin.
    EXPECT_FALSE(box->IsActiveSelf());
}

}  // namespace
}  // namespace Pellix
